// The bag: the goods of the bag store in two tabs (goods and recipes), each row with its use and
// use-ten buttons, the full-bag question before a chest or a hero item, and the reward and hero
// pop-ups of a use.
#pragma once

#include <cstddef>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class Item;
class MainNavgView;
class MainStatusView;
class MessageTipView;

// Item kinds (column 8 of the common item table) that the bag treats apart.
namespace itemkind {
constexpr int kEquipmentChest = 5;
constexpr int kHeroItemA = 6;
constexpr int kHeroItemB = 7;
constexpr int kTenAtATime = 10;
// Recipes: kinds 1, 8, 9 and 11.
bool IsRecipe(int kind);
// The kind, quality and daily use limit (-1 none) of a goods item's row.
int Kind(const Item& item);
int UseLimit(const Item& item);
}  // namespace itemkind

class BagUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    static constexpr int kFullBagDialog = 23;
    static constexpr int kDialogZ = 99;
    static constexpr int kPopupZ = 10;
    static constexpr int kBadgeZ = 10;
    static constexpr int kHolderZ = 4;
    static constexpr int kNavgZ = 5;
    static constexpr int kUseTenMost = 10;
    // Places a bag keeps free: below that many a chest or a hero item is not used.
    static constexpr unsigned kFreePlaces = 20;
    static constexpr float kRowWidth = 0.96f, kCellHeight = 0.136f, kRowHeight = 0.135f;
    static constexpr float kTableHeight = 0.62f, kTableX = 0.02f, kTableY = 0.136f;

    enum Tab : int { kGoods = 0, kRecipes = 1 };

    static BagUIView* create() { return BaseView::Make<BagUIView>(); }
    BagUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded: the captions, the recipes badge, the bag notice cleared.
    void LayoutLoaded() override;

    void dialogDidClick(int button, ModalDialogView* dialog) override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    void initUI();
    void onDataUpdate(bool refresh);
    void UpdateStates(bool active);
    void loadGoodList(int tab);
    // The list order: higher quality first.
    static bool sorTitemStar(const Item* a, const Item* b);
    void updateTipNum();
    // Uses of the table id the goods handbook records; 0 without a record or a store.
    static int getUseItemNumsByTableId(int tableId);
    // Kind 1: the equipment bag; 0: the heroes. True when fewer than 20 places are left.
    static bool CheckBagisFull(int kind);

    void onButtonGoodsClick(stage::Node* sender);
    void onButtonPeifangClick(stage::Node* sender);
    void onButtonTujianClick(stage::Node* sender);
    void onButtonCellClick(stage::Node* sender);
    void onButtonCloseClick(stage::Node* sender);
    // The row's item is the sender's user data, its row the sender's tag.
    void useCallBack(stage::Node* sender);
    void useMoreItem(stage::Node* sender);

    // The reward pop-up of event 136 and the recruited hero of event 135.
    void onTip();
    void onTipHero();

    int getTab() const { return m_tab; }
    const std::vector<Item*>& shownList() const { return m_list; }
    int getFullKind() const { return m_fullKind; }
    int getLastRow() const { return m_lastRow; }
    stage::TablePane* table() const { return m_table.Get(); }
    MessageTipView* badge() const { return m_badge.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::TextLabel> m_btnTxtCell, m_btnTxtGood, m_btnTxtPeifang, m_btnTxtTujian;
    stage::Ptr<stage::MenuButton> m_btnGood, m_btnPeifang;

private:
    ~BagUIView() override = default;

    void openFullBagDialog();
    // A chest with too little room in the equipment bag, or a hero item with too little among the
    // heroes; notes which of the two it was.
    bool fillsAFullBag(const Item* item);
    // The row's item, or null for a sender without one.
    static Item* ItemOf(stage::Node* sender);

    int m_tab = kGoods;
    std::vector<Item*> m_list;  // not owned: the bag store's
    int m_fullKind = 0;         // 1 when the last full-bag question was for a chest, 0 for a hero item
    int m_lastRow = 0;
    stage::Ptr<MessageTipView> m_badge;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<stage::Node> m_holder;
    float m_descScale = 1.0f;
};

class BagUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class BagUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "BagOwn";
    static constexpr const char* kViewClass = "BagUIView";
    static constexpr int kGroup = 1;

    BagUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void onTip();
    void onTipHero();
};
