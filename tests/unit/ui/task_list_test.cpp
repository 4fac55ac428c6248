// The task list over the test game server: the tabs with and without a guild, the rows of both
// lists, the claim, the jump table with its side effects, level gates and click sounds, the gain
// tip, and the panel sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tower/CGStairAskPacket.h"
#include "DataPool.h"
#include "GuildScreenFixture.h"
#include "ModelTables.h"
#include "NewGoodsData.h"
#include "Service/CGGetAchievementAwardPacket.h"
#include "Service/GCRetAchievementPacket.h"
#include "shop/taskInfoUIView.h"
#include "stage/TextLabel.h"

namespace {

using guildtest::Guild;
using nettest::Frames;

constexpr int kAchieveTable = 28;
constexpr int kAchieveGroupTable = 34;
constexpr int kNewSystemTable = 44;
// Table 44 by line: adventure, world boss 1, ranking, tower, (unused), world boss 2.
constexpr int kGateLevels[] = {20, 30, 25, 35, 1, 40};
// Achievements: id, jump code (also the group tag), target, gold, extra value.
constexpr int kDailyDone = 101, kDailyOpen = 102, kGuildTask = 401;

// Table 34 sorts the tasks into the two tabs by their jump code: codes 1 and 12 land in the daily
// list, code 16 in the guild list. A new task row needs a code named there to appear in a tab.
class TaskInfoListTest : public guildtest::GuildScreenTest {
protected:
    // The tables are filled before the base fixture sets up, so the rows are in place for whatever
    // it loads. The tab is a static member that outlives the view, so it is put back here and
    // again in TearDown; a test that ends on the guild tab would otherwise change the start of the
    // next.
    void SetUp() override {
        // The number after the file name is the count of columns, here 0 to 27, and the list {1,
        // 2, 13} names those that hold text. A row that writes a further column needs both
        // adjusted.
        m_tables.Define(kAchieveTable, {"Achieve.tab", 28, {}, {1, 2, 13}, {}});
        m_tables.Define(kAchieveGroupTable, {"AchieveGroup.tab", 5, {}, {4}, {}});
        m_tables.Define(kNewSystemTable, {"NewSystem.tab", 2, {}, {}, {}});
        // The extra values cover the three cases of the reward label: 3 is shown, while 0 and -1
        // are not above 0.
        const struct {
            int id, code, target, gold, extra;
            const char* name;
        } rows[] = {{kDailyDone, 1, 5, 50, 3, "Fight"}, {kDailyOpen, 12, 10, 20, 0, "Boss"},
                    {kGuildTask, 16, 2, 70, -1, "Help"}};
        for (const auto& r : rows)
            m_tables.Row(kAchieveTable, {{0, std::to_string(r.id)},
                                         {1, r.name},
                                         {2, "task.png"},
                                         {3, std::to_string(r.code)},
                                         {7, std::to_string(r.target)},
                                         {9, std::to_string(r.gold)},
                                         {13, std::string(r.name) + " today"},
                                         {27, std::to_string(r.extra)}});
        // Daily tasks carry the tags 1 and 12, guild tasks 16.
        m_tables.Row(kAchieveGroupTable, {{0, "1"}, {4, "1|12"}});
        m_tables.Row(kAchieveGroupTable, {{0, "4"}, {4, "16"}});
        // Ids start at 1 while kGateLevels starts at 0, so the level 20 at index 0 belongs to id
        // 1.
        for (int line = 0; line < 6; ++line)
            m_tables.Row(kNewSystemTable, {{0, std::to_string(line + 1)}, {1, std::to_string(kGateLevels[line])}});
        GuildScreenTest::SetUp();
        taskInfoUIView::CURRENT_LAYER_TYPE = taskInfoUIView::kDailyTab;
    }
    void TearDown() override {
        taskInfoUIView::CURRENT_LAYER_TYPE = taskInfoUIView::kDailyTab;
        GuildScreenTest::TearDown();
    }
    // The texts with %d are formats: "From level %d" with the gate 20 gives the "From level 20"
    // that the jump cases compare.
    playertest::Texts UiTexts() const override {
        playertest::Texts texts = guildtest::GuildUiTexts();
        const playertest::Texts own = {{17006, "Daily"},      {24084, "Guild"},       {10709, "Reward"},
                                       {17005, "%d gold"},    {24094, "+%d"},         {15006, "Go"},
                                       {15007, "Claim"},      {10018, "From level %d"}, {13733, "Gained %d"}};
        texts.insert(texts.end(), own.begin(), own.end());
        return texts;
    }

    // The view is looked up anew on every call, since it can be closed and opened again within one
    // test and a kept pointer would then be stale.
    taskInfoUIView* List() const { return ViewOf<taskInfoUIView, taskInfoUI>(); }
    // Each pair is a task id and its state; state 1 leads to the "Claim" button and state 0 to
    // "Go". The progress is 2 for every task, which gives "2/5" and "2/10" against the two daily
    // targets. The list must not be longer than m_states.
    void DeliverTasks(const std::vector<std::pair<int, int>>& idStates) {
        auto packet = std::make_unique<GCRetAchievementPacket>();
        packet->m_count = static_cast<std::int32_t>(idStates.size());
        for (std::size_t i = 0; i < idStates.size(); ++i) {
            packet->m_states[i].m_id = idStates[i].first;
            packet->m_states[i].m_state = idStates[i].second;
            packet->m_states[i].m_progress = 2;
        }
        Answer(*packet);
    }
    // The task states arrive before the show event, so the first build of the list already has its
    // rows. The assertion leaves this helper and not the calling test.
    void Open() {
        DeliverTasks({{kDailyDone, 1}, {kDailyOpen, 0}, {kGuildTask, 0}});
        Push(GAME_EVENT_TASKINFO_SHOW);
        m_driver.Step();
        ASSERT_NE(List(), nullptr);
    }
    // A row without the cell or the label yields "-" instead of being skipped, so positions in the
    // result match the row numbers. The extra column reads {"+30", "-"} for that reason. Without a
    // table the result is empty.
    std::vector<std::string> Column(const std::string& name) {
        std::vector<std::string> texts;
        stage::TablePane* table = List()->table();
        for (std::size_t i = 0; table && i < List()->numberOfCellsInTableView(table); ++i) {
            stage::TableCell* cell = table->CellAtIndex(i);
            auto* label = cell ? dynamic_cast<stage::TextLabel*>(cell->FindByName(name)) : nullptr;
            texts.push_back(label ? label->Text() : "-");
        }
        return texts;
    }
    // The view and its table must exist here. A missing cell or a node of another type gives null.
    stage::MenuButton* RowButton(std::size_t row) {
        stage::TableCell* cell = List()->table()->CellAtIndex(row);
        return cell ? dynamic_cast<stage::MenuButton*>(cell->FindByName("taskButton")) : nullptr;
    }
    // A null node counts as not shown, so a check for hidden holds whether the view hides the node
    // or never made it.
    static bool Shows(const stage::Node* node) { return node && stage::testing::ScreenDriver::VisibleInTree(node); }
    // The tips pushed and not yet run.
    static std::vector<std::string> QueuedTips() {
        std::vector<std::string> tips;
        // Tip events without arguments are passed over, since the text is read from the first
        // argument.
        for (const testenv::PushedEvent& event : testenv::PushedEvents().All())
            if (event.id == GAME_EVENT_TIP_UPDATA && !event.args.empty()) tips.push_back(event.args[0]);
        return tips;
    }
};

TEST_F(TaskInfoListTest, TheGuildTabNeedsAGuild) {
    Open();
    EXPECT_FALSE(Shows(List()->mFactionBtn.Get()));
    EXPECT_FALSE(Shows(List()->titTxtFaction.Get()));
    EXPECT_FALSE(List()->mDailyBtn->IsEnabled()) << "the shown tab";
    EXPECT_EQ(List()->titTxt->Text(), "Daily");
    EXPECT_EQ(Column("taskName"), (std::vector<std::string>{"Fight", "Boss"}));

    // A refresh shows the guild tab again; the caption comes back with the next opening.
    JoinGuild(Guild(5, "Oak"), FactionPoolData::kStateMember);
    // Joining the guild leaves the open list as it was built; this event is what makes it look at
    // the membership again.
    Push(GAME_EVENT_TASKINFO_UPDATA);
    EXPECT_TRUE(Shows(List()->mFactionBtn.Get()));
    Push(GAME_EVENT_TASKINFO_SHOW);
    EXPECT_TRUE(Shows(List()->mFactionBtn.Get()));
    EXPECT_TRUE(Shows(List()->titTxtFaction.Get()));
    EXPECT_EQ(List()->titTxtFaction->Text(), "Guild");
    Press("onButtonFaction");
    EXPECT_EQ(taskInfoUIView::CURRENT_LAYER_TYPE, taskInfoUIView::kGuildTab);
    EXPECT_FALSE(List()->mFactionBtn->IsEnabled());
    EXPECT_TRUE(List()->mDailyBtn->IsEnabled());
    // Of the three delivered tasks, only 401 has a code listed under the guild tag 16.
    EXPECT_EQ(Column("taskName"), std::vector<std::string>{"Help"});

    // Leaving the guild on the guild tab: the next refresh shows the daily tab.
    Guilds().Release();
    // The static tab still says guild at this point. The refresh has to correct it, or the list
    // would stay on a tab whose button is hidden.
    Push(GAME_EVENT_TASKINFO_UPDATA);
    EXPECT_EQ(taskInfoUIView::CURRENT_LAYER_TYPE, taskInfoUIView::kDailyTab);
    EXPECT_FALSE(Shows(List()->mFactionBtn.Get()));
    EXPECT_EQ(Column("taskName"), (std::vector<std::string>{"Fight", "Boss"}));
}

TEST_F(TaskInfoListTest, RowsShowTheirTaskAndTheRightButton) {
    Open();
    EXPECT_EQ(Column("gold"), (std::vector<std::string>{"50 gold", "20 gold"}));
    // The extra reward only above 0, as ten times the value.
    EXPECT_EQ(Column("extra"), (std::vector<std::string>{"+30", "-"}));
    // The first number is the delivered progress, the second the target from column 7.
    EXPECT_EQ(Column("progress"), (std::vector<std::string>{"2/5", "2/10"}));
    EXPECT_EQ(Column("description"), (std::vector<std::string>{"Fight today", "Boss today"}));
    EXPECT_EQ(Column("taskCaption"), (std::vector<std::string>{"Claim", "Go"}));
    // The tag holds the jump code and not the task id, so the id needed for a claim cannot be read
    // from the tag.
    EXPECT_EQ(RowButton(0)->Tag(), 1) << "the jump code";
    EXPECT_EQ(RowButton(1)->Tag(), 12);

    // A done task claims with 2 and jumps nowhere.
    ClearAudio();
    // Row 0 has code 1, which opens a screen when the task is unfinished. Being done, it sends the
    // claim and pushes no event at all.
    auto claim = nettest::OnlyPacket<CGGetAchievementAwardPacket>(PressWith([&] { RowButton(0)->Activate(); }));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->m_first, kDailyDone);
    EXPECT_EQ(claim->m_second, 2);
    EXPECT_EQ(Pressed(), playertest::Ids{});
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(TaskInfoListTest, TheJumpTableSetsGatesAndSounds) {
    Open();
    // events leaves out the tip event, whose text is compared through tips. towerAsks counts the
    // tower requests sent and stays 0 unless a case names it.
    struct Case {
        int code;
        int level;
        std::vector<int> events;
        std::vector<std::string> tips;
        int clicks;
        int towerAsks = 0;
    };
    // The gated cases sit one level below their gate: 19 under 20, 34 under 35, 39 under 40, 24
    // under 25. Code 132 is tried on both sides and shows that the gate level itself passes: 50
    // opens, 49 tips. Codes 0, 21 and 299 have no target and just click.
    const Case cases[] = {
        {1, 60, {GAME_EVENT_LEVESCENE_SHOW}, {}, 1},
        {303, 60, {GAME_EVENT_ADVENTURE_SHOW}, {}, 1},
        {303, 19, {}, {"From level 20"}, 1},
        {20, 60, {GAME_EVENT_HEROTEAMLIST_SHOW}, {}, 1},
        {307, 60, {GAME_EVENT_EQUIP_LIST_SHOW}, {}, 1},
        {14, 60, {GAME_EVENT_GOODFRIEND_SHOW}, {}, 1},
        {300, 60, {GAME_EVENT_NIUDAN_SHOW}, {}, 1},
        {11, 60, {GAME_EVENT_LOSTTOWER_SHOW}, {}, 1, 1},
        // Below the tower's level the tower is not asked for: its answer would open it.
        {11, 34, {}, {"From level 35"}, 1},
        {309, 60, {GAME_EVENT_CONVOY_SHOW}, {}, 1},
        {13, 39, {}, {"From level 40"}, 1},
        {15, 24, {}, {"From level 25"}, 1},
        {16, 1, {GAME_EVENT_NEWACTIVITY_SHOW}, {}, 1},
        {17, 1, {GAME_EVENT_CHATMESSAGE_SHOW}, {}, 1},
        {313, 1, {GAME_EVENT_COMPOSE_SHOW}, {}, 1},
        {132, 50, {GAME_EVENT_RUNE_SHOW}, {}, 1},
        // The rune's own gate tips without a sound.
        {132, 49, {}, {"From level 50"}, 0},
        {0, 60, {}, {}, 1},
        {21, 60, {}, {}, 1},
        {299, 60, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " level " + std::to_string(c.level));
        // The target screens open for real: each case starts from the list alone again.
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
        Push(GAME_EVENT_TASKINFO_SHOW);
        ASSERT_NE(List(), nullptr);
        // The level changes after the list has opened, so the gate must be judged at the press and
        // not when the rows are built.
        Player().SetLevel(static_cast<std::int16_t>(c.level));
        ClearAudio();
        int clicks = 0;
        const Frames frames = PressWith([&] {
            // The callback is called directly because most of these codes have no row in the list.
            // The task id passed is an unfinished one, so the press jumps rather than claims.
            List()->onButtonItemOKCallback(kDailyOpen, c.code);
            // The clicks are read inside the press, before the pushed events can open a screen
            // that adds sounds of its own.
            clicks = Clicks();
        });
        std::vector<int> events;
        for (int id : Pressed())
            if (id != GAME_EVENT_TIP_UPDATA) events.push_back(id);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(clicks, c.clicks);
        int towerAsks = 0;
        // The comparison adds 1 for a frame with the tower packet's id and 0 for others.
        for (const auto& frame : frames) towerAsks += frame.id == CGStairAskPacket::kPacketID;
        EXPECT_EQ(towerAsks, c.towerAsks);
        EndWaiting();
    }
}

TEST_F(TaskInfoListTest, SideEffectsComeBeforeTheGate) {
    Open();
    DataPool& pool = Pool();
    // The kind starts at 2, so the change to 1 by the blocked press is visible. Level 29 is one
    // short of the gate.
    pool.bossKind = 2;
    Player().SetLevel(29);
    const Frames blocked = PressWith([&] { RowButton(1)->Activate(); });  // code 12, gated by line 1 (30)
    EXPECT_TRUE(blocked.empty());
    EXPECT_EQ(pool.bossKind, 1);
    EXPECT_EQ(Pressed(), playertest::Ids{GAME_EVENT_TIP_UPDATA}) << "the tip, not the boss";
    // Code 310 sets the other kind, so the start value is turned round to make that write visible
    // too.
    pool.bossKind = 1;
    PressWith([&] { List()->onButtonItemOKCallback(0, 310); });
    EXPECT_EQ(pool.bossKind, 2) << "code 310 below its level still sets the kind";
    // A start value other than 0 is needed to see that code 4 resets the list type.
    pool.equipListType = 5;
    PressWith([&] { List()->onButtonItemOKCallback(0, 4); });
    EXPECT_EQ(pool.equipListType, 0);
}

// The tip takes the second argument of the last addition: 9, not the first award's 4, their sum 13
// or the third argument 7. Different numbers in the two calls keep these apart.
TEST_F(TaskInfoListTest, TheGainTipNamesTheLastAwardAndEmptiesTheSummary) {
    Open();
    NewGoodsData& gains = *Pool().getNewGoodsData();
    gains.addUseItem(12011001, 4, 3, 0);
    gains.addUseItem(12011002, 9, 7, 0);
    Push(GAME_EVENT_ITEM_BOX_TIP);
    EXPECT_EQ(QueuedTips(), std::vector<std::string>{"Gained 9"});
    EXPECT_EQ(gains.getCount(), 0);
    // Running the queue clears the first tip, so the next check sees just the one for the empty
    // summary.
    Run();
    // An empty summary tips 0.
    Push(GAME_EVENT_ITEM_BOX_TIP);
    EXPECT_EQ(QueuedTips(), std::vector<std::string>{"Gained 0"});
}

TEST_F(TaskInfoListTest, ThePanelSoundWaitsASecond) {
    ClearAudio();
    Open();
    EXPECT_EQ(AudioCalls(taskInfoUIView::kPanelSound), 0);
    // Opening has already run one frame without a sound. The extra 0.05 carries the clock clearly
    // past the full second.
    m_driver.RunFor(1.05f);
    EXPECT_EQ(AudioCalls(taskInfoUIView::kPanelSound), 1);
    Press("onButtonClose");
    // The order matters: the list's close is pushed ahead of the main page.
    EXPECT_EQ(Pressed(), (playertest::Ids{GAME_EVENT_TASKINFO_CLOSE, GAME_EVENT_MAINPAGE_SHOW}));
}

}  // namespace
