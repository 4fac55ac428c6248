// The daily login award over the test game server: the row each day reads, today's panel and its
// claim, the list of the next 29 days, the reward pop-up of the answer, the tutorial steps and close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommonPopView.h"
#include "LoginDayData.h"
#include "PlayerScreenFixture.h"
#include "Service/CGUserMeiridengluPacket.h"
#include "Service/GCUserMeiridengluPacket.h"
#include "TestGameServer.h"
#include "guidelinesLayer.h"
#include "shop/CollectionToActivitiesUIView.h"
#include "stage/TablePane.h"

namespace {

using View = CollectionToActivitiesUIView;
// Used both as the key of the item row and as the first reward id of login row 7, so the two rows
// agree on the name to draw.
constexpr int kScroll = 12011002;

// Holds the small tables, the way to open the screen for a chosen day, and the helpers that turn
// its node tree into plain strings the tests can compare.
class CollectionToActivitiesTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        m_tables.Define(View::kLoginTable, {"Meiridenglu.tab", 8, {}, {6, 7}, {}});
        // Row k gives k x 10 gold; row 5 lists four rewards, row 6 three ids for one count, row 7 an
        // item, a currency without a picture and an unknown item.
        for (int key = 1; key <= 15; ++key) {
            // The default row is one reward of id 1, so row 8 later reads as "Gold*80" and the
            // amount alone tells which row was used.
            std::string ids = "1", counts = std::to_string(key * 10);
            if (key == 5) ids = "1|2|0|1", counts = "50|6|7|8";
            if (key == 6) ids = "1|2|0", counts = "60";
            if (key == 7) ids = std::to_string(kScroll) + "|5|99999|2", counts = "1|2|3|4";
            m_tables.Row(View::kLoginTable, {{0, std::to_string(key)}, {6, ids}, {7, counts}});
        }
        // Column 1 supplies the "Scroll" caption. Id 99999 gets no row here, which is what makes
        // it the unknown item of row 7.
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(kScroll)}, {1, "Scroll"}, {3, "icon.png"}, {5, "about"}, {21, "3"}});
        for (int step : {3, 4, 5}) m_tables.GuideStep(step, 1, CollectionToActivitiesUI::kGuideName);
        // The base set-up comes last, once every table row above is in place.
        PlayerScreenTest::SetUp();
    }
    // None of these words holds a '*', and Rewards() relies on that to tell a reward caption from
    // any other label.
    playertest::Texts UiTexts() const override {
        return {{View::kFirstRowText, "Tomorrow"}, {View::kRowText, "Day +%d"}, {View::kGetText, "Get"},
                {View::kClaimedText, "Claimed"},  {13604, "Gold"},            {13605, "Gems"},
                {13609, "Badges"},                {View::kTitleText, "Daily login"}};
    }

    View* Shown() { return ViewOf<View, CollectionToActivitiesUI>(); }
    // The day and the claim flag go into the store before the event is pushed, because the screen
    // is filled from them when it is shown. The result is null when no view came up, so callers
    // assert on it first.
    View* Open(int day, int canClaim) {
        Pool().getLoginDayData()->setCurday(day);
        Pool().getLoginDayData()->setCangetAward(canClaim);
        Push(GAME_EVENT_COLLECTION_ACTIVITY_SHOW);
        return Shown();
    }
    // Walks depth first, a label before its children, so texts come out in drawing order. A null
    // node adds nothing, and a missing cell then shows up as an empty list in the comparison.
    static void Collect(stage::Node* under, std::vector<std::string>& texts) {
        if (!under) return;
        if (auto* label = dynamic_cast<stage::TextLabel*>(under)) texts.push_back(label->Text());
        for (const auto& child : under->Children()) Collect(child.Get(), texts);
    }
    // Keeps only the captions of the form name*count, leaving out titles, day names and the button
    // text.
    static std::vector<std::string> Rewards(stage::Node* under) {
        std::vector<std::string> texts, captions;
        Collect(under, texts);
        for (const std::string& text : texts)
            if (text.find('*') != std::string::npos) captions.push_back(text);
        return captions;
    }
    // Asks the view for the cell directly, so a row far down the list is reachable without
    // scrolling. Index 0 is the day after the stored one.
    stage::TableCell* ListRow(std::size_t i) { return Shown()->tableCellAtIndex(Shown()->table(), i); }
    // Null when no pop-up hangs under the tag, which the tests use as the sign that it has closed.
    CommonPopView* Pop() { return dynamic_cast<CommonPopView*>(Shown()->ChildByTag(View::kPopTag)); }
};

TEST_F(CollectionToActivitiesTest, EachDayReadsItsRow) {
    const struct {
        int day, key;
    } cases[] = {{1, 1}, {15, 15}, {16, 8}, {23, 15}, {24, 8}, {31, 15}};
    // Days 1 to 15 read their own row, and later days cycle through rows 8 to 15: day 16 starts at
    // row 8, day 23 reaches 15 and day 24 is back at 8.
    for (const auto& c : cases) {
        EXPECT_EQ(View::DayKey(c.day), c.key) << c.day;
        ASSERT_NE(Open(c.day, 1), nullptr);
        const std::string gold = "Gold*" + std::to_string(c.key * 10);
        EXPECT_EQ(Rewards(Shown()->todayNode()), std::vector<std::string>{gold}) << c.day;
    }
}

TEST_F(CollectionToActivitiesTest, TheListShowsTheNext29Days) {
    ASSERT_NE(Open(20, 1), nullptr);
    EXPECT_EQ(Shown()->numberOfCellsInTableView(Shown()->table()), 29u);
    // Days 21, 22, 23, 24, 25 ... read rows 13, 14, 15, 8, 9; the last row is day 49, row 9.
    const std::vector<std::pair<std::size_t, int>> rows = {{0, 13}, {1, 14}, {2, 15}, {3, 8}, {4, 9}, {28, 9}};
    // Index i stands for day 21 + i, so index 28 is day 49, which is 33 days past 16; 33 mod 8 is
    // 1, giving row 8 + 1 = 9.
    for (const auto& [index, key] : rows)
        EXPECT_EQ(Rewards(ListRow(index)), std::vector<std::string>{"Gold*" + std::to_string(key * 10)}) << index;
    std::vector<std::string> first, second;
    Collect(ListRow(0), first);
    Collect(ListRow(1), second);
    EXPECT_NE(std::find(first.begin(), first.end(), "Tomorrow"), first.end());
    EXPECT_NE(std::find(second.begin(), second.end(), "Day +3"), second.end());
}

TEST_F(CollectionToActivitiesTest, RowsDrawThreeRewardsAtMostFromTheShorterList) {
    const struct {
        int day;
        std::vector<std::string> rewards;
    } cases[] = {
        {5, {"Gold*50", "Gems*6", "Badges*7"}},  // four listed
        {6, {"Gold*60"}},                        // three ids, one count
        {7, {"Scroll*1", "Gems*4"}},              // id 5 and an unknown item draw nothing
    };
    // The limit of three counts rewards drawn, not places in the list: in row 7 the second and
    // third entries draw nothing, and the fourth still appears with its own count, 4. The claim
    // flag is 0 here, so rewards are drawn on a claimed day too.
    for (const auto& c : cases) {
        ASSERT_NE(Open(c.day, 0), nullptr);
        EXPECT_EQ(Rewards(Shown()->todayNode()), c.rewards) << c.day;
    }
}

TEST_F(CollectionToActivitiesTest, TheClaimSendsAndItsAnswerShowsTheStoredDay) {
    const struct {
        int canClaim;
        bool enabled;
        const char* caption;
    } cases[] = {{0, false, "Claimed"}, {1, true, "Get"}};
    // The order of the cases matters: the last one leaves day 3 open with the button enabled, and
    // the claim below presses that button.
    for (const auto& c : cases) {
        ASSERT_NE(Open(3, c.canClaim), nullptr);
        ASSERT_NE(Shown()->claimButton(), nullptr);
        EXPECT_EQ(Shown()->claimButton()->IsEnabled(), c.enabled);
        std::vector<std::string> texts;
        Collect(Shown()->todayNode(), texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.caption), texts.end());
    }
    ClearAudio();
    EXPECT_NE(nettest::OnlyPacket<CGUserMeiridengluPacket>(FramesOf([this] { Shown()->claimButton()->Activate(); })),
              nullptr);
    EXPECT_EQ(Clicks(), 1);
    EndWaiting();

    // The store moves on before the answer: the pop-up reads the day the screen holds.
    Pool().getLoginDayData()->setCurday(4);
    GCUserMeiridengluPacket answer;
    // Row 3 gives 30 and row 4 would give 40, so the amount in the pop-up tells the screen's day
    // from the one now in the store.
    answer.m_values[0] = 30;
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(answer)));
    Tick();
    Run();
    ASSERT_NE(Pop(), nullptr);
    EXPECT_EQ(Pop()->LocalZ(), View::kPopZ);
    EXPECT_EQ(Pop()->getRewardIds(), std::vector<int>{1});
    EXPECT_EQ(Pop()->getRewardAmounts(), std::vector<int>{30});
    Shown()->onButtonGetAwardOK(nullptr);
    EXPECT_EQ(Pop(), nullptr);
}

TEST_F(CollectionToActivitiesTest, TutorialStepsPointAtClaimOkAndClose) {
    const struct {
        int step;
        const char* does;
    } cases[] = {{3, "claim"}, {4, "ok"}, {5, "close"}};
    // Each round puts the same overlay and pop-up on the screen, so the step number alone decides
    // what a press on the overlay does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.does);
        // Set before opening, since the overlay takes its step when the screen is shown.
        Controller<CollectionToActivitiesUI>()->setGuideStep(c.step);
        ASSERT_NE(Open(2, 1), nullptr);
        auto* overlay = dynamic_cast<guidelinesLayer*>(Shown()->ChildByTag(View::kGuideTag));
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->LocalZ(), View::kGuideZ);
        EXPECT_EQ(overlay->getStepId(), c.step);
        // Brings up the reward pop-up without a server answer, so that step 4 has something to
        // close.
        Shown()->onTipResult();
        ASSERT_NE(Pop(), nullptr);
        m_driver.RunFor(1.1f);
        Run();
        playertest::Ids pushed;
        const auto frames = FramesOf([&] {
            overlay->guideMenuItemCallback(nullptr);
            // Read inside the lambda, straight after the press, so events from anything FramesOf
            // does afterwards are not mixed in.
            pushed = Pushed();
        });
        const std::string does = c.does;
        const auto claims = std::count_if(frames.begin(), frames.end(), [](const nettest::ClientFrame& f) {
            return f.id == CGUserMeiridengluPacket::kPacketID;
        });
        EXPECT_EQ(claims, does == "claim" ? 1 : 0);
        EndWaiting();
        if (does == "ok") {
            EXPECT_EQ(Pop(), nullptr);
        }
        if (does == "close") {
            // The order counts: the award screen is closed first and the main page shown after it.
            EXPECT_EQ(pushed, (playertest::Ids{GAME_EVENT_COLLECTION_ACTIVITY_CLOSE, GAME_EVENT_MAINPAGE_SHOW}));
        }
        Push(GAME_EVENT_MAINPAGE_SHOW);
    }
}

}  // namespace
