// The task list: the daily tasks and, for a guild member, the guild tasks, each row with its
// reward, progress and one button that claims a done task or goes where the task is worked on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "AchievementData.h"
#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"

class MainNavgView;
class MainStatusView;
namespace stage {
class NineSlice;
class TextLabel;
}  // namespace stage

class taskInfoUIView final : public BaseView,
                             public ModalDialogDelegate,
                             public TableViewExDelegate {
public:
    enum Tab { kDailyTab = 1, kGuildTab = 2 };
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kPanelSound = "ZV_renWu_panel.wav";
    static constexpr float kPanelSoundDelay = 1.0f;
    static constexpr int kDailyGroup = 1, kGuildGroup = 4;
    static constexpr int kDailyCaptionText = 17006, kGuildCaptionText = 24084;
    static constexpr int kRewardText = 10709, kGoldText = 17005, kExtraText = 24094;
    static constexpr int kGoText = 15006, kClaimText = 15007;
    static constexpr int kLockedText = 10018, kGainText = 13733;
    static constexpr int kDone = 1;  // an achievement's state: done, not yet claimed
    static constexpr int kClaim = 2;
    static constexpr int kGateFallback = 10;  // the level of a missing table-44 line
    static constexpr int kRuneCode = 132, kRuneLevel = 50;
    static constexpr int kButtonPriority = 9;
    // Achieve.tab columns.
    static constexpr int kNameCol = 1, kIconCol = 2, kJumpCol = 3, kTargetCol = 7, kGoldCol = 9, kDescCol = 13,
                         kExtraCol = 27;

    // The tab the list opens on when it is next built: 1 daily tasks, 2 guild tasks. It outlives the
    // view; the main page's task button sets 1.
    static inline int CURRENT_LAYER_TYPE = kDailyTab;

    // Where a go button leads: what it sets first, the event, and the table-44 line whose level
    // gates it (-1 none).
    enum SideEffect { kNothing, kNoPickedHero, kBrowseEquipment, kTowerRequest, kBossKindOne, kBossKindTwo };
    struct Jump {
        SideEffect effect = kNothing;
        int event = -1;  // -1: no target
        int gateLine = -1;
    };
    static Jump JumpOf(int code);

    static taskInfoUIView* create() { return BaseView::Make<taskInfoUIView>(); }
    taskInfoUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded: pauses the effects, plays the panel sound a second later, the tab captions.
    void LayoutLoaded() override;

    // Runs fully whatever the flag.
    void onDataUpdate(bool refresh);
    void resetState();
    // The gain summary's tip, then the summary is emptied.
    void onTip();

    void onButtonClose(stage::Node* sender);
    void onButtonDaily(stage::Node* sender);
    void onButtonFaction(stage::Node* sender);
    // The row button: the achievement's id and its jump code (the button's tag).
    void onButtonItemOKCallback(int achievementId, int code);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane* table, stage::TableCell* cell) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    // The shown copy of one achievement; rows keep its id.
    struct Task {
        int id = 0;
        int state = 0;
        int progress = 0;
        DBRecord row;
    };
    const std::vector<Task>& dailyList() const { return m_daily; }
    const std::vector<Task>& guildList() const { return m_guild; }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::NineSlice> scale9Sprite;
    stage::Ptr<stage::TextLabel> titTxt, titTxtFaction;
    stage::Ptr<stage::MenuButton> mDailyBtn, mFactionBtn;

private:
    ~taskInfoUIView() override;

    const std::vector<Task>& currentList() const { return CURRENT_LAYER_TYPE == kDailyTab ? m_daily : m_guild; }
    void buildCell(stage::TableCell& cell, const Task& task);
    void reloadTable();

    // Copies: the next achievement answer replaces the store's records.
    std::vector<Task> m_daily, m_guild;
    stage::Ptr<stage::TablePane> m_table;
};

class taskInfoUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class taskInfoUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "taskinfo";
    static constexpr const char* kViewClass = "taskinfoUIView";
    static constexpr int kGroup = 0;

    taskInfoUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // A full refresh while shown and in front.
    void UpData() override;
    void onTip();
};
