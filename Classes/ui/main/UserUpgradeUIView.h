// The player's level-up pop-up: fixed texts, the burst animations, an optional tutorial step and the
// confirm that closes it and, when the level opened a feature, opens the new-feature pop-up.
#pragma once

#include <string>

#include "BaseView.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class UserUpgradeUIView final : public BaseView {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kConfirmText = 14013;  // UI texts
    static constexpr int kAwardText = 13104;
    static constexpr int kExpText = 13108;
    static constexpr int kGoldText = 13109;
    static constexpr int kNavPage = 2;
    static constexpr float kTurnDegreesPerSecond = 30.0f;

    static UserUpgradeUIView* create() { return BaseView::Make<UserUpgradeUIView>(); }
    UserUpgradeUIView();

    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    // The texts, the animations and the tutorial step; its argument is not read.
    void onDataUpdate(bool refresh);
    void onButtonSurewin(stage::Node* sender);

    guidelinesLayer* overlay() const { return guidelinesLayer::hostedBy(this, m_overlay.Get()); }

    // Layout members.
    stage::Ptr<stage::Node> m_nodeAward, m_nodeBg, m_nodeStar;
    stage::Ptr<stage::TextLabel> m_ExpTxt, m_GoldTxt, m_btnTxt4, m_AwardTxt;
    stage::Ptr<stage::Sprite> m_effwin, m_HeroLeft, m_HeroCenter, m_HeroCenter2, m_HeroRight, m_HeroRight2,
        m_win0, m_win1, m_winSun0, m_winSun1, m_upgradeStar0, m_upgradeStar1, m_upgradeStar2;

private:
    ~UserUpgradeUIView() override = default;

    stage::Ptr<guidelinesLayer> m_overlay;  // kept: an ended step takes it off this view
};

class UserUpgradeUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class UserUpgradeUI final : public UI {
public:
    static constexpr const char* kLayoutName = "userUpgrade";
    static constexpr const char* kLayoutFile = "UserUpgrade";
    static constexpr const char* kViewClass = "UserUpgradeUIView";
    static constexpr int kGroup = 6;

    UserUpgradeUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
