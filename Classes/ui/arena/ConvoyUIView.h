// The world boss fight screen: the countdown until the boss arrives, its blood bar while it lives,
// other players' damage floating over it, the player's own damage and rank, the encouragement bonus,
// and the attack, auto attack, encouragement, rules and report buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "PaidPressGate.h"
#include "UI.h"
#include "WorldBossData.h"
#include "guidelinesLayer.h"
#include "stage/FillBar.h"
#include "stage/Layer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Skeleton.h"
#include "stage/TextLabel.h"

class MainNavgView;

// One floating damage number: the attacker's name on its backdrop and the damage above it; it grows,
// shrinks, fades and takes itself away.
class HurtNode final : public stage::Node {
public:
    static constexpr const char* kBackdrop = "ZV_hurt_bg.png";
    static constexpr const char* kFontFile = "n_red.fnt";
    static constexpr float kWidth = 250.0f, kHeight = 100.0f;

    static HurtNode* create(std::int64_t value, const std::string& name);
    HurtNode();
    bool init(std::int64_t value, const std::string& name);

    stage::TextLabel* nameLabel() const { return m_name.Get(); }
    stage::Node* valueLabel() const { return m_value.Get(); }

private:
    stage::Ptr<stage::TextLabel> m_name;
    stage::Ptr<stage::Node> m_value;
};

// The rules panel: the boss's times and the rules, over the screen; touches inside the panel (less
// its right edge, where the close button of the screen lies) go no further.
class NoticeLayer final : public stage::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr const char* kPanel = "ZV_Dialog_Bg.png";
    static constexpr float kOpenRight = 40.0f;

    static NoticeLayer* create(stage::Point point, int kind);
    NoticeLayer();
    bool init(stage::Point point, int kind);
    bool OnTouch(const stage::TouchEvent& touch) override;

    // "%s : %s - %s : %s" of two hhmm numbers.
    static std::string TimeSpan(int start, int end);

    stage::NineSlice* panel() const { return m_panel.Get(); }
    const std::vector<stage::TextLabel*>& lines() const { return m_lines; }

private:
    stage::Ptr<stage::NineSlice> m_panel;
    std::vector<stage::TextLabel*> m_lines;  // not owned: children of the panel
};

class ConvoyUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kArmatureFiles[2] = {"bossgongjueshou/bossgongjueshou.ExportJson",
                                                       "BOSSxiaochou/BOSSxiaochou.ExportJson"};
    static constexpr const char* kBarBackdrop = "ZV_progress_bg.png";
    static constexpr const char* kBarPictures[4] = {"ZV_progress_green.png", "ZV_progress_yellow.png",
                                                     "ZV_progress_orange.png", "ZV_progress_red.png"};
    static constexpr int kBossTable = 64;
    static constexpr int kGuideStep = 97;
    static constexpr int kNoticeTag = 99;
    static constexpr int kPulseTag = 100;
    static constexpr int kFightReady = 0, kFightCooling = 1;  // "fightBtn" tags
    static constexpr int kAttackGems = 10;
    static constexpr int kMaxAddedLines = 10;  // addData draws fewer than this
    static constexpr float kTickSeconds = 1.0f, kFightSeconds = 0.5f, kAutoDelay = 0.5f;

    // Uniform in [0, 1); tests set it so the damage numbers' places and addData's count are known.
    using RandomSource = std::function<double()>;
    static void setRandomSource(RandomSource source);

    // trunc(current / total × 100) in double (64-bit blood × 100 overflows); 0 for a total of 0 or
    // less.
    static int BloodPercent(std::int64_t current, std::int64_t total);
    // 0 green above 75 %, 1 yellow above 50, 2 orange above 25, 3 red.
    static int BloodStage(int percent);
    // "%02d:%02d:%02d".
    static std::string TimeText(int seconds);

    static ConvoyUIView* create() { return BaseView::Make<ConvoyUIView>(); }
    ConvoyUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int, ModalDialogView*) override {}

    void onDataUpdate(bool flag);
    void initBossView();
    void setTitle();
    void updateBossEnter(const WorldBossEnter& enter);
    void fightBegin();
    void setTime(stage::TextLabel* label, int seconds);
    void setBossBlood(std::int64_t current, std::int64_t total);
    void setEncourageState(int total, int ownId, bool pulse);
    void setAccumulatedDamage(std::int64_t damage);
    void changeFightBtn();
    void sendAutoFight();
    void timeTick(float dt);
    // The 0.5 s step: the broadcasts waiting in the store become damage numbers.
    void playFight(float dt);
    // Appends some of `lines` to the store's broadcasts: a count below 10 from the random source,
    // never more than given.
    void addData(const std::vector<WorldBossFight>& lines);
    void guidFUNC();

    void onButtonClose(stage::Node* sender);
    void onButtonRule(stage::Node* sender);
    void onButtonGW(stage::Node* sender);
    void onButtonFight(stage::Node* sender);
    void onButtonAutoFight(stage::Node* sender);
    void onButtonCurrentInfo(stage::Node* sender);
    void onButtonBeforeInfo(stage::Node* sender);
    void onEncourage(stage::Node* sender);
    void onEncourageClose(stage::Node* sender);

    int bossKind() const { return m_kind; }
    int beginSeconds() const { return m_beginSeconds; }
    int coolDown() const { return m_coolDown; }
    std::int64_t curBlood() const { return m_curBlood; }
    std::int64_t totalBlood() const { return m_totalBlood; }
    int ownEncourageId() const { return m_ownEncourageId; }
    int bloodStage() const { return m_bloodStage; }
    bool autoFight() const { return m_autoFight; }
    bool fighting() const { return m_fighting; }
    stage::FillBar* bloodBar() const { return m_bar.Get(); }
    stage::Skeleton* armature() const { return m_armature.Get(); }
    NoticeLayer* notice() const;
    guidelinesLayer* guideLayer() const { return guidelinesLayer::hostedBy(this, m_guideLayer.Get()); }

    // The gem-paid attack, held until its fight (which takes the view away) or a refusal.
    PaidPressGate m_attackGate{this, "boss paid attack"};
    // An encouragement tier, held until the own encouragement's answer.
    PaidPressGate m_encourageGate{this, "boss encouragement"};

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::Node> m_effectNode, m_fightNode, m_encourageNode, m_noticeNode, m_paoMadeng;
    stage::Ptr<stage::NineSlice> m_restartBg, m_hurtBg, m_spriteBG;
    stage::Ptr<stage::TextLabel> m_titleLabel, m_timeTip, m_time, m_level, m_blood, m_hurtLabel, m_restartLabel,
        m_attack, m_rank, m_encourage, m_fightLabel, m_mAttackLB, m_mDescLB, m_mRecordLB, m_mFightReportLB,
        m_mFightAutoLB, m_fuHuoLabel, m_mGWTitleLB, m_mGWTopLB, m_mGWDescLB, m_mGWAttLB[3], m_mGWCoinLB[3],
        m_mGWBottomLB[3];
    stage::Ptr<stage::MenuButton> m_encourageBtn, m_autoFightBtn, m_fightBtn;

protected:
    void OnExit() override;

private:
    ~ConvoyUIView() override = default;

    static double Random();
    void attack(int paid);

    int m_kind = -1;
    int m_beginSeconds = 0;
    int m_coolDown = 0;
    std::int64_t m_curBlood = 0;
    std::int64_t m_totalBlood = 0;
    int m_ownEncourageId = -1;
    int m_bloodStage = -1;
    bool m_autoFight = false;
    bool m_fighting = false;
    stage::Ptr<stage::FillBar> m_bar;
    stage::Ptr<stage::Skeleton> m_armature;
    stage::Ptr<guidelinesLayer> m_guideLayer;

    static RandomSource sm_random;
};

class ConvoyUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class ConvoyUI final : public UI {
public:
    static constexpr const char* kLayoutName = "ConvoyUI";
    static constexpr const char* kLayoutFile = "Convoy";
    static constexpr const char* kViewClass = "ConvoyUIView";
    static constexpr int kGroup = 3;

    ConvoyUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;

private:
    ConvoyUIView* view() const { return m_isShow ? static_cast<ConvoyUIView*>(m_view) : nullptr; }
};
