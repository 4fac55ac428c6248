// The rune hub: the compose tab (base runes and the runes that recipe goods name, the selected one's
// four materials and the compose with its animation) and the rune tab (every owned rune with its
// level-up button), above both the raid counters, the protection time and the protection button.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

// Declares the rune hub's view, the factory holder for its layout and the controller that receives
// its game events. The view is at once the target of the layout's selector and member lookups, the
// delegate of its dialogs and the data source of its table, so layout, dialogs and rows all call
// back into one object. The table's row count is read straight from m_list, so a change to that
// list and a rebuild of the table belong together. The controller side reaches the view through
// the UI overrides and onTip.
class CommonItemIcon;
class ItemStone;
class MainNavgView;
class MessageTipView;
class ScrollViewEx;
namespace stage {
class Skeleton;
enum class MovementEvent;
}  // namespace stage

class RuneUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    // Which list the hub shows when it is next built: 0 compose, 1 runes. The navigation bar and the
    // hub's close button set 0.
    static inline int _selectType = 0;

    static constexpr const char* kArmatureFile = "hechengtexiao/hechengtexiao.ExportJson";
    static constexpr const char* kArmature = "hechengtexiao";
    static constexpr int kShieldItem = 12121001;
    static constexpr int kMaxBadges = 35;
    static constexpr int kProtectionMenuTag = 100;
    // The same numbers recur: kStarsTag equals kProtectionMenuTag (100) and kRuneIconTag equals
    // this one (101). A tag lookup searches the children of one parent, so nodes sharing a number
    // must hang under different parents.
    static constexpr int kShieldCountTag = 101;
    static constexpr int kUseShieldDialog = 100;
    static constexpr int kShopDialog = 101;
    static constexpr int kArmatureTag = 110;
    static constexpr int kRuneIconTag = 101;
    static constexpr int kStarsTag = 100;
    static constexpr float kIconSize = 85.0f;
    // Fractions, not pixels. The level-up screen multiplies the same pair by the window size for
    // its cells: a 1000 by 1000 window gives 980 by 136.
    static constexpr float kRowWidth = 0.98f, kRowHeight = 0.136f;

    static RuneUIView* create() { return BaseView::Make<RuneUIView>(); }
    RuneUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void OnEnter() override;
    void OnExit() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return m_list.size(); }
    // Touching the body of a row does nothing, so a row can act only through the buttons placed in
    // it.
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    void initUI();
    void onDataUpdate(bool refresh);
    void onupdata(float elapsed);
    void onTip();
    void loadGoodList(int mode);
    void loadItemIcon();
    void upDataItemInfo(ItemStone* rune);
    void updateTipNum();
    bool isCanCompose() const;
    static bool CheckBagItemIsEnough(int tableId, int count);
    static void getNature(std::string& out, const ItemStone* rune, int value);
    static bool sortRune(const ItemStone* a, const ItemStone* b);
    // Static, so it can be passed as a plain function pointer. A standard sort needs a strict
    // order: equal runes must give false both ways round.
    static bool sortRuneSel(const ItemStone* a, const ItemStone* b);

    void onButtonRuneBag(stage::Node* sender);
    void onButtonRuneCom(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    void onButtonAdd(stage::Node* sender);
    void onButtonRuneCompose(stage::Node* sender);
    void onButtonItemClick(stage::Node* sender);
    void onButtonGotoLD(stage::Node* sender);
    void onButtonUpRune(stage::Node* sender);
    void onButtonNoFight(stage::Node* sender);
    void StopArmature(stage::Skeleton& armature, stage::MovementEvent event, const std::string& movement);

    // Returns the live vector, not a copy; iterators taken from it die when the list is refilled.
    const std::vector<ItemStone*>& list() const { return m_list; }
    ItemStone* selected() const { return m_selected; }
    const std::vector<CommonItemIcon*>& icons() const { return m_iconList; }
    MessageTipView* badges() const { return m_tips.Get(); }
    stage::Node* infoNode() const { return m_infoNode.Get(); }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::MenuButton> m_onButtonYes, m_onButtonNo, m_composeBtn;
    // Four entries, one per material, in step with the other arrays of four below; valid indices
    // are 0 to 3.
    stage::Ptr<stage::MenuButton> m_addHeroBtn[4];
    stage::Ptr<stage::TextLabel> m_btnYesTxt, m_btnNoTxt, m_titTxt, m_timelabel, m_timeNum, m_label2, m_label3,
        m_mTimeNum, m_newlabel, m_newdec;
    stage::Ptr<stage::TextLabel> m_name[4], m_dec[4];
    stage::Ptr<stage::Sprite> m_itembg[4], m_labelbg[4], m_infoBg[2], m_newItem, m_newbg, m_roundbg;
    stage::Ptr<stage::Node> m_composNode, m_RuneNode, m_effNode;

private:
    // Private, so the view can be neither a local variable nor deleted from outside; make it
    // through create().
    ~RuneUIView() override;
    void showTab(int tab);
    void writeTimes();
    void sendCompose();

    std::vector<ItemStone*> m_list;  // the manager's runes or rune templates; none owned
    std::vector<CommonItemIcon*> m_iconList;
    // A plain pointer that keeps nothing alive. It is null until a rune is selected, so readers
    // must allow for that.
    ItemStone* m_selected = nullptr;
    stage::Ptr<stage::Node> m_infoNode;
    stage::Ptr<ScrollViewEx> m_scroll;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<MessageTipView> m_tips;
    stage::Ptr<stage::TextLabel> m_shieldCount;
};

class RuneLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class RuneUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "RuneStone";
    // The class name as text. The compiler doesn't tie it to RuneUIView, so renaming the class
    // means changing this too.
    static constexpr const char* kViewClass = "RuneUIView";
    static constexpr int kGroup = 2;

    RuneUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void onTip();
};
