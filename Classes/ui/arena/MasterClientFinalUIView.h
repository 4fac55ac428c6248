// The championship final screen: the fights of one knock-out match with their winners and replays.
#pragma once

#include <cstddef>
#include <string>

#include "BaseView.h"
#include "Master/MasterRecords.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class MainNavgView;

class MasterClientFinalUIView final : public BaseView, public TableViewExDelegate {
public:
    // The knock-out match the screen shows (1..4 first stage, 5..6 second stage, 7 the final); the
    // main screen's match buttons set it before the screen opens.
    static inline int CREATE_GROUP_INDEX = 1;
    static constexpr int kGroupCount = 8;  // the matches are numbered on after the groups

    static MasterClientFinalUIView* create() { return BaseView::Make<MasterClientFinalUIView>(); }
    MasterClientFinalUIView();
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

    // The shown match (a copy), or null when CREATE_GROUP_INDEX picks none.
    const DesireFinal* match() const { return m_hasMatch ? &mMatch : nullptr; }
    stage::TablePane* tableView() const { return m_tableView.Get(); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;  // "mainNavg"
    stage::Ptr<stage::TextLabel> mTitleLB, groupTip, mTopLB;

private:
    ~MasterClientFinalUIView() override = default;

    // The match's fights as rows: its count held to the rounds a match has.
    int fightRows() const;

    stage::Ptr<stage::TablePane> m_tableView;  // a child of this view while the match has fights
    DesireFinal mMatch;
    bool m_hasMatch = false;
};

class MasterClientFinalUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MasterClientFinalUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MasterClientFinalUI";  // also its guide name
    static constexpr const char* kLayoutFile = "MasterClientFinal";
    static constexpr const char* kViewClass = "MasterClientFinalUIView";
    static constexpr int kGroup = 3;

    MasterClientFinalUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
