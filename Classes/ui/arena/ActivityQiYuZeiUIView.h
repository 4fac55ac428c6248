// The daily sign-in page: five day captions with their stamps, the sign button, the box that bobs
// while it can be opened, and the answers of both requests.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

class MainNavgView;
class MainStatusView;

class ActivityQiYuZeiUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kArmatureFile = "BossTiannv/BossTiannv.ExportJson";
    static constexpr const char* kArmature = "BossTiannv";
    static constexpr const char* kPanelSound = "ZV_jingLingWang_panel.wav";
    static constexpr int kDays = 5;
    static constexpr int kRuleLines = 7;
    static constexpr int kSignTable = 63;  // "Qiandao.tab", keyed by the signed days
    static constexpr int kAmountColumn = 3;
    static constexpr int kTitleText = 13800, kSignText = 13801, kDayText = 13802, kDescText = 13807;
    static constexpr int kBoxNotReadyText = 13808, kAmountText = 13809, kDialogTitleText = 13810;
    static constexpr int kAmountTailText = 13812;
    static constexpr int kDescSize = 18;
    static constexpr int kDialogTag = 100, kDialogZ = 11, kRewardZ = 10;
    static constexpr float kArmatureScale = 0.5f;
    static constexpr float kBobSeconds = 0.55f, kBobHeight = 10.0f;
    // Kind of a sign answer that brings an item.
    static constexpr int kItemAnswer = 1;

    static ActivityQiYuZeiUIView* create() { return BaseView::Make<ActivityQiYuZeiUIView>(); }
    // Registers the page's armature.
    ActivityQiYuZeiUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void initUI();
    void onDataUpdate(bool refresh);
    void onTip();
    void onButtonEveryQiandao(stage::Node* sender);
    void onButtonGetAward(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    // The rule panel's buttons have nothing to do on this page.
    void onButtonRule(stage::Node*) {}
    void onButtonCloseRule(stage::Node*) {}
    void onButtonJoin(stage::Node*) {}
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> m_titTxt, m_btnQianTxt, m_decTxt;
    stage::Ptr<stage::TextLabel> m_dayEvery[kDays];
    stage::Ptr<stage::Node> m_point[kDays];
    stage::Ptr<stage::MenuButton> m_btnQiandao, m_btnGetAward;
    stage::Ptr<stage::Node> m_effNode;
    // Bound and never filled.
    stage::Ptr<stage::TextLabel> m_btnRuleTxt, m_btnjoinTxt, m_ruleTitTxt;
    stage::Ptr<stage::TextLabel> m_ruleDec[kRuleLines];

private:
    ~ActivityQiYuZeiUIView() override = default;
};

class ActivityQiYuZeiUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class ActivityQiYuZeiUI final : public UI {
public:
    static constexpr const char* kLayoutName = "ActivityQiYuZei";
    static constexpr const char* kLayoutFile = "ActivityQiYuZi";
    static constexpr const char* kViewClass = "ActivityDaoZei";  // as the layout spells it
    static constexpr int kGroup = 1;

    ActivityQiYuZeiUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
