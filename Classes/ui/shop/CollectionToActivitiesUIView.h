// The daily login award: today's reward with its claim button, the list of the next 29 days'
// rewards, the reward pop-up of the claim and the tutorial steps; the controller that shows it.
#pragma once

#include <cstddef>
#include <string>

#include "BaseView.h"
#include "DBRecord.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

class MainNavgView;
class MainStatusView;
class guidelinesLayer;

class CollectionToActivitiesUIView final : public BaseView, public TableViewExDelegate, public ModalDialogDelegate {
public:
    static constexpr int kLoginTable = 62;  // "Meiridenglu.tab"
    static constexpr int kIdsColumn = 6, kCountsColumn = 7;
    static constexpr int kListRows = 29;
    static constexpr int kPopTag = 1234, kPopZ = 10;
    static constexpr int kListZ = 6;
    static constexpr int kGuideTag = 10011001, kGuideZ = 999999;
    static constexpr int kEnterSound = 5;
    static constexpr int kTitleText = 13027, kTodayText = 13025, kGetText = 15007, kClaimedText = 13003;
    static constexpr int kFirstRowText = 13029, kRowText = 13028, kRowSubText = 13026;

    static CollectionToActivitiesUIView* create() { return BaseView::Make<CollectionToActivitiesUIView>(); }
    CollectionToActivitiesUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;

    void onDataUpdate(bool full);
    // The reward panel of a day on `node`: the three rewards of its row, with `listRow` 0 (today)
    // also the claim button.
    void showTodayAward(int day, stage::Node* node, int listRow);
    void onButtonGetAward(stage::Node* sender);
    void onButtonGetAwardOK(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    void onTipResult();
    void guidFUNC();

    // The row key of a day: the day itself up to 15, then rows 8 to 15 in turn.
    static int DayKey(int day) { return day <= 15 ? day : day % 8 + 8; }

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane* table, stage::TableCell* cell) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    int currentDay() const { return m_day; }
    int canClaim() const { return m_canClaim; }
    stage::Node* todayNode() const { return m_today.Get(); }
    stage::TablePane* table() const { return m_table.Get(); }
    stage::MenuButton* claimButton() const { return m_claim.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::TextLabel> titTxt;
    stage::Ptr<stage::Node> todayAward;

private:
    ~CollectionToActivitiesUIView() override = default;

    int m_day = 0;
    int m_canClaim = 0;
    stage::Ptr<stage::Node> m_today;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<stage::MenuButton> m_claim;
    stage::Ptr<guidelinesLayer> m_guide;
};

class CollectionToActivitiesUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class CollectionToActivitiesUI final : public UI {
public:
    static constexpr const char* kGuideName = "CollectionActivity";
    static constexpr const char* kLayoutFile = "CollectionToActivities";
    static constexpr const char* kViewClass = "CollectionToActivitiesUIView";
    static constexpr int kGroup = 0;

    CollectionToActivitiesUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
