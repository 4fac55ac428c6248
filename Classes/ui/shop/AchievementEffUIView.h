// The achievement toast: a banner over whatever screen is open when the server reports a reached
// achievement; it grows in, shows the achievement with its stamps and the burst armature, and goes
// by itself. One banner at a time; it takes no touches and never handles input.
#pragma once

#include <string>
#include <vector>

#include "BaseView.h"
#include "DBRecord.h"
#include "UI.h"
#include "stage/Skeleton.h"

class AchievementEffUIView final : public BaseView {
public:
    static constexpr const char* kArmatureFile = "chengjiutexiao_yg/chengjiutexiao.ExportJson";
    static constexpr const char* kArmature = "chengjiutexiao";
    static constexpr const char* kSound = "achieveFinsh.wav";
    static constexpr int kAchieveTable = 28;
    static constexpr int kBannerZ = 99999;
    static constexpr int kContentZ = 55;
    static constexpr int kGemReward = 0, kGoldReward = 1;
    static constexpr int kGemText = 17004, kGoldText = 17007;
    // Achieve.tab columns the banner reads.
    static constexpr int kNameColumn = 1, kIconColumn = 2, kTargetColumn = 7, kGoldColumn = 9,
                         kDescColumn = 13, kGemColumn = 16, kRewardTypeColumn = 25;

    // 1 from a banner's start until its end (or until its view leaves the stage), else 0.
    static inline int _isfinsh = 0;

    static AchievementEffUIView* create() { return BaseView::Make<AchievementEffUIView>(); }
    // Registers the burst armature.
    AchievementEffUIView();
    // Touches and keys off; the arrival sound.
    bool init();
    void OnExit() override;

    // The banner of the first argument's achievement; nothing without an argument or a row.
    void onDataUpdate(const std::vector<std::string>& arguments);
    void showTip(int rewardType);
    void autoDel(stage::Node* backing);

    const DBRecord& row() const { return m_row; }
    stage::Node* backing() const { return m_backing.Get(); }
    stage::Skeleton* armature() const { return m_armature.Get(); }
    bool bannerUp() const { return m_bannerUp; }

private:
    ~AchievementEffUIView() override = default;

    DBRecord m_row;
    stage::Ptr<stage::Skeleton> m_armature;
    stage::Ptr<stage::Node> m_backing;
    bool m_bannerUp = false;  // this view's banner set _isfinsh and has not ended
};

class AchievementEffUI final : public UI {
public:
    static constexpr int kGroup = 8;

    AchievementEffUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    // A new view for every banner: the view pointer names the newest.
    void OnCreate() override;
    void UpData() override;

    const std::vector<std::string>& arguments() const { return m_arguments; }

private:
    std::vector<std::string> m_arguments;  // of the last event 48
};
