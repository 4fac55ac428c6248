// A tower challenge and a world boss attack played to their end over the test game server: the
// fight record turns the game to battle, the battle screen replays it, the result screen leaves
// (a tap on the tower's, by itself on the boss's) and the game comes back to the screen that asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BattleData.h"
#include "Fight/GCFightInfoPacket.h"
#include "FightRecordBuilder.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "PushedEvents.h"
#include "SceneManger.h"
#include "StairPrizeData.h"
#include "StairRetEnterData.h"
#include "Tower/CGStairAskPacket.h"
#include "WorldBoss/CGWorldBossAskPacket.h"
#include "WorldBoss/GCWorldBossAskEnterRetEnter.h"
#include "WorldBoss/GCWorldBossAttactPrize.h"
#include "WorldBossData.h"
#include "arena/ConvoyUIView.h"
#include "arena/LostTowerUIView.h"
#include "battle/BattleFieldUI.h"
#include "battle/FightResultUI.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace {

// Holds the one fight both tests replay and the helpers that play the server's part. A test asks
// for the fight through its screen, hands the client the record with AnswerWithTheFight, then
// steps frames with RunUntil until the result screen stands.
class ArenaFightReturnTest : public itemtest::ItemScreenTest {
protected:
    // One attack of 10 by the own fighter and the win flag are enough for a fight with a winner.
    // The record is built here because it writes its own rows into m_tables, beside those the
    // screens need.
    void AddRows() override {
        const X_GUID own = m_record.AddFighter(true, 0);
        const X_GUID foe = m_record.AddFighter(false, 0);
        m_record.AddRound();
        m_record.AddAttack(own, foe).hitDamage = 10;
        m_record.SetWin(true);
        m_record.WriteTables(m_tables);
        m_tables.Define(64, {"WorldBoss.tab", 7, {}, {6}, {}});
        m_tables.Row(64, {{0, "1"}, {3, "930"}, {4, "1000"}, {6, "Duke"}});
    }
    void SetUp() override {
        itemtest::ItemScreenTest::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this check the
        // lines below would run on a stage that was not set up.
        if (HasFatalFailure()) return;
        stage::Stage& stage = stage::Stage::Shared();
        stage.Skeletons().Define("kaishizhandou", {{"go", 60, false}});
        for (const char* font : {"n_green.fnt", "n_red.fnt", "n_largeYellow.fnt", "n_blue.fnt"})
            stage.Assets().AddFont(font, stage::Size{10, 14});
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/battle/", true);
        // The answer is the top of the range 0 to bound - 1 (9 for a bound of 10), so the replay
        // takes the same course on each run. The source is static and would outlive the test,
        // hence the reset in TearDown.
        BattleFieldUIView::setRandomSource([](int bound) { return bound - 1; });
        Pool().getWorldBossData()->init();
        Pool().bossKind = 1;
    }
    void TearDown() override {
        BattleFieldUIView::setRandomSource(nullptr);
        // The scheduler belongs to the shared stage, so a speed left over from the battle would
        // carry into the next test.
        stage::Stage::Shared().GetScheduler().SetTimeScale(1.0f);
        itemtest::ItemScreenTest::TearDown();
    }

    // The server's answer to a fight request: the record.
    void AnswerWithTheFight() {
        auto packet = std::make_unique<GCFightInfoPacket>();
        packet->m_fightInfo = *m_record.Build();
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*packet)));
        Tick();
    }
    // Frames of the game, 1/60 s each, until `done` or `seconds` of stage time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The count is cut to whole frames: 0.1 s gives 6 and 5.2 s gives 312. A condition that
        // already holds costs no frame, and a `done` that always says false turns this into a
        // plain wait.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            m_driver.Step();
            Tick(16);
        }
        // Asked once more, since the last frame of the loop may be the one that brought it about.
        return done();
    }
    FightResultUIView* Result() const { return ViewOf<FightResultUIView, FightResultUI>(); }
    void EnterTheBoss() {
        auto enter = std::make_unique<GCWorldBossAskEnterRetEnter>();
        enter->m_endTime = 600;
        enter->m_currentHp = 800;
        enter->m_totalHp = 1000;
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*enter)));
        Tick();
        Settle();
    }

    fightkit::RecordBuilder m_record;
};

TEST_F(ArenaFightReturnTest, ATowerChallengeComesBackOnTheFloorPage) {
    StairRetEnterData& floor = *Pool().getStairRetEnterData();
    floor.m_floor = 4;
    floor.m_attemptsLeft = 3;
    floor.m_difficulty = 2;
    Push(GAME_EVENT_LOSTTOWER_SHOW);
    LostTowerUIView* tower = ViewOf<LostTowerUIView, LostTowerUI>();
    ASSERT_NE(tower, nullptr);
    tower->onButtonStart(nullptr);
    auto challenge = nettest::OnlyPacket<CGStairAskPacket>(FramesOf([&] { tower->m_challenge[0]->Activate(); }));
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->m_kind, 3);
    Pool().getStairPrizeData()->m_winFlag = 1;  // as the fight's prize answer leaves it

    AnswerWithTheFight();
    ASSERT_TRUE(RunUntil([&] { return Result() != nullptr; }, 60.0)) << "the replay ends on the result screen";
    EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_BATTLE);
    EXPECT_EQ((ViewOf<LostTowerUIView, LostTowerUI>()), nullptr) << "the tower left with the main scene";
    stage::MenuButton* sure = nullptr;
    // The button is told from the others on the result screen by the name of its handler.
    for (stage::MenuButton* button : itemtest::NodesUnder<stage::MenuButton>(Result()))
        if (button->SelectorName() == "onButtonSurewin") sure = button;
    ASSERT_NE(sure, nullptr);
    sure->Activate();
    // Read before the next Tick, while the events pushed by the tap still wait in the queue.
    const testenv::PushedEvents pushed;
    EXPECT_TRUE(pushed.Has(GAME_EVENT_LOSTTOWER_SHOW));
    EXPECT_TRUE(pushed.Has(GAME_EVENT_LOSTTOWER_GOTO));
    ASSERT_TRUE(RunUntil([&] { return ViewOf<LostTowerUIView, LostTowerUI>() != nullptr; }, 2.0));
    // Six more frames let the queued move to the floor page take effect. The view is then looked
    // up afresh, because the pointer from the start of the test belonged to the screen that left
    // with the main scene.
    RunUntil([] { return false; }, 0.1);
    tower = ViewOf<LostTowerUIView, LostTowerUI>();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_MAIN);
    EXPECT_TRUE(tower->m_secondNode->IsVisible()) << "the floor page, not the main page";
    EXPECT_FALSE(tower->m_firstNode->IsVisible());
}

TEST_F(ArenaFightReturnTest, ABossAttackLeavesTheResultByItselfAndEntersAgain) {
    EnterTheBoss();
    ConvoyUIView* boss = ViewOf<ConvoyUIView, ConvoyUI>();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->fighting());
    auto attack = nettest::OnlyPacket<CGWorldBossAskPacket>(FramesOf([&] { boss->m_fightBtn->Activate(); }));
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->m_askType, CGWorldBossAskPacket::ASK_ATTACK);
    // The prize is delivered and ticked ahead of the record, so the client has it before the
    // battle starts.
    GCWorldBossAttactPrize prize;
    prize.m_damage = 10;
    prize.m_gold = 5;
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(prize)));
    Tick();

    AnswerWithTheFight();
    ASSERT_TRUE(RunUntil([&] { return Result() != nullptr; }, 60.0)) << "the replay ends on the result screen";
    EXPECT_EQ((ViewOf<ConvoyUIView, ConvoyUI>()), nullptr) << "the attack took the boss screen away";
    // Nobody taps: the result leaves after five seconds and asks to enter the boss again.
    const auto frames = FramesOf([&] { RunUntil([] { return false; }, 5.2); });
    std::unique_ptr<CGWorldBossAskPacket> enter;
    // Other requests may go out in the same stretch, so a frame that does not decode as this
    // packet, or asks for something else, is passed over.
    for (const nettest::ClientFrame& frame : frames) {
        auto ask = std::make_unique<CGWorldBossAskPacket>();
        if (nettest::TestGameServer::Decode(frame, *ask) && ask->m_askType == CGWorldBossAskPacket::ASK_ENTER)
            enter = std::move(ask);
    }
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->m_first, 1);
    EXPECT_EQ(enter->m_second, -1);
    EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_MAIN);

    // No handler is registered to answer the request, so the test delivers the entry answer
    // itself.
    EnterTheBoss();
    boss = ViewOf<ConvoyUIView, ConvoyUI>();
    ASSERT_NE(boss, nullptr) << "the entry answer shows the boss screen again";
    EXPECT_TRUE(boss->fighting());
}

}  // namespace
