// The three-versus-three screen as a shell: its panels, tabs and counters bound, two sample head
// icons per refresh, and a close button; the mode itself has no rules in this client.
#pragma once

#include <cstddef>
#include <string>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

// Declares the three-versus-three view, the loader that makes it for the layout reader, and the
// controller that opens, refreshes and closes it. The view serves the reader through
// ResolveSelector and BindMember, which fill the public layout members, and onDataUpdate then
// works on those that were bound. As a table delegate it reports zero rows.
class MainNavgView;
class MainStatusView;

class ThreeVSThreeUIView final : public BaseView, public TableViewExDelegate {
public:
    // Puts the sample heads above the layout's panels, unless a panel is given a still higher
    // order.
    static constexpr int kHeadIconZ = 9999;

    static ThreeVSThreeUIView* create() { return BaseView::Make<ThreeVSThreeUIView>(); }
    ThreeVSThreeUIView();
    bool init() { return BaseView::init(); }

    // Both look-ups are called with names from the layout file, so renaming a handler or a field
    // here does not change the name the layout uses.
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;

    // An empty list.
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    // With zero rows the two cell methods above have nothing to serve; they exist because the
    // delegate interface asks for them.
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return 0; }

    // Works only when given true.
    void onDataUpdate(bool refresh);
    void onButtonClose(stage::Node* sender);
    // The mode's other buttons and the head icons' touches do nothing.
    void onButtonSports(stage::Node*) {}
    void onButtonRanking(stage::Node*) {}
    void onButtonOwnReport(stage::Node*) {}
    void onButtonThreeReport(stage::Node*) {}
    void onButtonRule(stage::Node*) {}
    void onButtonUpdateTeam(stage::Node*) {}
    void onButtonGameStart(stage::Node*) {}
    void onButtonUpdateMatch(stage::Node*) {}
    void onButtonCloseRule(stage::Node*) {}
    // These three are handed to the head icons as member pointers, so their signatures must stay
    // alike even with empty bodies.
    void heroItemTouchBegin(stage::Node*) {}
    void heroItemTouchMove(stage::Node*) {}
    void heroItemTouchEnd(stage::Node*) {}

    // Layout members, in binding order.
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::Node> m_topNode, m_sportsNode, m_rankingNode, m_ownReportNode, m_threeReportNode, m_endNode,
        m_ruleNode;
    stage::Ptr<stage::MenuButton> m_sportsBtn, m_rankingBtn, m_ownReportBtn, m_threeReportBtn;
    stage::Ptr<stage::TextLabel> m_rankingNum, m_integralNum, m_countNum;
    stage::Ptr<stage::TextLabel> m_updateTeamLabel, m_updateMatchLabel, m_ownForce, m_otherForce;
    stage::Ptr<stage::Sprite> m_updateTeamSp1, m_updateTeamSp2;

private:
    // Private, so the view cannot be a local variable or be deleted through this type.
    ~ThreeVSThreeUIView() override = default;
};

// Has no state; it exists to give the reader a factory for the view's class.
class ThreeVSThreeUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class ThreeVSThreeUI final : public UI {
public:
    // The layout file's name and the class name expected in it; OnCreate passes both on when it
    // builds the view.
    static constexpr const char* kLayoutFile = "ThreeVSThree";
    static constexpr const char* kViewClass = "ThreeVSThreeUIView";
    static constexpr int kGroup = 0;

    ThreeVSThreeUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
