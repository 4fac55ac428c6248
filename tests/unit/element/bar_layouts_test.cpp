// The two bars read from their own layout files and from a screen that includes them: every member
// and callback the bars know is in the hand-written files, so a misspelt name on either side fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BarHostView.h"
#include "LayoutBindingTest.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

// The bars' shipped layouts, and the test host that embeds them.
class BarLayoutTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        // Lets a layout whose root names this class come back as a BarHostView, so the hosting
        // test can read its bars through mMainStatus and mMainNavg.
        m_reader.Register("BarHostView", [] { return static_cast<stage::Node*>(BarHostView::create()); });
    }
};

// Every member of the status bar, bound, and every callback with its handler.
void ExpectStatusBound(const MainStatusView& bar) {
    // The strings only label a failure; the check itself is on the pointers. A member added to the
    // bar needs its own entry here, or nothing notices that it stays unbound.
    const std::vector<std::pair<const char*, const stage::Node*>> members = {
        {"HZTxt", bar.m_hzTxt.Get()},
        {"GoldNum", bar.m_goldNum.Get()},
        {"GemNum", bar.m_gemNum.Get()},
        {"PointTxt", bar.m_pointTxt.Get()},
        {"mLevel", bar.m_level.Get()},
        {"mName", bar.m_name.Get()},
        {"titleBg", bar.m_titleBg.Get()},
        {"playerIcon", bar.m_playerIcon.Get()},
        {"vipicon", bar.m_vipIcon.Get()},
        {"ExpPross", bar.m_expPross.Get()},
        {"mNode", bar.m_node.Get()},
        {"Headbg", bar.m_headBg.Get()},
        {"paoMadeng", bar.m_paoMadeng.Get()},
        {"fightPoint", bar.m_fightPoint.Get()},
        {"effectNode", bar.m_effectNode.Get()},
    };
    // EXPECT rather than ASSERT, so one run reports every unbound name and not just the first.
    for (const auto& [name, node] : members) EXPECT_NE(node, nullptr) << name;
    EXPECT_TRUE(bar.m_enabled) << "the status bar starts enabled";
    EXPECT_EQ(bar.ChildByTag(MainStatusView::kPortraitTag), nullptr) << "the first fill does nothing";
}

// The ASSERTs in here end only this helper when they fail; the calling test goes on with its next
// line.
void ExpectNavgBound(const MainNavgView& bar) {
    const std::vector<std::pair<const char*, const stage::Node*>> members = {
        {"_town", bar.m_town.Get()},
        {"_maoxian", bar.m_maoxian.Get()},
        {"_zhaomu", bar.m_zhaomu.Get()},
        {"_fight", bar.m_fight.Get()},
        {"chatBtn", bar.m_chatBtn.Get()},
        {"adventure", bar.m_adventure.Get()},
        {"boatAdventure", bar.m_boatAdventure.Get()},
    };
    for (const auto& [name, node] : members) EXPECT_NE(node, nullptr) << name;
    EXPECT_FALSE(bar.m_enabled) << "the navigation bar waits for its screen";
    // Built once the file was read: the bubble on the chat button, two badges, the bar's z.
    ASSERT_TRUE(bar.m_bubble);
    EXPECT_EQ(bar.m_bubble->Parent(), bar.m_chatBtn.Get());
    ASSERT_TRUE(bar.m_badges);
    EXPECT_EQ(bar.m_badges->badgeCount(), 2);
    EXPECT_EQ(bar.m_badges->Parent(), &bar);
    EXPECT_EQ(bar.LocalZ(), MainNavgView::kZOrder);
    // The count covers the whole stage, so it holds only while a single navigation bar is alive; a
    // second live one would add its own observer. It also shows that the bar listens as soon as it
    // is read, before any refresh.
    EXPECT_EQ(stage::Stage::Shared().Notifications().ObserverCount(MainNavgView::CHAT_RECEIVE_MESSAGE), 1u);
}

using testenv::UnhandledButtons;

// A node's box in world coordinates.
stage::Rect WorldBox(const stage::Node& node) {
    // Two opposite corners are mapped, so the offsets and scales of the parents count. A 20x10
    // node whose origin lies at (100, 50) under a scale of 2 gives (100, 50) to (140, 70), a 40x20
    // box. This describes the node only while it is not rotated or mirrored.
    const stage::Point low = node.ToWorldSpace(stage::Point{0, 0});
    const stage::Point high =
        node.ToWorldSpace(stage::Point{node.ContentSize().width, node.ContentSize().height});
    return stage::Rect{low, stage::Size{high.x - low.x, high.y - low.y}};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: spans 0 to 10 and
// 10 to 20 fail at 10 < 10.
bool Overlap(const stage::Rect& a, const stage::Rect& b) {
    return a.MinX() < b.MaxX() && b.MinX() < a.MaxX() && a.MinY() < b.MaxY() && b.MinY() < a.MaxY();
}

// Walks depth first and appends the node itself before its children. Visibility is not looked at,
// so a hidden button is collected too. The pointers are borrowed and last only as long as the tree
// does.
void CollectButtons(stage::Node& node, std::vector<stage::MenuButton*>& out) {
    if (auto* button = dynamic_cast<stage::MenuButton*>(&node)) out.push_back(button);
    for (const stage::Ptr<stage::Node>& child : node.Children()) CollectButtons(*child, out);
}

// Each page's icon stands on the button its tag opens: 1 the city, 2 the heroes, 3 the campaign, 4 the
// adventure.
TEST_F(BarLayoutTest, EachNavigationIconStandsOnTheButtonOfItsPage) {
    MainNavgView* navg = Read<MainNavgView>("MainNavgView.ccbi");
    ASSERT_NE(navg, nullptr);
    std::vector<stage::MenuButton*> buttons;
    CollectButtons(*navg, buttons);
    const std::pair<const stage::Node*, int> icons[] = {{navg->m_town.Get(), 1},
                                                        {navg->m_zhaomu.Get(), 2},
                                                        {navg->m_fight.Get(), 3},
                                                        {navg->m_maoxian.Get(), 4}};
    for (const auto& [icon, tag] : icons) {
        ASSERT_NE(icon, nullptr);
        const stage::Rect box = WorldBox(*icon);
        // The centre decides, so an icon may stick out over the edge of its button without
        // failing.
        const stage::Point centre{box.MinX() + box.size.width / 2, box.MinY() + box.size.height / 2};
        std::vector<int> under;
        for (const stage::MenuButton* button : buttons)
            if (WorldBox(*button).Contains(centre)) under.push_back(button->Tag());
        // Comparing the whole list catches both mistakes: an icon beside its button gives an empty
        // list, and one above two overlapping buttons gives two tags, such as {1, 2}.
        EXPECT_EQ(under, std::vector<int>{tag}) << "icon of page " << tag;
    }
}

// On the main page with both bars, every button has its own place: no two touch areas overlap.
TEST_F(BarLayoutTest, NoTwoButtonsOfTheMainPageAndItsBarsOverlap) {
    stage::Node* page = m_reader.Read("MainPage.ccbi");  // its own view class is not registered here
    ASSERT_NE(page, nullptr);
    std::vector<stage::MenuButton*> buttons;
    CollectButtons(*page, buttons);
    // Without this check a page that yields no buttons would pass, since the loops below would
    // then compare nothing.
    ASSERT_GT(buttons.size(), 30u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Starting at i + 1 takes each pair once and never sets a button against itself; 31
        // buttons make 465 pairs.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(Overlap(WorldBox(*buttons[i]), WorldBox(*buttons[j])))
                << buttons[i]->SelectorName() << " and " << buttons[j]->SelectorName();
        }
    }
}

TEST_F(BarLayoutTest, EachBarReadsAloneWithEveryMemberAndCallbackBound) {
    MainStatusView* status = Read<MainStatusView>("MainStatusView.ccbi");
    ASSERT_NE(status, nullptr);
    ExpectStatusBound(*status);
    // The list holds the buttons left without a handler; it is printed on failure so that the
    // misspelt callback can be read from the log.
    EXPECT_TRUE(UnhandledButtons(*status).empty()) << ::testing::PrintToString(UnhandledButtons(*status));

    MainNavgView* navg = Read<MainNavgView>("MainNavgView.ccbi");
    ASSERT_NE(navg, nullptr);
    ExpectNavgBound(*navg);
    EXPECT_TRUE(UnhandledButtons(*navg).empty()) << ::testing::PrintToString(UnhandledButtons(*navg));
}

TEST_F(BarLayoutTest, AHostingScreenBindsBothBarsUnderItsMembers) {
    BarHostView* host = Read<BarHostView>("BarHost.ccbi");
    ASSERT_NE(host, nullptr);
    // Both bars are dereferenced further down, so a missing one has to end the test here; the
    // title is only looked at and can be a plain EXPECT.
    ASSERT_TRUE(host->mMainStatus);
    ASSERT_TRUE(host->mMainNavg);
    EXPECT_TRUE(host->mTitle);
    // The included bar itself hangs directly under the host, with no wrapper node between them.
    EXPECT_EQ(host->mMainStatus->Parent(), host);
    ExpectStatusBound(*host->mMainStatus);
    ExpectNavgBound(*host->mMainNavg);
    EXPECT_TRUE(UnhandledButtons(*host).empty()) << ::testing::PrintToString(UnhandledButtons(*host));
}

TEST_F(BarLayoutTest, ANodeOfTheWrongKindStaysUnboundAndIsReported) {
    struct Case {
        const char* layout;
        const char* source;  // the file the report names
    };
    // Each layout gives a known member name to a node of another type: a sprite where the gold
    // label belongs, and a label where the chat button belongs.
    const Case cases[] = {
        {"root class=MainStatusView\n  sprite name=GoldNum file=gold.png\n", "mainSatusView.cpp"},
        {"root class=MainNavgView\n  label name=chatBtn text=chat\n", "mainNavgView.cpp"},
    };
    for (const Case& c : cases) {
        // Created anew in each round, so the count of 1 below belongs to this layout alone.
        sys::ConsoleCapture console;
        stage::Node* root = m_reader.ReadText(c.layout, "inline");
        // A member that cannot be bound does not stop the read: the root is still built.
        ASSERT_NE(root, nullptr) << c.source;
        // The searched text stops right after "line:", so moving code inside the bar's source does
        // not break the test.
        EXPECT_EQ(console.Count(std::string(c.source) + " function:BindMember line:"), 1)
            << ::testing::PrintToString(console.Lines());
        // Only the cast that fits the root of this case succeeds; the other gives null and its
        // block is skipped.
        if (auto* status = dynamic_cast<MainStatusView*>(root)) {
            EXPECT_FALSE(status->m_goldNum);
        }
        if (auto* navg = dynamic_cast<MainNavgView*>(root)) {
            EXPECT_FALSE(navg->m_chatBtn);
            EXPECT_FALSE(navg->m_bubble) << "no chat button, no bubble";
        }
    }
}

}  // namespace
