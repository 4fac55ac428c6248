// The championship group screen: the members of one group, strongest first, each with a button
// that asks the member's line-up.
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

// Declares the view that lists a group's members, the loader that hands its factory to the layout
// reader, and the controller that creates and refreshes it. The view is its own table delegate:
// onDataUpdate fills m_members, and the table's callbacks read the rows from there.
class MainNavgView;

class MasterClientGroupUIView final : public BaseView, public TableViewExDelegate {
public:
    // Stored in the data pool's compareFrom just before a member's line-up is asked.
    static constexpr int kCompareFromChampionship = 4;

    static MasterClientGroupUIView* create() { return BaseView::Make<MasterClientGroupUIView>(); }
    MasterClientGroupUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    // True reloads the members and rebuilds the table; false refreshes only the navigation bar.
    void onDataUpdate(bool flag);
    void onButtonClose(stage::Node* sender);
    // A row's button; the row is the sender's tag.
    void onButtonPlayer(stage::Node* sender);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    const std::vector<MasterBaseGroupPlayer>& members() const { return m_members; }
    stage::TablePane* tableView() const { return m_tableView.Get(); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;  // "mainNavg"
    stage::Ptr<stage::TextLabel> mTitleLB, groupTip, mTopLB;

private:
    // Private, so outside code can neither delete a view nor put one on the stack; create() is the
    // way to get one.
    ~MasterClientGroupUIView() override = default;

    // Builds the content of one table cell; the caller checks that the row exists.
    stage::Node* memberRow(std::size_t row);

    stage::Ptr<stage::TablePane> m_tableView;  // a child of this view while there are members
    // A sorted copy of the store's members, replaced at each full update; row buttons index it by
    // tag.
    std::vector<MasterBaseGroupPlayer> m_members;
};

class MasterClientGroupUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MasterClientGroupUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MasterClientGroupUI";  // also its guide name
    static constexpr const char* kLayoutFile = "MasterClientGroup";
    static constexpr const char* kViewClass = "MasterClientGroupUIView";
    static constexpr int kGroup = 3;

    MasterClientGroupUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
