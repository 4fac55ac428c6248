// The main page: the animated city, both bars, the feature buttons that open their screens, the
// red-dot badges refreshed every 15 s, the bag drop-down and the tutorial overlay of its steps.
#pragma once

#include <array>
#include <string>

#include "BaseView.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MessageTipView.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/Layer.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class MainPageUIView;

// The page's touch registration: hands every touch to the page's touch callbacks.
class PageTouches final : public stage::Layer {
public:
    explicit PageTouches(MainPageUIView* page);
    bool OnTouch(const stage::TouchEvent& touch) override;

private:
    ~PageTouches() override = default;
    MainPageUIView* m_page;  // the parent, which outlives this child
};

class MainPageUIView final : public BaseView {
public:
    static constexpr int kBadgeCount = 12;
    static constexpr int kBadgeZ = 10;
    static constexpr float kBadgeSeconds = 15.0f;
    static constexpr const char* kBadgeTimer = "updateNumTip";
    static constexpr const char* kBackground = "tibuBG.png";
    static constexpr int kBackgroundZ = -10;
    static constexpr int kStatusZ = 1000;
    static constexpr int kTitleZ = 5;
    static constexpr int kFactoryLine = 4;  // "NewSystem.tab" line of the gold factory
    static constexpr int kFactoryDefaultLevel = 25;
    static constexpr int kLockedText = 10018;
    static constexpr int kPowerMallTable = 82;
    static constexpr int kArmatureCount = 16;
    static constexpr int kTouchZ = -100;

    // Badge slots.
    enum Slot {
        kSlotBag = 0,
        kSlotHeroes = 1,
        kSlotEquip = 2,
        kSlotTasks = 3,
        kSlotAchieve = 4,
        kSlotSignIn = 5,
        kSlotVip = 6,
        kSlotDropDown = 7,
        kSlotPowerMall = 8,
        kSlotMail = 9,
        kSlotBless = 10,
        kSlotFaction = 11,
    };

    static MainPageUIView* create() { return BaseView::Make<MainPageUIView>(); }
    MainPageUIView();

    // The set-up: nothing to prepare before loading.
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // Builds the page once per view: the city, the badges, their timer and one notice-count request.
    void LayoutLoaded() override;
    bool OnTouch(const stage::TouchEvent& touch) override;

    void onDataUpdate(bool full);
    void UpdateStates(bool full);
    void playEffects();
    void updateNumTip();
    void guidFUNC();

    // The power-mall badge: the mall entries below the player's power that are not owned yet.
    static int PowerMallCount();

    void onButtonRWCallback(stage::Node* sender);
    void onButtonCJCallback(stage::Node* sender);
    void onButtonDLCallback(stage::Node* sender);
    void onButtonHDCallback(stage::Node* sender);
    void onButtonVIPCallback(stage::Node* sender);
    void onButtonCZCallback(stage::Node* sender);
    void onButtonZLSCCallback(stage::Node* sender);
    void onButtonBBCallback(stage::Node* sender);
    void onButtonCKCallback(stage::Node* sender);
    void onButtonJLCallback(stage::Node* sender);
    void onButtonZBCallback(stage::Node* sender);
    void onButtonPHBCallback(stage::Node* sender);
    void onButtonMBCallback(stage::Node* sender);
    void onButtonUSERCallback(stage::Node* sender);
    void onButtonSERVICECallback(stage::Node* sender);
    void onButtonMarketCallback(stage::Node* sender);
    void onButtonNiuDanCallback(stage::Node* sender);
    void onButtonYouXiangCallback(stage::Node* sender);
    void onButtonGongHuiCallback(stage::Node* sender);
    void onButtonLianJinCallback(stage::Node* sender);
    void onButtonHeChengCallback(stage::Node* sender);
    void onButtonJingLingWangCallback(stage::Node* sender);
    // Reached only through the tutorial overlay.
    void onButtonJumpToAdventureUI(stage::Node* sender);
    void onButtonJumpToActivityQiYuUI(stage::Node* sender);

    MessageTipView* badges() const { return m_badges.Get(); }
    guidelinesLayer* overlay() const { return guidelinesLayer::hostedBy(this, m_overlay.Get()); }

    // Layout members.
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::MenuButton> m_onButtonRW, m_onButtonCJ, m_onButtonDL, m_onButtonHD, m_onButtonVIP,
        m_onButtonCZ, m_onButtonZLSC, m_onButtonBB, m_onButtonCK, m_onButtonJL, m_onButtonZB, m_onButtonPHB,
        m_onButtonMB, m_onButtonUSER, m_onButtonSERVICE;
    stage::Ptr<stage::Node> m_menuNode;
    stage::Ptr<stage::MenuButton> m_marketItem, m_niuDanItem, m_youXiangItem, m_gongHuiItem, m_lianJingItem,
        m_heChengItem, m_jingLingWang;
    stage::Ptr<stage::TextLabel> m_planePos, m_victoriaPos, m_UFOPos, m_majorPos;
    stage::Ptr<stage::Node> m_effectsNode;
    stage::Ptr<stage::Sprite> m_mail, m_factory, m_bless, m_faction, m_rankListSP, m_mMagicBookSP,
        m_mMagicUSERSP, m_mMagicSERVICESP;

    // The city armatures in build order (null where one could not be made).
    std::array<stage::Ptr<stage::Skeleton>, kArmatureCount> m_armatures;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    ~MainPageUIView() override = default;

    stage::Ptr<MessageTipView> m_badges;
    stage::Ptr<PageTouches> m_touches;      // a child while the page is on stage
    stage::Ptr<guidelinesLayer> m_overlay;  // kept: an ended step takes it off this view
};

class MainPageUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MainPageUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "MainPage";
    static constexpr const char* kViewClass = "MainPageUIView";

    MainPageUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
