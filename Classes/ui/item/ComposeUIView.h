// The compose screen: five slots of heroes of one quality or pieces of one grade, the picker that
// fills them, auto-fill by the next quality of which five are owned, the cost and preview, the
// compose animation and request, and the reward pop-up of the result.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

// Named here only through pointers, references and stage::Ptr handles, so this header spells out
// no members of theirs.
class ItemEquip;
class MainNavgView;
class MainStatusView;
class ObjectHero;

class ComposeUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    // Sizes both material arrays and the per-slot widget arrays together; valid slot indexes are 0
    // to 4.
    static constexpr int kSlots = 5;
    // Numbering starts at 1, so a zero-based loop up to kBuckets would visit a bucket 0 that does
    // not exist and miss 7.
    static constexpr int kBuckets = 7;  // qualities and grades 1..7
    static constexpr int kArmatureTag = 110;
    static constexpr int kDialogZ = 100;
    static constexpr int kCompoundTable = 57;
    static constexpr const char* kArmatureFile = "hechengtexiao/hechengtexiao.ExportJson";
    static constexpr const char* kArmature = "hechengtexiao";

    static ComposeUIView* create() { return BaseView::Make<ComposeUIView>(); }
    ComposeUIView();

    // Handlers and members are looked up by string, so renaming one in C++ does not change the
    // name that is asked for here.
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    // The empty body means a tap on a row changes nothing by itself.
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    void initUI();
    void onDataUpdate(bool refresh);
    void UpdateStates(bool refresh);
    void updateBtn();
    void loadAllHero();
    void loadHeroSameStar(int quality);
    void loadAllEquip();
    void loadEquipSameStar(int grade);
    void addHeroOrEquip();
    void pushHeroOrEquip(stage::Node* button);
    void luckCompose(bool luck);
    static std::string getEquipedName(const ItemEquip* piece);
    static std::string getNature(const ItemEquip* piece, int kind);
    // As a predicate for the standard sorts, this must be a strict weak order: two heroes that tie
    // have to give false both ways round.
    static bool sortHeroStar(const ObjectHero* a, const ObjectHero* b);
    static bool sortEquipStar(const ItemEquip* a, const ItemEquip* b);
    void StopArmature(stage::Skeleton& armature, stage::MovementEvent event, const std::string& movement);
    void onTip();

    void onButtonClose(stage::Node* sender);
    void onButtonClose1(stage::Node* sender);
    void onButtonClose2(stage::Node* sender);
    void onButtonCompose(stage::Node* sender);
    void onButtonHero(stage::Node* sender);
    void onButtonEquip(stage::Node* sender);
    void onButtonHeroSel(stage::Node* sender);
    void onButtonEquipSel(stage::Node* sender);
    void onButtonAdd(stage::Node* sender);
    void onButtonRule(stage::Node* sender);

    // The auto-fill cursors: the bucket the next hero or equipment auto-fill starts at.
    static int heroAutoIndex();
    // Static like the hero cursor, so the position belongs to no single view and outlives each
    // one. It comes back by value, so callers cannot move it.
    static int equipAutoIndex();
    static void resetAutoIndexes();

    // A live view of the slots, not a copy: it is always five entries long, shows later changes
    // and is valid only while this view exists.
    const std::array<ObjectHero*, kSlots>& heroSlots() const { return m_heroes; }
    const std::array<ItemEquip*, kSlots>& equipSlots() const { return m_equips; }
    const std::vector<ObjectHero*>& heroList() const { return m_heroList; }
    const std::vector<ItemEquip*>& equipList() const { return m_equipList; }
    bool heroFlag() const { return m_heroFlag; }
    bool equipFlag() const { return m_equipFlag; }
    int cost() const { return m_cost; }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    // m_label has four entries and is not tied to kSlots: index 4 is valid in m_name but past the
    // end of m_label.
    stage::Ptr<stage::TextLabel> m_titleTxt, m_ruleBtnlabel, m_costlabel, m_goldNum, m_label[4], m_name[kSlots];
    stage::Ptr<stage::TextLabel> m_newlabel, m_heroBtnlabel, m_equipBtnlabel, m_ruletit, m_ruleDec;
    stage::Ptr<stage::TextLabel> m_heroBtntxt, m_equipBtntxt;
    stage::Ptr<stage::Sprite> m_itembg[kSlots], m_labelbg[kSlots], m_newitem, m_newbg, m_roundbg;
    stage::Ptr<stage::MenuButton> m_addHeroBtn[kSlots], m_composeBtn, m_heroBtn, m_equipBtn;
    stage::Ptr<stage::Node> m_ruleNode, m_contNode, m_composNode, m_selectNode, m_effNode;

private:
    // Private, so outside code can neither put a view on the stack nor delete one through a
    // ComposeUIView pointer.
    ~ComposeUIView() override;
    void showPanel(stage::Node* shown);
    void autoFill(bool heroes);
    void startCompose();
    void sendCompose();
    void heroRow(stage::Node& row, ObjectHero& hero, stage::Point c);
    void equipRow(stage::Node& row, ItemEquip& piece, stage::Point c);
    // The untyped pointer lets one test serve heroes and pieces, leaving only the address to
    // compare, so two heroes with equal stats still count as different materials.
    bool inSlot(const void* material) const;

    // Empty slots start as nullptr, so check an entry before using it. As nothing is owned, an
    // entry is good only while the manager keeps that hero.
    std::array<ObjectHero*, kSlots> m_heroes{};  // the manager's heroes; none owned
    std::array<ItemEquip*, kSlots> m_equips{};   // the bag's pieces; none owned
    // Two separate flags, not one mode: both start false, so neither kind is marked at first.
    bool m_heroFlag = false, m_equipFlag = false, m_afterCompose = false;
    int m_cost = 0;  // the shown cost, kept as a number
    std::vector<ObjectHero*> m_heroList;
    std::vector<ItemEquip*> m_equipList;
    stage::Ptr<stage::Node> m_slotsNode;
    stage::Ptr<stage::TablePane> m_table;
};

class ComposeUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class ComposeUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "Compose";
    // A plain string the compiler does not tie to the class, so renaming ComposeUIView leaves it
    // unchanged.
    static constexpr const char* kViewClass = "ComposeUIView";
    static constexpr int kGroup = 0;

    ComposeUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    // Separate from the view's method of the same name; the two classes are not related by
    // inheritance here.
    void onTip();
};
