// The power mall: the special store (table rows that open at a power figure, each bought once), the
// interval store (the eight items of the player's power interval), the region and total power
// rankings, and the buttons to the ranking rewards and the rules; the controller that shows it and
// redraws it on every power-mall answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseView.h"
#include "DBRecord.h"
#include "GoodsSlots.h"
#include "MagicBook/RankRecords.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class MainNavgView;
class MessageTipView;

class PowerStoreUIView final : public BaseView, public TableViewExDelegate {
public:
    enum Tab { kSpecial = 1, kInterval = 2, kRegionRank = 3, kTotalRank = 4 };
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kTabTagBase = 1000;  // the layout tags the tabs 1001 .. 1004
    static constexpr int kBuyTagBase = 10000;
    static constexpr int kSpecialTable = 82, kIntervalTable = 81, kCommonItemTable = 4, kHeroTable = 1;
    static constexpr int kSpecialRows = 6;
    static constexpr int kBadgeZ = 99;
    static constexpr int kTabTexts[4] = {28200, 28201, 28202, 28203};
    static constexpr int kDescText = 28204, kIntervalPowerText = 28205, kPowerNeedText = 28206;
    static constexpr int kBoughtText = 28207, kRankText = 28208, kFirstValueText = 28209;
    static constexpr int kPowerShortText = 28210, kIntervalTimeText = 28213, kSecondValueText = 28214;
    static constexpr int kRankFigureText = 28215, kRegionRewardText = 28216, kTotalRewardText = 28217;
    static constexpr int kBuyText = 15004;
    static constexpr int kGoldShort = 2122, kGemShort = 3517, kBadgeShort = 2123;  // general texts
    // Price texts by currency: gold, gems, badges.
    static constexpr int kPriceTexts[3] = {11132, 11131, 11133};
    static constexpr int kRuleFirst = 4;  // rules row of tab 1; tabs 2 .. 4 follow

    // The tab shown; only the tab buttons change it, so the mall reopens on the last one.
    static inline int CREATE_LAYER_TYPE = 1;

    static PowerStoreUIView* create() { return BaseView::Make<PowerStoreUIView>(); }
    PowerStoreUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;

    void onDataUpdate(bool full);
    void onButtonSelect(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    void onButtonDesc(stage::Node* sender);
    void onButtonReward(stage::Node* sender);
    void onButtonGMCallback(stage::Node* sender);
    void onBuySpecialItem(stage::Node* sender);
    void onButtonLookInfo(stage::Node* sender);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    // The discount mark of a table 81 or 82 row (columns 6 and 7); null when the row has none.
    static stage::Node* DiscountMark(const DBRecord& row);
    // Column 5 before the discount of column 6; a discount of 0 or below gives column 5 itself.
    static long long PriceBeforeDiscount(const DBRecord& row);
    // Whether the purchase data lists the special (table 82) or interval (table 81) key as bought.
    static bool SpecialBought(int key);
    static bool IntervalBought(int key);

    const std::vector<DBRecord>& specialList() const { return m_special; }
    const std::vector<RankOfPlayerLevel>& rankList() const { return m_ranks; }
    stage::TablePane* table() const { return m_table.Get(); }
    MessageTipView* badge() const { return m_badge.Get(); }
    const GoodsSlots& slots() const { return m_slots; }
    const GoodsSlots& payIcons() const { return m_pay; }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> mPowerStoreLB, mIntervalStoreLB, mIntervalGrowLB, mGlobalGrowLB;
    stage::Ptr<stage::MenuButton> mPowerStoreBTN, mIntervalStoreBTN, mIntervalGrowBTN, mGlobalGrowBTN;
    stage::Ptr<stage::MenuButton> mRewardBTN;
    stage::Ptr<stage::TextLabel> mDescLB, mRewardLB, mTimeLB, mPowerTextLB;
    stage::Ptr<stage::Node> mIntervalStoreND;

private:
    ~PowerStoreUIView() override = default;

    stage::MenuButton* tabButton(int tab) const;
    void selectTab(int tab);
    void fillInterval();
    void clearSlot(int slot);
    stage::Node* specialRow(const DBRecord& row);
    stage::Node* rankRow(std::size_t index);
    stage::Rect clipRect() const;

    // The interval slots over the goods slots: picture, first price icon, name, price before the
    // discount, buy button and caption; and the second price icon with the price to pay.
    GoodsSlots m_slots;
    GoodsSlots m_pay;
    std::vector<DBRecord> m_special;
    // Copies: the store frees its ranking block on the next answer of the kind, also while the
    // rewards screen covers the mall and this view is not redrawn.
    std::vector<RankOfPlayerLevel> m_ranks;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<MessageTipView> m_badge;
};

class PowerStoreUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class PowerStoreUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "PowerStore";
    static constexpr const char* kViewClass = "PowerStoreUIView";
    static constexpr const char* kGuideName = "PowerStoreUI";
    static constexpr int kGroup = 2;

    PowerStoreUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // The base UpData, which does nothing, stays: the view fills itself when it is loaded.
    void UpdateData();
};
