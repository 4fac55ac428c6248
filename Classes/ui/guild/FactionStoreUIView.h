// The guild shop: eight goods the server picks for the player with their prices in three
// currencies, the countdown to the next automatic refresh, the player's guild contribution and the
// paid refresh.
#pragma once

#include <string>

#include "BaseView.h"
#include "GoodsSlots.h"
#include "PaidPressGate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

class GoodsReturnData;

class FactionStoreUIView final : public BaseView {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kStoreText = 24082, kRefreshText = 24081, kDevoteText = 24083;
    static constexpr int kCountdownText = 15003, kBuyText = 15004;
    static constexpr int kSlotTagBase = 1000;
    static constexpr int kRefreshPrice = 10;
    static constexpr int kContributionDetail = 46;  // the player's guild contribution
    static constexpr int kGuildShop = 6;            // the shop kind of a buy
    static constexpr int kAskGoods = 3, kPaidRefresh = 2;
    static constexpr float kFirstAskDelay = 0.02f;
    static constexpr float kCountdownSeconds = 1.0f;
    static constexpr float kPictureScale = 0.7f, kCurrencyScale = 0.5f;

    static FactionStoreUIView* create() { return BaseView::Make<FactionStoreUIView>(); }
    FactionStoreUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded: captions, fonts, scales and the buy buttons' tags.
    void LayoutLoaded() override;
    // The stored goods at once, the guild shop's goods asked 0.02 s later.
    void OnEnter() override;
    void OnExit() override;

    void onDataUpdate(bool refresh);
    // Every second: redraws the countdown, and at 0 asks for the goods until an answer sets a time.
    void update();

    void onButtonClose(stage::Node* sender);
    void onButtonRefresh(stage::Node* sender);
    void onButtonGMCallback(stage::Node* sender);

    const GoodsSlots& slots() const { return m_slots; }
    PaidPressGate& refreshGate() { return m_refreshGate; }

    stage::Ptr<stage::TextLabel> mStoreLB, mRefreshLB, mUpdateTimeLB, mDevoteLB, mGemLB;

private:
    ~FactionStoreUIView() override = default;

    GoodsSlots m_slots;
    GoodsReturnData* m_goods = nullptr;  // not owned: the data pool's shop store
    // The paid refresh pays with no question: one press until the guild-shop answer.
    PaidPressGate m_refreshGate{this, "guild shop paid refresh"};
};

class FactionStoreUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FactionStoreUI final : public UI {
public:
    static constexpr const char* kGuideName = "FactionStore";
    static constexpr const char* kLayoutFile = "FactionStore";
    static constexpr const char* kViewClass = "FactionStoreUIView";
    static constexpr int kGroup = 3;

    FactionStoreUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // A full refresh while shown and in front.
    void UpdateData();
};
