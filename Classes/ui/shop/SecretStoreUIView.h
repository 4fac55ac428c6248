// The shop: the mystery shop (eight server-chosen goods and their refresh countdown), the item
// shop (table rows bought in quantities), the VIP gift packs and the recharge list with the
// first-recharge gift, behind four tabs; the controller that shows and refreshes it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "DBRecord.h"
#include "GoodsSlots.h"
#include "ModalDialogDelegate.h"
#include "PaidPressGate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class GoodsReturnData;
class MainNavgView;
class MainStatusView;
class MessageTipView;
class RechargeData;
class guidelinesLayer;

// A VIP gift pack's row: icon, name, description, price and the buy button (enabled from the VIP
// level the pack needs). Keeps the gift id and its table row, never the achievement record, which
// the next achievement answer replaces.
class VipCell final : public stage::Node {
public:
    using Press = void (BaseView::*)(stage::Node*);
    // Null when the id has no table 28 row or there is no own player.
    static VipCell* create(int giftId, stage::Rect clip);
    bool init(int giftId, stage::Rect clip);
    void setTarget(BaseView* target, Press press);

    int giftId() const { return m_giftId; }
    const DBRecord& row() const { return m_row; }
    stage::MenuButton* button() const { return m_button.Get(); }

private:
    void onPressed(stage::Node* sender);

    int m_giftId = 0;
    DBRecord m_row;
    BaseView* m_target = nullptr;  // not owned: the view whose table holds this row
    Press m_press = nullptr;
    stage::Ptr<stage::MenuButton> m_button;
};

// One prize of the first-recharge gift.
struct PrizeInfo {
    std::string icon;
    int quality = 0;
    std::string caption;  // "%s*%d" of the name and the count
};

// A recharge tier's row: what the tier gives, its price, the recharge button and the "double"
// badge while the tier was never bought.
class RechageCell final : public stage::Node {
public:
    // `gate` (the view's, not owned) holds a started payment until its answer.
    static RechageCell* create(const DBRecord& row, bool bought, stage::Rect clip, PaidPressGate* gate);
    bool init(const DBRecord& row, bool bought, stage::Rect clip, PaidPressGate* gate);
    void onChargePressed(stage::Node* sender);

    const DBRecord& row() const { return m_row; }
    stage::MenuButton* button() const { return m_button.Get(); }
    stage::Node* doubleBadge() const { return m_double.Get(); }

private:
    DBRecord m_row;
    PaidPressGate* m_gate = nullptr;
    stage::Ptr<stage::MenuButton> m_button;
    stage::Ptr<stage::Node> m_double;
};

class SecretStoreUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    enum Tab { kMystery = 0, kItems = 1, kVip = 2, kRecharge = 3 };
    static constexpr int kSlotTagBase = 1000;
    static constexpr int kBuyDialogTag = 3000;
    static constexpr int kBuyDialogZ = 10;
    static constexpr int kVipFirstId = 100000;  // VIP gift packs: above this ...
    static constexpr int kVipLastId = 100099;   // ... and up to this
    static constexpr int kVipLevelColumn = 17;
    static constexpr int kFirstChargePrize = 90;

    // The tab the shop opens with when it is next built: 3 recharge, 2 VIP, 1 items, any other
    // value the mystery shop. The shop sets -1 again after reading it.
    static inline int s_beginType = -1;

    static SecretStoreUIView* create() { return BaseView::Make<SecretStoreUIView>(); }
    SecretStoreUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;
    void OnEnter() override;
    void OnExit() override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane* table, stage::TableCell* cell) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onDataUpdate(bool refresh);
    void UpdateStates(bool refresh);
    void updateNumTip();
    void setVipTip();

    // The tabs.
    void onButtonSMStoreCallback(stage::Node* sender);
    void onButtonDJStoreCallback(stage::Node* sender);
    void onButtonVIPStoreCallback(stage::Node* sender);
    void onButtonCZStoreCallback(stage::Node* sender);
    void onButtonCloseCallback(stage::Node* sender);
    void updataHurry(stage::Node* sender);
    void onButtonVIPLook(stage::Node* sender);
    void onButtonGMCallback(stage::Node* sender);
    void onButtonItemOKCallback(stage::Node* sender);
    void onVipPressed(stage::Node* sender);
    void onFirstChargedReceivePressed(stage::Node* sender);
    // The tutorial's hole actions.
    void onButtonBuyOK(stage::Node* sender);
    void onButtonJumpToHeroTeamList(stage::Node* sender);
    void onButtonBuySomething(stage::Node* sender);
    void guidFUNC(stage::Node* button);

    // The VIP gift packs that are not claimed and that the player's VIP level reaches: the shop's VIP
    // tab badge and the main page's VIP badge.
    static int VipGiftCount();
    static bool IsVipGift(int id) { return id > kVipFirstId && id <= kVipLastId; }
    // The prizes of table 27 row 90 that can be shown; false when the row cannot be read at all (the
    // tables missing, lists of unequal length).
    static bool FirstChargePrizes(std::vector<PrizeInfo>& prizes);

    int currentTab() const { return m_tab; }
    bool pending() const { return m_pending; }
    stage::TablePane* table() const { return m_table.Get(); }
    const GoodsSlots& slots() const { return m_slots; }
    const std::vector<DBRecord>& itemList() const { return m_itemList; }
    const std::vector<int>& vipList() const { return m_vipList; }
    const std::vector<DBRecord>& rechargeList() const { return m_rechargeList; }
    MessageTipView* badge() const { return m_badge.Get(); }
    std::size_t lastPressedRow() const { return m_lastRow; }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::MenuButton> smStoreBtn, djStoreBtn, vipStoreBtn, czStoreBtn;
    stage::Ptr<stage::TextLabel> smStoreLabel, djStoreLabel, vipStoreLabel, czStoreLabel;
    stage::Ptr<stage::Node> smStore, tableviewNode, czStore, czDouble;
    stage::Ptr<stage::TextLabel> updataTime, hasHSHuoBi, text, hurryLabel, VIPLookLabel, chongZhiLabel;

    // The paid refresh and the recharge rows: one press each until its answer (event 8).
    PaidPressGate m_hurryGate{this, "shop paid refresh"};
    PaidPressGate m_chargeGate{this, "shop recharge"};

private:
    ~SecretStoreUIView() override = default;

    void selectTab(int tab);
    void reloadTable(float heightShare);
    void drawMystery();
    void countdown();
    void askMystery();
    void rebuildVipList();
    stage::Node* getItemNode(std::size_t index);
    stage::Node* getFirstChargeNode();
    stage::Rect clipRect() const;
    bool firstChargeRowShown() const;

    int m_tab = kMystery;
    bool m_pending = false;
    GoodsReturnData* m_goods = nullptr;  // not owned: the data pool's
    GoodsSlots m_slots;
    std::vector<DBRecord> m_itemList;
    std::vector<int> m_vipList;
    std::vector<DBRecord> m_rechargeList;  // table 26 lines, last first
    std::vector<int> m_rechargeLines;      // each entry's line in table 26
    RechargeData* m_recharge = nullptr;    // not owned: the player's
    stage::Ptr<stage::TablePane> m_table;
    std::size_t m_lastRow = 0;
    stage::Ptr<MessageTipView> m_badge;
    stage::Ptr<guidelinesLayer> m_guide;
};

class SecretStoreUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class SecretStoreUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "SecretStore";
    static constexpr const char* kViewClass = "SecretStoreUIView";
    static constexpr const char* kGuideName = "secretStore";
    static constexpr int kGroup = 0;

    SecretStoreUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
