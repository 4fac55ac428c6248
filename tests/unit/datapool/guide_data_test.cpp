// The tutorial: groups from the guide table, the level bands of the section starts, the moves of a
// completed or skipped step, the events they push and the group reports the server reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ConnectedClient.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "GuideData.h"
#include "ModelTables.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "Service/CGFreshGuidePacket.h"

namespace {

constexpr int kGuideTable = 29;

class GuideDataTest : public nettest::ConnectedClientTest {
protected:
    // The rows are written before the game is initialised again, since the guide groups are built
    // from the table when it loads. The base SetUp comes first because it provides the client that
    // is then re-initialised.
    void SetUp() override {
        ConnectedClientTest::SetUp();
        m_tables.Define(kGuideTable, {"Guide.tab", 7, {}, {6}, {}});
        // step, group, report flag, layout name
        const struct {
            // A report of -1 means that completing the step sends nothing to the server; the other
            // rows use 1. The gaps in the step numbers are intended, as several tests need a step
            // without a row.
            int step, group, report;
            const char* layout;
        } rows[] = {
            {20, 2, 1, "Stage20"},   {21, 2, 1, "Stage21"},      // a group before the sections
            {50, 3, 1, "S50"},       {51, 3, 1, "heroUpgrade"},  // the hero-upgrade step
            {60, 4, 1, "S60"},                                   // its next step has no row
            {70, 7, -1, "S70"},      {71, 7, 1, "S71"},          // not reported
            {90, 5, -1, "MainPage"}, {91, 5, 1, "S91"},         {92, 5, -1, "S92"},
            {93, 5, 1, "L93"},       {94, 6, 1, "S94"},  // the next section
            {107, 9, 1, "S107"},     {108, 9, 1, "S108"},
        };
        for (const auto& r : rows) {
            m_tables.Row(kGuideTable, {{0, std::to_string(r.step)},
                                       {1, std::to_string(r.group)},
                                       {2, std::to_string(r.report)},
                                       {6, r.layout}});
        }
        m_tables.WriteAll();
        Game::GetSingleton()->ReInitialWithNewRes();
        ASSERT_EQ(Network().GetNetworkState(), 4);
        // Events queued during start-up are run here, so a test sees only what it caused itself.
        Drain();
    }

    GuideData& Guide() { return *DataPool::GetSingleton()->getGuideData(); }
    // Creates the self object the tutorial reads the level from. Without this call SetTipGroup
    // changes nothing, as the last test shows.
    void SetLevel(int level) {
        auto* self = static_cast<ObjectSelf*>(
            DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F)));
        self->GetPlayerData()->SetLevel(static_cast<std::int16_t>(level));
    }
    // Runs the queued events so the next read sees only new ones.
    void Drain() { EventSystem::GetSingleton()->Tick(0); }
    // Moves the tutorial to `step` through the step before it, which has no row or is not reported.
    void At(int step) {
        // Completing step - 1 must not send a report, or the list of expected groups would gain an
        // entry no case mentions. At(93) works through step 92, whose flag is -1, and At(50)
        // through step 49, which has no row.
        Guide().HandleTip(step - 1);
        // A failed ASSERT leaves only this helper, not the test that called it, and the queue is
        // then not drained.
        ASSERT_EQ(Guide().getCurStep(), step);
        Drain();
    }
    // The groups of every tutorial report the server has read, in order.
    std::vector<int> Reports() {
        // The list covers everything received since the test began, not just the last move, so
        // callers compare it with a running total.
        std::vector<int> groups;
        for (const nettest::ClientFrame& frame : ServerFrames()) {
            CGFreshGuidePacket packet;
            // Frames of other packet types do not decode as a guide packet and are passed over.
            if (nettest::TestGameServer::Decode(frame, packet)) groups.push_back(packet.m_group);
        }
        return groups;
    }

    testenv::ModelTables m_tables;
};

TEST_F(GuideDataTest, GroupsComeFromTheTableInLineOrder) {
    const auto& groups = Guide().getGroupSteps();
    ASSERT_EQ(groups.count(5), 1u);
    EXPECT_EQ(groups.at(5), (std::vector<int>{90, 91, 92, 93}));
    EXPECT_EQ(groups.at(2), (std::vector<int>{20, 21}));
    // Loading the table starts nothing: the current step is -1 until a group is set.
    EXPECT_EQ(Guide().getCurStep(), -1);
    EXPECT_TRUE(Guide().getTableData(93));
    EXPECT_FALSE(Guide().getTableData(61));
}

// SetTipGroup(n) starts the group after n: 4 leads to step 90 of group 5, and 1 to step 20 of
// group 2. A level outside the band of a section start still sets the step but pushes no event,
// which is why levels 3 and 12 give step 90 with an empty event list.
TEST_F(GuideDataTest, TheEdgeCases) {
    const struct {
        const char* what;
        int level;
        int from;  // the step to start at, -1 for none
        // HandleTip(-1) completes the current step and moves to the next number: 20 leads to 21,
        // while 60 leads to 61, which has no row, so the step becomes -1 after group 4 was
        // reported. breakGuideLayer skips the rest of the section instead: from 91 it goes to 94,
        // past 92 and 93.
        std::function<void(GuideData&)> act;
        int curStep;
        std::vector<int> events;
        std::string firstArg;  // of event 78
        // The groups reported by this action alone. The group is that of the step being left, so
        // moving from 93 to 94 reports 5, not 6.
        std::vector<int> reports;
    } cases[] = {
        {"SetTipGroup(4) starts group 5 at level 7",
         7,
         -1,
         [](GuideData& g) { g.SetTipGroup(4); },
         90,
         {GAME_EVNET_GUIDE_SHOW},
         "MainPage",
         {}},
        {"level 12 does not fit step 90", 12, -1, [](GuideData& g) { g.SetTipGroup(4); }, 90, {}, "", {}},
        {"level 3 and a group at step 20",
         3,
         -1,
         [](GuideData& g) { g.SetTipGroup(1); },
         20,
         {GAME_EVNET_GUIDE_SHOW},
         "Stage20",
         {}},
        {"level 3 and a group at step 90", 3, -1, [](GuideData& g) { g.SetTipGroup(4); }, 90, {}, "", {}},
        {"a group without steps", 7, -1, [](GuideData& g) { g.SetTipGroup(40); }, -1, {}, "", {}},
        {"HandleTip(-1) at 93 stops at the section start",
         7,
         93,
         [](GuideData& g) { g.HandleTip(-1); },
         94,
         {},
         "",
         {5}},
        {"HandleTip(-1) at 50 opens the hero upgrade",
         7,
         50,
         [](GuideData& g) { g.HandleTip(-1); },
         51,
         {GAME_EVENT_HEROUPGRADE_GUID},
         "",
         {3}},
        {"HandleTip(-1) at 20 shows step 21",
         7,
         20,
         [](GuideData& g) { g.HandleTip(-1); },
         21,
         {GAME_EVNET_GUIDE_SHOW},
         "Stage21",
         {2}},
        {"a report flag of -1 sends nothing",
         7,
         70,
         [](GuideData& g) { g.HandleTip(-1); },
         71,
         {GAME_EVNET_GUIDE_SHOW},
         "S71",
         {}},
        {"a missing next row ends the tutorial",
         7,
         60,
         [](GuideData& g) { g.HandleTip(-1); },
         -1,
         {},
         "",
         {4}},
        {"breakGuideLayer at 91", 7, 91, [](GuideData& g) { g.breakGuideLayer(); }, 94, {}, "", {5}},
        {"breakGuideLayer at 107", 7, 107, [](GuideData& g) { g.breakGuideLayer(); }, 108, {}, "", {9}},
    };
    // Frames pile up over all cases, so the expected groups are collected here and compared once,
    // in order, after the loop.
    std::vector<int> expectedReports;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the step left by the case before. The group without steps expects -1 and follows
        // a case that ends at step 90, so it would fail without this.
        Guide().Initial();
        SetLevel(c.level);
        if (c.from != -1) At(c.from);
        const int before = c.from;
        c.act(Guide());
        EXPECT_EQ(Guide().getCurStep(), c.curStep);
        // Cases that start from no step have no earlier step to compare.
        if (before != -1) {
            EXPECT_EQ(Guide().getLastStep(), before);
        }
        // The events are read while they are still queued; the Drain below runs them and leaves an
        // empty queue for the next case.
        testenv::PushedEvents events;
        EXPECT_EQ(events.Ids(), c.events);
        if (!c.firstArg.empty()) {
            // Comparing with a list of one also proves that the show event was pushed once with a
            // single argument.
            EXPECT_EQ(events.ArgsOf(GAME_EVNET_GUIDE_SHOW), std::vector<std::string>{c.firstArg});
        }
        Drain();
        expectedReports.insert(expectedReports.end(), c.reports.begin(), c.reports.end());
    }
    // Reports cross a connection, so the test waits for them. The cases add up to six groups; the
    // next line then asks for a seventh frame and expects the wait to fail.
    ASSERT_TRUE(CollectFrames(expectedReports.size()));
    EXPECT_FALSE(CollectFrames(expectedReports.size() + 1, 200)) << "nothing more was sent";
    EXPECT_EQ(Reports(), expectedReports);
}

// SetLevel is not called here, so there is no self object. The same call starts step 90 in the
// cases above; here even the tip group stays at -1.
TEST_F(GuideDataTest, NoSelfObjectChangesNothing) {
    Guide().SetTipGroup(4);
    EXPECT_EQ(Guide().getTipGroup(), -1);
    EXPECT_EQ(Guide().getCurStep(), -1);
    EXPECT_TRUE(testenv::PushedEvents().Ids().empty());
}

}  // namespace
