// The guild divination board over the test game server: what each task state shows, the counts and
// the daily reward, the task's row by its key, the four buttons and the new draw held until its
// answer or a refusal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Guild/CGAskFactionAugurInfoPacket.h"
#include "Guild/CGFactionAugurPacket.h"
#include "Guild/CGTakeFactionAugurPacket.h"
#include "Guild/GCAskFactionAugurInfoPacket.h"
#include "Guild/GCFactionAugurPacket.h"
#include "GuildScreenFixture.h"
#include "ModelTables.h"
#include "guild/FactionAugurUIView.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

using guildtest::Guild;
using nettest::Frames;

constexpr int kTaskTable = 74;
constexpr int kPotion = 12011005;
// The task ids differ from the table keys, 7 under key 1 for instance, so a lookup that mixed up
// the two would show.
constexpr int kTask = 7, kTaskPastTheCount = 9, kTaskWithoutItem = 8;

// The board's state as the state answer brings it.
struct State {
    // The tests fill this by position, so the order of the fields is part of its use: {1, 2,
    // kTask, 1, 2, 0} is 1 draw, 2 done, task 7, progress 1, state 2 and no daily reward.
    int draws = 0, done = 0, taskId = 0, progress = 0, taskState = 0, daily = 0;
};

class FactionAugurTest : public guildtest::GuildScreenTest {
protected:
    // The task table is defined and filled before the base SetUp runs.
    void SetUp() override {
        m_tables.Define(kTaskTable, {"FactionTasks.tab", 10, {}, {5, 6}, {}});
        // Key 0 is no task (id 0); key 1 task 7; key 2 a task whose reward has no row; key 5 lies past
        // the row count (4) and is never read.
        m_tables.Row(kTaskTable, {{0, "0"}, {1, "0"}, {5, "Nothing"}});
        // Column 1 is the task id, 4 the target, 5 and 6 the name and description, 7 and 8 the
        // reward item and its count, and 9 the stars. The panel test reads them back as "2 of 5",
        // "X 3" and two stars.
        m_tables.Row(kTaskTable, {{0, "1"}, {1, std::to_string(kTask)}, {4, "5"}, {5, "Hunt"}, {6, "Hunt wolves"},
                                  {7, std::to_string(kPotion)}, {8, "3"}, {9, "2"}});
        m_tables.Row(kTaskTable, {{0, "2"}, {1, std::to_string(kTaskWithoutItem)}, {4, "1"}, {5, "Lost"}, {7, "1"}});
        m_tables.Row(kTaskTable, {{0, "5"}, {1, std::to_string(kTaskPastTheCount)}, {5, "Hidden"}});
        // The potion's quality 3 in column 21 gives the reward its HeroIcon_2 frame.
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(kPotion)}, {1, "Potion"}, {3, "potion.png"}, {21, "3"}});
        GuildScreenTest::SetUp();
    }
    playertest::Texts UiTexts() const override {
        playertest::Texts texts = guildtest::GuildUiTexts();
        // The placeholders are filled by the board, so 24089 with 2 and 3 becomes "Draws 2/3".
        const playertest::Texts own = {{24087, "Divination"}, {24089, "Draws %d/%d"}, {24090, "Daily %d"},
                                       {24088, "Draw a task"}, {24081, "Refresh"},    {24091, "Target"},
                                       {24092, "Reward"},      {24093, "Submit"},     {24096, "%d of %d"},
                                       {24097, "Done %d/%d"},  {13002, "Take"}};
        texts.insert(texts.end(), own.begin(), own.end());
        return texts;
    }

    FactionAugurUIView* Board() const { return ViewOf<FactionAugurUIView, FactionAugurUI>(); }
    // Joins a guild of the level and opens the board; the frames its opening sent.
    Frames Open(int level = 3) {
        FactionBaseData guild = Guild(5, "Oak");
        guild.m_level = level;
        JoinGuild(guild, FactionPoolData::kStateMember);
        const Frames frames = FramesOf([&] {
            Push(GAME_EVENT_FACTION_AUGUR_SHOW);
            Run();
        });
        EndWaiting();
        EXPECT_NE(Board(), nullptr);
        return frames;
    }
    void DeliverState(const State& s) {
        GCAskFactionAugurInfoPacket packet;
        const int values[] = {s.draws, s.done, s.taskId, s.progress, s.taskState, s.daily};
        // The fields go to indexes 1 to 6 in the order of State, so draws lands in 1 and daily in
        // 6; index 0 is left alone.
        for (int i = 0; i < 6; ++i) packet.m_values[i + 1] = values[i];
        Answer(packet);
    }
    // A null node counts as not shown, so callers can pass a view's member unchecked.
    static bool Shows(const stage::Node* node) { return node && stage::testing::ScreenDriver::VisibleInTree(node); }
    // Every button with the selector is activated directly, without a touch, so neither its place
    // on the screen nor a node above it decides the result.
    Frames PressAll(const std::string& selector) {
        return PressWith([&] {
            for (stage::MenuButton* button : m_driver.ButtonsFor(selector)) button->Activate();
        });
    }
};

// Opening the board sends exactly one request, for its state; what the board shows then follows
// the answer.
TEST_F(FactionAugurTest, EachTaskStateShowsItsButtons) {
    const Frames opening = Open();
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].id, CGAskFactionAugurInfoPacket::kPacketID);
    struct Case {
        int taskState;
        bool draw, task, submit;
    };
    // States 0 and 3 offer the draw, 1 shows the task alone, and 2 and 4 add the submit button.
    // Going from 3 to 1 in this order also checks that the draw button is hidden again.
    const Case cases[] = {{0, true, false, false}, {3, true, false, false}, {1, false, true, false},
                          {2, false, true, true},  {4, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taskState);
        DeliverState({1, 2, kTask, 1, c.taskState, 0});
        EXPECT_EQ(Shows(Board()->m_augurBtn.Get()), c.draw);
        EXPECT_EQ(Shows(Board()->m_augurLB.Get()), c.draw);
        EXPECT_EQ(Shows(Board()->m_taskNode.Get()), c.task);
        EXPECT_EQ(Shows(Board()->m_submitBtn.Get()), c.submit);
        EXPECT_EQ(Shows(Board()->m_submitLB.Get()), c.submit);
    }
}

TEST_F(FactionAugurTest, TheCountsAndTheDailyReward) {
    Open(3);
    struct Case {
        int daily;
        bool enabled;
    };
    // The daily value only enables the button, which stays visible when it is 0. The reward text
    // is the same in both cases because it comes from the guild's level.
    for (const Case& c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.daily);
        DeliverState({2, 4, 0, 0, 0, c.daily});
        // The answer brings the 2, and the 4 of "Done 4/8", but neither of the limits after the
        // slash.
        EXPECT_EQ(Board()->m_countAllLB->Text(), "Draws 2/3");
        EXPECT_EQ(Board()->m_rewardDayLB->Text(), "Daily 14") << "5 x (3 - 1) + 4";
        EXPECT_EQ(Board()->m_countLB->Text(), "Done 4/8");
        EXPECT_EQ(Board()->m_rewardDayBtn->IsEnabled(), c.enabled);
        EXPECT_TRUE(Shows(Board()->m_rewardDayBtn.Get()));
    }
    EXPECT_EQ(Board()->m_titleLB->Text(), "Divination");
    EXPECT_EQ(Board()->m_refPriceLB->Text(), "10");
}

TEST_F(FactionAugurTest, TheTaskPanelFollowsItsRowByKey) {
    Open();
    // The progress 2 comes from the answer and the 5 from the task's row, which gives "2 of 5".
    DeliverState({0, 0, kTask, 2, 1, 0});
    EXPECT_EQ(Board()->m_nameLB->Text(), "Hunt");
    EXPECT_EQ(Board()->m_descLB->Text(), "Hunt wolves");
    EXPECT_EQ(Board()->m_rewaCountLB->Text(), "X 3");
    EXPECT_EQ(Board()->m_progLB->Text(), "2 of 5");
    EXPECT_EQ(Board()->m_iconSP->FrameName(), "potion.png");
    EXPECT_TRUE(Shows(Board()->m_iconSP.Get()));
    EXPECT_EQ(Board()->m_frameSP->FrameName(), "ZV_Public_HeroIcon_2.png");
    ASSERT_EQ(Board()->m_starNode->ChildCount(), 1u) << "one batch of stars";
    EXPECT_EQ(Board()->m_starNode->Children()[0]->ChildCount(), 2u);

    // A row keyed at or past the row count is never found: the panel keeps what it showed.
    DeliverState({0, 0, kTaskPastTheCount, 4, 1, 0});
    EXPECT_EQ(Board()->m_nameLB->Text(), "Hunt");
    EXPECT_EQ(Board()->m_progLB->Text(), "2 of 5");

    // A reward without its item row shows no picture.
    DeliverState({0, 0, kTaskWithoutItem, 0, 2, 0});
    EXPECT_EQ(Board()->m_nameLB->Text(), "Lost");
    EXPECT_FALSE(Shows(Board()->m_iconSP.Get()));
    EXPECT_EQ(Board()->m_frameSP->FrameName(), "ZV_Public_HeroIcon_4.png");
}

TEST_F(FactionAugurTest, TheButtonsSendTheirRequests) {
    Open();
    // State 2 shows the submit button and the daily value 1 enables the daily reward button.
    DeliverState({0, 0, kTask, 0, 2, 1});
    struct Case {
        const char* selector;
        int id;
        int value;
    };
    // Two packets serve four buttons: the draw and the refresh differ only in m_kind, the submit
    // and the daily reward only in m_reward.
    const Case cases[] = {{"onButtonAugur", CGFactionAugurPacket::kPacketID, 1},
                          {"onButtonRefresh", CGFactionAugurPacket::kPacketID, 2},
                          {"onButtonSubmit", CGTakeFactionAugurPacket::kPacketID, 1},
                          {"onButtonRewardDay", CGTakeFactionAugurPacket::kPacketID, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        // The sounds are cleared in each round so that Clicks() counts this press alone.
        ClearAudio();
        const Frames frames = PressAll(c.selector);
        ASSERT_EQ(frames.size(), 1u);
        ASSERT_EQ(frames[0].id, c.id);
        if (c.id == CGFactionAugurPacket::kPacketID) {
            EXPECT_EQ(nettest::OnlyPacket<CGFactionAugurPacket>(frames)->m_kind, c.value);
        } else {
            EXPECT_EQ(nettest::OnlyPacket<CGTakeFactionAugurPacket>(frames)->m_reward, c.value);
        }
        EXPECT_EQ(Clicks(), 1);
        EndWaiting();
    }
    // Closing sends nothing to the server; it only raises the close event.
    EXPECT_TRUE(PressAll("onButtonClose").empty());
    EXPECT_EQ(Pressed(), playertest::Ids{GAME_EVENT_FACTION_AUGUR_CLOSE});
}

TEST_F(FactionAugurTest, ThePaidDrawWaitsForItsAnswerOrARefusal) {
    Open();
    DeliverState({0, 0, 0, 0, 0, 0});
    struct Case {
        const char* frees;
        std::function<void()> answer;
    };
    // Either answer has to free the button, so both run through the same steps.
    const Case cases[] = {
        {"the draw's answer",
         [&] {
             // The answer to a draw carries the new task's id at index 1, here 7, and a 1 at index
             // 2.
             GCFactionAugurPacket drawn;
             drawn.m_values[1] = kTask;
             drawn.m_values[2] = 1;
             Answer(drawn);
         }},
        {"a refusal", [&] { GameResult(9999); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frees);
        ASSERT_EQ(PressAll("onButtonRefresh").size(), 1u);
        // The wait is ended first, so the refused press below is down to the board's own hold and
        // not to the wait.
        EndWaiting();
        EXPECT_TRUE(PressAll("onButtonRefresh").empty()) << "held until the answer";
        c.answer();
        // This press shows that the hold is gone, but it also starts a new one, which the state
        // answer below has to lift before the next case.
        ASSERT_EQ(PressAll("onButtonRefresh").size(), 1u);
        EndWaiting();
        DeliverState({0, 0, 0, 0, 0, 0});  // the board's own answer frees it again
    }
    // The free draw is never held.
    EXPECT_EQ(PressAll("onButtonAugur").size(), 1u);
    EndWaiting();
    EXPECT_EQ(PressAll("onButtonAugur").size(), 1u);
}

}  // namespace
