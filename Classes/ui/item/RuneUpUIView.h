// The rune level-up screen: the target rune with its level, value and experience bar, five feeder
// slots with the preview they give, the picker of feeders or of another target, auto-select and the
// level-up request with its effect.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "ProgressView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class ItemStone;
class MainNavgView;
class MainStatusView;

// One object plays three parts: the screen itself, the delegate that gets the dialog's button
// through dialogDidClick, and the delegate that feeds the picker table. The table therefore reads
// m_list directly, and the dialog and table must not call back into the view after it is gone.
class RuneUpUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    // Sizes m_feeders and every per-slot array of sprites, labels and buttons below. slotIndex
    // states its range as 0..4 for this value, so a change here has to be carried through there
    // too.
    static constexpr int kSlots = 5;
    static constexpr int kEffectTag = 100;
    static constexpr int kConfirmDialogTag = 101;
    static constexpr int kCurrentRowTag = 54654;
    // The two values m_mode is meant to hold. They start at 1, so 0 is neither picker.
    static constexpr int kFeederPicker = 1, kTargetPicker = 2;
    static constexpr const char* kBarImage = "HR_BarOne_BGUp.png";
    static constexpr const char* kEffectSheet = "levelup";

    static RuneUpUIView* create() { return BaseView::Make<RuneUpUIView>(); }
    RuneUpUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    // The count is taken live from m_list: an empty list gives no cells, and 12 runes give 12
    // cells with indexes 0 to 11. Any change to m_list changes what the table is told at its next
    // query, so the table and the list have to be kept in step.
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return m_list.size(); }
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    void initUI();
    void onDataUpdate(bool refresh);
    void onTip();
    void loadGoodList(int mode);
    void updataInfo();
    void addItemToPos();
    void updataExpInfo(ProgressIdenType direction);
    int getAllExp() const;
    static int getSingleItemExp(const ItemStone* feeder);
    static int GetItemExpByLevel(int level, const ItemStone* rune);
    // The level and experience the target reaches with `add` more experience.
    void getTotalExp(int add, int& level, int& exp) const;
    bool isHaveItem() const;
    void loadTableCellItem(stage::Node& node, stage::Size size, ItemStone* rune);
    static void getNature(std::string& out, const ItemStone* rune, int value);
    // Both comparisons are static, so they can be passed as plain function pointers. A standard
    // sort needs a strict weak ordering from them: two equal runes must give false in both
    // directions.
    static bool sortRune(const ItemStone* a, const ItemStone* b);
    static bool sortRuneUp(const ItemStone* a, const ItemStone* b);

    void onButtonAdd(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    void onButtonUpLV(stage::Node* sender);
    void onButtonPushItem(stage::Node* sender);
    void onButtonChangeItem(stage::Node* sender);
    void onButtonSelectSingleItem(stage::Node* sender);
    void onButtonSureChange(stage::Node* sender);
    void onButtonGoOut(stage::Node* sender);

    // The target: the pool's selected item when it is a rune of the bag's rune container, else null.
    ItemStone* target() const;
    // This and feeders() return references to the live members, not copies. Their contents change
    // as the view works, and the references end with the view.
    const std::vector<ItemStone*>& list() const { return m_list; }
    const std::array<ItemStone*, kSlots>& feeders() const { return m_feeders; }
    int mode() const { return m_mode; }
    // Before any preview is worked out this gives 1 and previewExp gives 0, the initial values of
    // the two fields.
    int previewLevel() const { return m_newLevel; }
    int previewExp() const { return m_newExp; }
    bool pickerShown() const;
    // Like bar() and table(), this lends a plain pointer while the view keeps its own reference. A
    // caller that wants the node to outlive the view must hold a reference itself.
    stage::Node* infoNode() const { return m_infoNode.Get(); }
    ProgressView* bar() const { return m_bar.Get(); }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::Sprite> m_itembg[kSlots], m_labelbg[kSlots], m_newitem, m_newbg;
    stage::Ptr<stage::TextLabel> m_name[kSlots];
    stage::Ptr<stage::MenuButton> m_addHeroBtn[kSlots];
    stage::Ptr<stage::TextLabel> m_newlabel, m_titleTxt, m_heroBtnlabel, m_equipBtnlabel, m_mLv, m_mDec, m_HeroExpNum;
    stage::Ptr<stage::NineSlice> m_mProgressPos;
    stage::Ptr<stage::Node> m_heroUpgradeNode, m_seceltNode, m_expNode;

private:
    // A private destructor keeps the view off the stack and stops outside code from deleting it
    // through this type. Its lifetime ends through the base class, whose destructor is virtual.
    ~RuneUpUIView() override = default;
    void showPicker(bool shown);
    void autoSelect();
    void askLevelUp();
    void sendLevelUp();
    void showMax();
    // The feeder slot the pool names, or -1 outside 0..4.
    static int slotIndex();

    // The braces set all five slots to null, so a new view starts with no feeders. A plain pointer
    // is not cleared when its rune goes away, so a slot must be emptied before the manager drops
    // that rune.
    std::array<ItemStone*, kSlots> m_feeders{};  // the manager's runes; none owned
    int m_mode = kFeederPicker;
    ItemStone* m_current = nullptr;  // the picker's current rune
    std::vector<ItemStone*> m_list;
    int m_newLevel = 1, m_newExp = 0;
    // Starts at 1 like m_newLevel, so the two agree until one of them is changed.
    int m_shownLevel = 1;
    ProgressIdenType m_direction = PROGRESS_FILL;
    stage::Ptr<stage::Node> m_infoNode;
    stage::Ptr<ProgressView> m_bar;
    stage::Ptr<stage::TablePane> m_table;
};

class RuneUpLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class RuneUpUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "RuneUp";
    // Must spell the name of the view class above. It is only text to the compiler, so renaming
    // the class does not update it.
    static constexpr const char* kViewClass = "RuneUpUIView";
    static constexpr int kGroup = 3;

    RuneUpUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void onTip();
};
