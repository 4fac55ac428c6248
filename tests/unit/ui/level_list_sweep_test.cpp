// The level list's sweep result panel: the server's sweep answer opens it, a round row appears every
// 0.8 s on the scene's clock, the note on why fewer rounds were played, refreshes and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameHelper.h"
#include "LevelListKit.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ModelFixtures.h"
#include "Packets/Copy/GCWipeOutResultPacket.h"
#include "PushedEvents.h"

namespace {

using levellist::StageState;

constexpr int kMissingTemplate = 19999999;
// The name under which the view schedules its round timer. IsScheduled(kTick) tells whether more
// rounds are still to come.
constexpr const char* kTick = "wipingOut";

// The first value goes into the packet's m_round and is shown as money, the second into m_second
// and is shown as points: {7, 40} gives "Money 7" and "Points 40".
struct RoundFixture {
    int first = 0, second = 0;
    std::vector<std::pair<int, int>> items;  // id, count
};

// Every test starts with chapter 1 open and its ten stages passed. The same table shows stages or
// rounds, so 10 rows mean the stage list and any smaller number here the sweep panel.
class LevelListSweepTest : public levellist::LevelListTest {
protected:
    LevelListSweepTest() {
        m_uiTexts[13019] = "Points %d";
        m_uiTexts[13020] = "Money %d";
        m_uiTexts[13021] = "Round %d";
        m_uiTexts[13022] = "Cleared";
        m_uiTexts[13023] = "Items";
        m_uiTexts[13024] = "Rewards";
        m_uiTexts[13031] = "Few challenges left today";
    }

    void SetUp() override {
        levellist::LevelListTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it is checked here
        // before the list is opened on an unfinished setup.
        if (HasFatalFailure()) return;
        SetStages(1, std::vector<StageState>(10, StageState{2, 3, 0}));
        Open();
        // At 0.05 s a frame, the 0.8 s between two rounds are 16 frames.
        m_driver.SetFrameLength(0.05f);
    }

    // The server's answer to a sweep of stage 101 with these rounds.
    void DeliverSweep(const std::vector<RoundFixture>& rounds) {
        auto packet = std::make_unique<GCWipeOutResultPacket>();
        packet->m_kind = GCWipeOutResultPacket::kKindLevel;
        packet->m_levelId = 101;
        packet->m_groupId = 1;
        packet->m_countValue = static_cast<int>(rounds.size());
        packet->m_resultCount = static_cast<int>(rounds.size());
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            // Neither the number of rounds nor the items of a round are checked here; both must
            // fit the packet's fixed arrays.
            PASS_AWARD_SCT& result = packet->m_results[r];
            result.m_round = rounds[r].first;
            result.m_second = rounds[r].second;
            result.m_itemCount = static_cast<int>(rounds[r].items.size());
            for (std::size_t k = 0; k < rounds[r].items.size(); ++k) {
                result.m_itemIds[k] = rounds[r].items[k].first;
                result.m_itemCounts[k] = rounds[r].items[k].second;
            }
        }
        ASSERT_NO_FATAL_FAILURE(Answer(*packet));
        // The panel must be open already when the answer has been handled. A test of an answer
        // that is refused therefore calls Answer itself.
        ASSERT_TRUE(View()->sweepMode());
    }
    void DeliverSweep(int rounds) {
        // Every round is value-initialised: no money, no points and no items, for tests that only
        // count rows.
        DeliverSweep(std::vector<RoundFixture>(static_cast<std::size_t>(rounds)));
    }

    // A missing table counts as no rows.
    std::size_t Rows() { return View()->table() ? View()->table()->CellCount() : 0; }
    bool Visible(const stage::Node* node) { return node && node->IsVisible(); }
    // The close controls and the panel titles.
    bool Closable() {
        // All three nodes must be visible, so a false result only says that at least one of them
        // is hidden.
        return Visible(View()->m_wipeSure.Get()) && Visible(View()->m_sureTitTxt.Get()) &&
               Visible(View()->m_wipeTitTxt.Get());
    }
    // A hidden note and an empty one both come back as "".
    std::string Note() { return Visible(View()->m_pointTxt.Get()) ? View()->m_pointTxt->Text() : ""; }
    // Keeps the order of the cell's children, on which the row test's indexes rely. The pointers
    // are not owned and last only as long as the cell.
    static std::vector<stage::TextLabel*> Labels(const stage::Node& cell) {
        std::vector<stage::TextLabel*> labels;
        for (const auto& child : cell.Children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get())) labels.push_back(label);
        return labels;
    }
};

// Follows one sweep of three rounds. Touch stays off while rows are still appearing and comes back
// with the last one, together with the close controls.
TEST_F(LevelListSweepTest, ARoundRowAppearsEvery800Milliseconds) {
    DeliverSweep(3);
    EXPECT_TRUE(Visible(View()->m_wipeOutNode.Get()));
    EXPECT_FALSE(Visible(View()->mMainStatus.Get()));
    EXPECT_FALSE(Visible(View()->mMainNavg.Get()));
    EXPECT_EQ(View()->table()->GetTouchMode(), stage::TouchMode::None);
    EXPECT_EQ(View()->pointCounter(), kPlayerPoints);

    struct Step {
        float until;  // seconds since the answer
        std::size_t rows;
    };
    float elapsed = 0.0f;
    // The checks fall halfway between ticks, which come at 0.8, 1.6 and 2.4 s, so a frame of
    // rounding cannot change a count: 0 rows at 0.4 s, 1 at 1.2 s and 2 at 2.0 s.
    for (const Step step : {Step{0.4f, 0}, Step{1.2f, 1}, Step{2.0f, 2}}) {
        m_driver.RunFor(step.until - elapsed);
        elapsed = step.until;
        SCOPED_TRACE(step.until);
        EXPECT_EQ(Rows(), step.rows);
        EXPECT_EQ(View()->shownRounds(), static_cast<int>(step.rows));
        EXPECT_FALSE(Closable());
        EXPECT_TRUE(View()->IsScheduled(kTick));
    }
    // This brings the clock to 2.8 s, past the third and last tick at 2.4 s.
    m_driver.RunFor(0.8f);
    EXPECT_EQ(Rows(), 3u);
    EXPECT_TRUE(Closable());
    EXPECT_FALSE(View()->IsScheduled(kTick));
    EXPECT_EQ(View()->table()->GetTouchMode(), stage::TouchMode::Targeted);
    // The counter started at the player's points and drops by one for each round shown.
    EXPECT_EQ(View()->pointCounter(), kPlayerPoints - 3);
    m_driver.RunFor(2.0f);
    EXPECT_EQ(View()->shownRounds(), 3) << "the tick stopped with the last round";
}

TEST_F(LevelListSweepTest, TheNoteSaysWhyFewerRoundsWerePlayed) {
    struct Case {
        int rounds, points;
        std::string note;
    };
    // A note appears only for fewer than ten rounds, the number a sweep asks for. The points left
    // then pick the reason: 3 points blame the action points, 50 the daily challenges.
    const Case cases[] = {
        {4, 3, "Out of action points"},
        {10, 3, ""},
        {4, 50, "Few challenges left today"},
        {10, 50, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rounds) + " rounds, " + std::to_string(c.points) + " points");
        Self().GetPlayerData()->SetActionPoint(c.points);
        DeliverSweep(c.rounds);
        // The extra half second lands between ticks: four rounds run for 3.7 s, past the fourth
        // tick at 3.2 s.
        m_driver.RunFor(0.8f * static_cast<float>(c.rounds) + 0.5f);
        ASSERT_TRUE(Closable());
        EXPECT_EQ(Note(), c.note);
        // Closing the panel lets the next case open it afresh.
        EXPECT_TRUE(m_driver.Activate("onButtonSure"));
    }
}

TEST_F(LevelListSweepTest, ASweepOfNoRoundsIsClosableAtOnce) {
    // With no round to wait for, no timer may start and the close controls must be there from the
    // beginning.
    DeliverSweep(0);
    EXPECT_EQ(Rows(), 0u);
    EXPECT_TRUE(Closable());
    EXPECT_FALSE(View()->IsScheduled(kTick));
    EXPECT_TRUE(m_driver.Activate("onButtonCloseWipe"));
    EXPECT_FALSE(View()->sweepMode());
    EXPECT_EQ(Rows(), 10u);
}

TEST_F(LevelListSweepTest, ARefreshKeepsTheRoundsShown) {
    DeliverSweep(4);
    m_driver.RunFor(2.0f);
    ASSERT_EQ(Rows(), 2u);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_UPDATA);
    EXPECT_TRUE(View()->sweepMode());
    EXPECT_EQ(Rows(), 2u);
    EXPECT_EQ(View()->table()->GetTouchMode(), stage::TouchMode::None);
    // The clock reaches 2.4 s, when the third tick is due. Had the refresh restarted the timer,
    // the row would not come before 2.8 s.
    m_driver.RunFor(0.4f);
    EXPECT_EQ(Rows(), 3u);
    m_driver.RunFor(0.8f);
    EXPECT_EQ(Rows(), 4u);
    EXPECT_TRUE(Closable());
    // Two more tick lengths pass without a fifth round, so the refresh has not left a second timer
    // behind.
    m_driver.RunFor(1.6f);
    EXPECT_EQ(View()->shownRounds(), 4);
}

TEST_F(LevelListSweepTest, AStoreThatShrankBelowTheShownRoundsEndsThePanel) {
    DeliverSweep(4);
    m_driver.RunFor(2.0f);
    ASSERT_EQ(View()->shownRounds(), 2);
    // Another sweep's answer leaves one round in the store before the list refreshes.
    Pool().getFightWipeOutData()->setCount(1);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_UPDATA);
    // The table follows the store's single round, while the number of rounds already shown stays
    // 2. Shown being no longer below the store's count ends the panel.
    EXPECT_EQ(Rows(), 1u);
    EXPECT_TRUE(Closable());
    EXPECT_FALSE(View()->IsScheduled(kTick));
    m_driver.RunFor(1.6f);
    EXPECT_EQ(View()->shownRounds(), 2) << "no tick after the end";
}

TEST_F(LevelListSweepTest, ClosingRestoresTheListAndPushesAPendingLevelUpOnce) {
    DeliverSweep(1);
    m_driver.RunFor(1.2f);
    ASSERT_TRUE(Closable());
    ASSERT_NE(View()->m_wipeOutNode->ChildByTag(LevelListUIView::kWipeOutChildTag), nullptr);
    // The level-up is set while the panel is still open, because closing is the step that must
    // announce it.
    Self().GetPlayerData()->SetLevelUp(true);
    EXPECT_TRUE(m_driver.Activate("onButtonSure"));
    const std::vector<int> ids = testenv::PushedEvents().Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), GAME_EVNET_LVL_UPGRADE_SHOW), 1);
    // Closing takes the flag down as it pushes the event, so the second close below has nothing to
    // announce.
    EXPECT_FALSE(Self().GetPlayerData()->GetLevelUp());
    EXPECT_FALSE(View()->sweepMode());
    EXPECT_FALSE(Visible(View()->m_wipeOutNode.Get()));
    EXPECT_EQ(View()->m_wipeOutNode->ChildByTag(LevelListUIView::kWipeOutChildTag), nullptr);
    EXPECT_TRUE(Visible(View()->mMainStatus.Get()));
    EXPECT_TRUE(Visible(View()->mMainNavg.Get()));
    EXPECT_EQ(Rows(), 10u) << "the stage rows are back";

    View()->closeWipeOutNode(nullptr);
    // The recorded ids still include the first close, so a count of 1 means the second one added
    // none.
    const std::vector<int> again = testenv::PushedEvents().Ids();
    EXPECT_EQ(std::count(again.begin(), again.end(), GAME_EVNET_LVL_UPGRADE_SHOW), 1);
}

TEST_F(LevelListSweepTest, ARoundRowListsItsValuesAndItems) {
    const int potion = testenv::kFixturePotion;
    const int sword = testenv::kFixtureSword;
    // The item without a template stands between two known ones, to show whether the items after
    // it move up.
    DeliverSweep({RoundFixture{7, 40, {{potion, 2}, {kMissingTemplate, 1}, {sword, 1}}}});
    m_driver.RunFor(1.2f);
    ASSERT_EQ(Rows(), 1u);
    const stage::TableCell* cell = View()->table()->CellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    std::vector<std::string> texts;
    for (const stage::TextLabel* label : Labels(*cell)) texts.push_back(label->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"Round 1", "Cleared", "Rewards", "Points 40", "Money 7",
                                               "Items", "PotionX2", "SwordX1"}));
    // The item without a template leaves its slot (the second) empty.
    const float width = View()->tableCellSizeForIndex(nullptr, 0).width;
    // Labels 0 to 5 are the headings and values in the order above, with "Items" at 5; the potion
    // is 6 and the sword 7. The sword sits at three quarters of the width, so the empty slot was
    // kept.
    const std::vector<stage::TextLabel*> labels = Labels(*cell);
    EXPECT_FLOAT_EQ(labels[6]->Position().x, 0.25f * width);
    EXPECT_FLOAT_EQ(labels[7]->Position().x, 0.75f * width);
    EXPECT_EQ(labels[7]->Position().y, labels[5]->Position().y);
    EXPECT_EQ(labels[7]->Color(), GameHelper::qualityColor(1)) << "the sword's quality";
}

TEST_F(LevelListSweepTest, RoundsWithOddItemCountsDrawAtMostFiveItems) {
    const int potion = testenv::kFixturePotion;
    PASS_AWARD_SCT many;
    // The count claims nine items, while the loop fills only as many as the arrays hold.
    many.m_itemCount = 9;
    for (int k = 0; k < PASS_AWARD_SCT::kItemCapacity; ++k) {
        many.m_itemIds[k] = potion;
        many.m_itemCounts[k] = k + 1;
    }
    PASS_AWARD_SCT negative;
    negative.m_round = -4;
    negative.m_second = -1;
    negative.m_itemCount = -3;
    // A real potion is placed behind the count of -3, so a row that drew it all the same would be
    // noticed.
    negative.m_itemIds[0] = potion;

    // On the wire such a round is refused with its packet: no panel opens.
    auto packet = std::make_unique<GCWipeOutResultPacket>();
    packet->m_kind = GCWipeOutResultPacket::kKindLevel;
    packet->m_levelId = 101;
    packet->m_groupId = 1;
    packet->m_countValue = 2;
    packet->m_resultCount = 2;
    packet->m_results[0] = many;
    packet->m_results[1] = negative;
    ASSERT_NO_FATAL_FAILURE(Answer(*packet));
    EXPECT_FALSE(View()->sweepMode());

    // A store that holds them all the same: each row draws at most five items, a negative count none.
    FightWipeOutData& store = *Pool().getFightWipeOutData();
    // Any earlier rounds are dropped first; the store is then filled directly, which bypasses the
    // packet's checks.
    store.Release();
    store.setCount(2);
    store.addGoosItem(&many);
    store.addGoosItem(&negative);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_SAODANG_TIP);
    // Two seconds cover both ticks, at 0.8 and 1.6 s, so both rows are up and the panel can be
    // closed.
    m_driver.RunFor(2.0f);
    ASSERT_TRUE(View()->sweepMode());
    ASSERT_EQ(Rows(), 2u);
    EXPECT_TRUE(Closable());
    struct Case {
        std::size_t row;
        int items;
    };
    // A count of 9 is cut to five labels and -3 gives none. The labels are found by their
    // "PotionX" prefix, since the number after it differs from item to item.
    for (const Case c : {Case{0, 5}, Case{1, 0}}) {
        SCOPED_TRACE(c.row);
        const stage::TableCell* cell = View()->table()->CellAtIndex(c.row);
        ASSERT_NE(cell, nullptr);
        int potions = 0;
        for (const stage::TextLabel* label : Labels(*cell))
            if (label->Text().rfind("PotionX", 0) == 0) ++potions;
        EXPECT_EQ(potions, c.items);
    }
}

}  // namespace
