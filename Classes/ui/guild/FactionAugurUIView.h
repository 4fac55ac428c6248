// The guild divination board: one guild task at a time, drawn free or drawn again for a price,
// submitted when done, and the daily reward that grows with the guild level and the tasks done.
#pragma once

#include <string>

#include "BaseView.h"
#include "PaidPressGate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"

namespace stage {
class Sprite;
class TextLabel;
}  // namespace stage

class FactionAugurUIView final : public BaseView {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kTitleText = 24087, kAugurText = 24088, kDrawsText = 24089, kDailyText = 24090;
    static constexpr int kTargetText = 24091, kRewardText = 24092, kSubmitText = 24093;
    static constexpr int kProgressText = 24096, kDoneText = 24097, kRefreshText = 24081, kTakeText = 13002;
    static constexpr int kRedrawPrice = 10;
    static constexpr int kFactionTable = 70;  // "Faction.tab"
    static constexpr int kTaskTable = 74;     // "FactionTasks.tab"
    static constexpr int kItemTable = 4;      // "CommonItem.tab"
    static constexpr int kLimitsRow = 1;
    static constexpr int kDrawLimitCol = 4, kTaskLimitCol = 5;
    // The guild store's divination values.
    enum Augury { kDraws = 0, kTasksDone = 1, kTaskId = 2, kProgress = 3, kTaskState = 4, kDailyReward = 5 };
    static constexpr int kDailyPerLevel = 5;

    static FactionAugurUIView* create() { return BaseView::Make<FactionAugurUIView>(); }
    FactionAugurUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // The fixed captions.
    void LayoutLoaded() override;
    // The stored state at once, then the server's.
    void OnEnter() override;

    void onDataUpdate(bool refresh);

    void onButtonAugur(stage::Node* sender);
    void onButtonRefresh(stage::Node* sender);
    void onButtonSubmit(stage::Node* sender);
    void onButtonRewardDay(stage::Node* sender);
    void onButtonClose(stage::Node* sender);

    PaidPressGate& redrawGate() { return m_redrawGate; }

    stage::Ptr<stage::TextLabel> m_titleLB, m_countAllLB, m_rewardDayLB, m_augurLB, m_refreshLB, m_nameLB, m_targLB,
        m_descLB, m_rewaLB, m_submitLB, m_refPriceLB, m_takeRewardLB, m_rewaCountLB, m_progLB, m_countLB;
    stage::Ptr<stage::MenuButton> m_rewardDayBtn, m_augurBtn, m_submitBtn;
    stage::Ptr<stage::Node> m_taskNode, m_starNode;
    stage::Ptr<stage::Sprite> m_iconSP, m_frameSP;

private:
    ~FactionAugurUIView() override = default;

    // The task's row fills the panel; without one the panel keeps what it showed.
    void showTask(int taskId, int progress);

    // A new draw pays with no question: one press until the draw's answer.
    PaidPressGate m_redrawGate{this, "guild paid new draw"};
};

class FactionAugurUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FactionAugurUI final : public UI {
public:
    static constexpr const char* kGuideName = "FactionAugur";
    static constexpr const char* kLayoutFile = "FactionAugur";
    static constexpr const char* kViewClass = "FactionAugurUIView";
    static constexpr int kGroup = 3;

    FactionAugurUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // A full refresh while shown and in front.
    void UpdateData();
};
