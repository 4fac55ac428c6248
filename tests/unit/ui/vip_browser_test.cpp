// The VIP privileges browser: the page it opens on for a VIP level, the pages and titles built from
// the VIP table's two lists, the arrows, a swipe, and the way back to the shop's recharge tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainStatusView.h"
#include "PlayerScreenFixture.h"
#include "VIPData.h"
#include "main/VIPPrivilegeUI.h"
#include "shop/SecretStoreUIView.h"
#include "stage/TextLabel.h"

namespace {

// Page 0 is expected to show this text: the explanation pair of its row carries the value -1
// instead of a number to print.
constexpr const char* kDefaultExplain = "Every level grants more";

class VipBrowserTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        // Only columns 0, 15 and 16 are filled below. Column 15 lists text ids and column 16 their
        // values, both split at "|" and paired by position. The first pair makes the explanation
        // and the later ones the privileges, so "901|903" beside a single value cannot be paired.
        m_tables.Define(testenv::kVipTable, {"VIP.tab", 17, {}, {15, 16}, {}});
        // (VIP level, text ids, values)
        const std::vector<std::vector<std::string>> lines = {
            {"1", "900|901|902", "-1|5|10"},  // the default explanation, two privileges
            {"2", "903|901", "7"},            // lists of unequal length
            {"3", "904|905|906", "3|4|2"},    // a privilege text that asks for a string
            {"4", "907", "8"},                // the explanation only
        };
        for (const auto& line : lines)
            m_tables.Row(testenv::kVipTable, {{0, line[0]}, {15, line[1]}, {16, line[2]}});
        PlayerScreenTest::SetUp();
        // The tab is a static that outlives each test. Starting from -1 means a later 3 can only
        // come from the back button.
        SecretStoreUIView::s_beginType = -1;
    }
    playertest::Texts UiTexts() const override {
        return {{13732, kDefaultExplain}, {11300, "VIP privileges"}};
    }
    playertest::Texts LangTexts() const override {
        return {{901, "Gems x%d"}, {902, "Slots %d"},       {904, "Level three %d"},
                {905, "Shows %s"}, {906, "Sweep %d times"}, {907, "Top %d"}};
    }
    // The level is stored before the show event because the opening page is chosen from it. The
    // checks are EXPECT and not ASSERT since a fatal assertion needs a function returning void;
    // callers therefore test the returned pointer themselves.
    VIPPrivilegeUIView* Open(int vipLevel) {
        Player().getVIPData()->setVipLvl(static_cast<short>(vipLevel));
        Push(GAME_EVENT_VIP_PRIVILEGE_SHOW);
        auto* view = ViewOf<VIPPrivilegeUIView, VIPPrivilegeUI>();
        EXPECT_NE(view, nullptr);
        if (view) {
            EXPECT_NE(view->getPageStrip(), nullptr);
        }
        return view;
    }
    // The privilege text of a page, "" for an empty page.
    static std::string PageText(const VIPPrivilegeUIView& view, int page) {
        stage::Node* node = view.getPageStrip()->pageNode(page);
        // A missing node and a node without children both count as an empty page, so callers
        // cannot tell the two apart.
        if (!node || node->Children().empty()) return "";
        auto* label = dynamic_cast<stage::TextLabel*>(node->Children()[0].Get());
        // A first child that is no text label gives "?", which keeps a wrong kind of node from
        // passing as an empty page.
        return label ? label->Text() : "?";
    }
};

// The page index is the level minus one, held within 0 to 3: level 3 opens page 2, level 0 would
// give -1 and opens page 0, and level 9 would give 8 and opens page 3.
TEST_F(VipBrowserTest, TheOwnLevelChoosesTheOpeningPage) {
    struct Case {
        int vipLevel;
        int page;
        const char* title;
        const char* explain;
    };
    const std::vector<Case> cases = {
        {3, 2, "VIP 3", "Level three 3"},
        {0, 0, "VIP 1", kDefaultExplain},  // level 0 lies before the first page
        {1, 0, "VIP 1", kDefaultExplain},
        {4, 3, "VIP 4", "Top 8"},
        {9, 3, "VIP 4", "Top 8"},  // past the table: the last page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("VIP level " + std::to_string(c.vipLevel));
        // No close event is pushed between the cases, so each later show event has to choose the
        // page afresh.
        VIPPrivilegeUIView* view = Open(c.vipLevel);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getPageStrip()->getPageCount(), 4);
        EXPECT_EQ(view->getPageStrip()->getCurPage(), c.page);
        EXPECT_EQ(view->m_title->Text(), c.title);
        EXPECT_EQ(view->m_explain->Text(), c.explain);
    }
}

TEST_F(VipBrowserTest, PagesNumberTheirPrivilegesAndBrokenLinesStayEmpty) {
    VIPPrivilegeUIView* view = Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PageText(*view, 0), "1.Gems x5\n2.Slots 10\n");
    EXPECT_EQ(PageText(*view, 1), "") << "lists of unequal length";
    // Text 905 is paired with the number 4, which is dropped. Formatting an integer through %s
    // would read it as a pointer. The next line still keeps its number 2.
    EXPECT_EQ(PageText(*view, 2), "1.Shows %s\n2.Sweep 2 times\n") << "a string conversion shows as written";
    // The only pair, 907 with 8, is used up by the explanation, which leaves nothing to number.
    EXPECT_EQ(PageText(*view, 3), "") << "the explanation only";

    stage::Node* first = view->getPageStrip()->pageNode(0);
    auto* label = dynamic_cast<stage::TextLabel*>(first->Children()[0].Get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Color(), (stage::Color3{50, 255, 150}));
    EXPECT_EQ(label->FontName(), "Microsoft YaHei");
    EXPECT_FLOAT_EQ(label->FontSize(), 24.0f);
    const stage::Size page = view->getPageSize();
    // Sizes follow the 640 wide design: the page is 460.8 wide, which puts the label at x =
    // 18.432.
    EXPECT_FLOAT_EQ(page.width, 0.72f * 640.0f);
    EXPECT_FLOAT_EQ(label->Position().x, 0.04f * page.width);
    EXPECT_FLOAT_EQ(label->Position().y, 0.95f * page.height);

    // A broken line keeps the title and explanation before it.
    view->setTitle(1);
    // setTitle takes a page index from zero, so 1 means the row of level 2, whose lists do not
    // match. The texts of page 0 stay.
    EXPECT_EQ(view->m_title->Text(), "VIP 1");
    EXPECT_EQ(view->m_explain->Text(), kDefaultExplain);
    // Index 7 lies past the four pages and is ignored like a broken row, while 3, the last valid
    // index, changes both labels.
    view->setTitle(7);
    EXPECT_EQ(view->m_title->Text(), "VIP 1");
    view->setTitle(3);
    EXPECT_EQ(view->m_title->Text(), "VIP 4");
    EXPECT_EQ(view->m_explain->Text(), "Top 8");
}

TEST_F(VipBrowserTest, ArrowsAtTheEndsOnlyClick) {
    struct Case {
        int vipLevel;
        const char* selector;
        int page;
        const char* title;
    };
    for (const Case& c : {Case{1, "onButtonLeft", 0, "VIP 1"}, Case{4, "onButtonRight", 3, "VIP 4"}}) {
        SCOPED_TRACE(c.selector);
        VIPPrivilegeUIView* view = Open(c.vipLevel);
        ASSERT_NE(view, nullptr);
        // Cleared after opening, so that the count below holds only sounds made from the arrow
        // press onwards.
        ClearAudio();
        ASSERT_TRUE(m_driver.Activate(c.selector));
        // A whole second lets any scroll finish; a page change started by mistake would show in
        // the checks that follow.
        m_driver.RunFor(1.0f);
        EXPECT_EQ(view->getPageStrip()->getCurPage(), c.page);
        EXPECT_EQ(view->m_title->Text(), c.title);
        EXPECT_EQ(Clicks(), 1);
    }
}

TEST_F(VipBrowserTest, TheTitleFollowsThePageTheStripSettlesOn) {
    VIPPrivilegeUIView* view = Open(3);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonRight"));
    m_driver.RunFor(1.0f);
    EXPECT_EQ(view->getPageStrip()->getCurPage(), 3);
    EXPECT_EQ(view->m_title->Text(), "VIP 4");

    // A swipe to the right, beyond a fifth of the strip: one page back, retitled when it settles.
    const stage::Point centre = stage::testing::ScreenDriver::CentreOf(*view->getPageStrip());
    // The drag covers 0.4 of 460.8, about 184 units, in 6 steps. Moving the finger to the right
    // brings in the page on the left, here from 3 to 2.
    m_driver.Drag(centre, stage::Point{centre.x + 0.4f * view->getPageSize().width, centre.y}, 6);
    m_driver.RunFor(1.0f);
    EXPECT_EQ(view->getPageStrip()->getCurPage(), 2);
    EXPECT_EQ(view->m_title->Text(), "VIP 3");
    EXPECT_EQ(view->m_explain->Text(), "Level three 3");
}

TEST_F(VipBrowserTest, BackOpensTheShopOnItsRechargeTabNextTime) {
    ASSERT_NE(Open(2), nullptr);
    ClearAudio();
    ASSERT_TRUE(m_driver.Activate("VIPPBack"));
    // The tab is checked right after the press, but the controller's isShow only after Run(), so
    // the test does not ask for the screen to close within the press itself.
    EXPECT_EQ(SecretStoreUIView::s_beginType, 3);
    EXPECT_EQ(Clicks(), 1);
    Run();
    EXPECT_EQ(Controller<VIPPrivilegeUI>()->isShow(), 0);
}

TEST_F(VipBrowserTest, TheStatusBarIsBoundAndRefreshed) {
    VIPPrivilegeUIView* view = Open(2);
    ASSERT_NE(view, nullptr);
    // The pointers are asserted and not just expected, because the last check dereferences the
    // status bar.
    ASSERT_TRUE(view->mMainStatus);
    ASSERT_TRUE(view->mMainNavg);
    ASSERT_TRUE(view->m_leftBtn);
    ASSERT_TRUE(view->m_rightBtn);
    // The name changes while the browser is already open, so the status bar can only show it
    // through the UpData call.
    Player().setName("Vera");
    Controller<VIPPrivilegeUI>()->UpData();
    EXPECT_EQ(view->mMainStatus->m_name->Text(), "Vera");
}

}  // namespace
