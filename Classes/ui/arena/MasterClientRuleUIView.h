// The rules screen: one page of the rules table, its title and its coloured lines, opened over the
// screen that chose the page.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class MainNavgView;

class MasterClientRuleUIView final : public BaseView, public TableViewExDelegate {
public:
    // Which row of the rules table the screen shows when it opens; the opener sets it.
    static inline int RULE_INDEX = 1;

    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kRuleTable = 77;  // "Rule.tab"
    static constexpr int kTitleColumn = 2, kBodyColumn = 3;
    static constexpr float kLineSize = 22.0f;
    static constexpr stage::Color3 kDefaultColour{104, 253, 255};

    static MasterClientRuleUIView* create() { return BaseView::Make<MasterClientRuleUIView>(); }
    MasterClientRuleUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool flag);
    void onButtonClose(stage::Node* sender);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    // A body line: its text before "|", and the colour of the three numbers after it (each held to
    // 0..255); the default colour without them.
    static void ParseLine(const std::string& line, std::string& text, stage::Color3& colour);

    const std::vector<std::string>& lines() const { return m_lines; }
    stage::TablePane* tableView() const { return m_tableView.Get(); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;  // "mainNavg"
    stage::Ptr<stage::TextLabel> mTitleLB;
    stage::Ptr<stage::TextLabel> mContentLB;  // bound and given the font; never written

private:
    ~MasterClientRuleUIView() override = default;

    stage::Ptr<stage::TablePane> m_tableView;  // a child of this view; none until the first refresh
    std::vector<std::string> m_lines;
};

class MasterClientRuleUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MasterClientRuleUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MasterClientRuleUI";  // also its guide name
    static constexpr const char* kLayoutFile = "MasterClientRule";
    static constexpr const char* kViewClass = "MasterClientRuleUIView";
    static constexpr int kGroup = 10;

    MasterClientRuleUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
