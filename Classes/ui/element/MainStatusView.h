// The top status bar most screens embed: portrait, name, level, VIP badge, experience bar, gold,
// gems, badges, action points and fight power, with the buttons to the profile, the shop, the
// action-point purchase and the message box.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "stage/GlyphLabel.h"
#include "stage/LayoutReader.h"
#include "stage/NineSlice.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class PlayerData;

class MainStatusView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr int kPortraitTag = 4985;
    static constexpr int kPortraitPriority = 9;
    static constexpr float kPortraitScale = 0.65f;
    static constexpr int kBuyDialogTag = 10;        // confirm buys action points
    static constexpr int kRechargeDialogTag = 100;  // confirm opens the recharge shop
    static constexpr int kDialogZ = 100;
    static constexpr int kMessageMarkTag = 1001;
    static constexpr int kRechargeTab = 3;
    static constexpr float kExpBarWidth = 90.0f;
    static constexpr float kExpBarHeight = 10.0f;
    static constexpr const char* kTitleArmature = "titleNew";
    static constexpr const char* kFont = "Microsoft YaHei";

    static MainStatusView* create() { return BaseView::Make<MainStatusView>(); }
    MainStatusView();

    bool init() { return BaseView::init(); }

    // Layout binding: the callbacks and members of the bar's layout file.
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void dialogDidClick(int button, ModalDialogView* dialog) override;
    // Fills the bar from the own player; nothing for false or without the own player.
    void onDataUpdate(bool refresh);
    // The two title animations, each made once.
    void AddArmatures();

    void onButtonPlayerInfo(stage::Node* sender);
    void onButtonChongShow(stage::Node* sender);
    void onButtonBuyPonit(stage::Node* sender);
    void onChart(stage::Node* sender);

    // The profile, shop and action-point buttons do nothing while this is false.
    bool m_enabled = true;

    // Layout members (each binding holds its node).
    stage::Ptr<stage::TextLabel> m_hzTxt;        // "HZTxt": badges
    stage::Ptr<stage::TextLabel> m_goldNum;      // "GoldNum"
    stage::Ptr<stage::TextLabel> m_gemNum;       // "GemNum"
    stage::Ptr<stage::TextLabel> m_pointTxt;     // "PointTxt": action points
    stage::Ptr<stage::TextLabel> m_level;        // "mLevel"
    stage::Ptr<stage::TextLabel> m_name;         // "mName"
    stage::Ptr<stage::Node> m_titleBg;           // "titleBg": holds the portrait button
    stage::Ptr<stage::Sprite> m_playerIcon;      // "playerIcon": where the portrait button goes
    stage::Ptr<stage::Sprite> m_vipIcon;         // "vipicon"
    stage::Ptr<stage::NineSlice> m_expPross;     // "ExpPross": the experience bar
    stage::Ptr<stage::Node> m_node;              // "mNode": bound and kept
    stage::Ptr<stage::Sprite> m_headBg;          // "Headbg": bound and kept
    stage::Ptr<stage::Sprite> m_paoMadeng;       // "paoMadeng": bound and kept
    stage::Ptr<stage::GlyphLabel> m_fightPoint;  // "fightPoint": fight power
    stage::Ptr<stage::Node> m_effectNode;        // "effectNode": holds the first title animation

    stage::Ptr<stage::Skeleton> m_title1;  // in the effect node
    stage::Ptr<stage::Skeleton> m_title2;  // on the bar

    // The fight power as the bar writes it: in ten-thousands with language text 1100 from 1,000,000.
    static std::string FightPowerText(long long power);
    // The experience bar's width fraction; 0 hides the bar.
    static float ExpFraction(int exp, int maxExp);

private:
    ~MainStatusView() override = default;

    void fillPortrait(PlayerData& player);
    static void playClick();
};

// The layout reader's maker of the bar.
class MainStatusViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};
