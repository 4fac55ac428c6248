// The championship fight list: the fights of one group or the player's own, sorted and grouped under
// header rows, each with its replay.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "Master/MasterRecords.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class MainNavgView;

class MasterClientListUIView final : public BaseView, public TableViewExDelegate {
public:
    // Which of the two lists the screen shows when it opens (1 the group's fights, 2 the own ones);
    // the championship handler sets it before asking the screen to show.
    static inline int CREATE_LAYER_TYPE = 1;
    static constexpr int kGroupFights = 1;
    // The slot that marks a header row (a copy of the fight it stands above).
    static constexpr int kGroupHeader = 1000, kStageHeader = 1001;

    static MasterClientListUIView* create() { return BaseView::Make<MasterClientListUIView>(); }
    MasterClientListUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool flag);
    void onButtonClose(stage::Node* sender);
    // A row's replay button; the row is the sender's tag.
    void onFightRecordPressed(stage::Node* sender);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    // The shown rows, header rows included.
    const std::vector<MasterDesireBaseBattle>& rows() const { return m_rows; }
    stage::TablePane* tableView() const { return m_tableView.Get(); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;  // "mainNavg"
    stage::Ptr<stage::TextLabel> mTitleLB, groupTip, mTopLB;

private:
    ~MasterClientListUIView() override = default;

    std::string headerText(std::size_t row) const;

    stage::Ptr<stage::TablePane> m_tableView;  // a child of this view while there are fights
    std::vector<MasterDesireBaseBattle> m_rows;
};

class MasterClientListUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MasterClientListUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MasterClientListUI";  // also its guide name
    static constexpr const char* kLayoutFile = "MasterClientList";
    static constexpr const char* kViewClass = "MasterClientListUIView";
    static constexpr int kGroup = 3;

    MasterClientListUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
