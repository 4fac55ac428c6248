// A fight record written by the test game server over loopback while the main scene runs: the game
// turns to battle and the battle screen builds the field one frame later.
#include <gtest/gtest.h>

#include <memory>

#include "BattleData.h"
#include "ConnectedClient.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Fight/GCFightInfoPacket.h"
#include "FightRecordBuilder.h"
#include "Game.h"
#include "MainGame.h"
#include "PushedEvents.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "TestTables.h"
#include "UISystem.h"
#include "battle/BattleFieldUI.h"
#include "battle/FightHero.h"
#include "stage/Stage.h"

namespace {

// Runs a fight's whole path from a server frame to the battle screen. SetUp brings the connected
// client into the main scene with a UI table and the start armature in place. The test then builds
// a record and delivers it as a packet frame, and a Tick turns the game to battle with a view that
// is still empty. The next driver step enters the battle scene and fills that same view, whose
// places, order and health are then checked.
class BattleOverLoopbackTest : public nettest::ConnectedClientTest {
protected:
    void SetUp() override {
        ConnectedClientTest::SetUp();
        m_tables.WriteTable("UIMutexTable.tab",
                            "group\tg0\tg1\tg2\tg3\tg4\tg5\tg6\tg7\tg8\tg9\n"
                            "INT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\n"
                            "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                            "9\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
        Game::GetSingleton()->ReInitialWithNewRes();
        // A fatal failure in SetUp keeps the test body from running, so the body can rely on the
        // connection having outlasted the re-initialisation.
        ASSERT_EQ(Network().GetNetworkState(), 4);
        EventSystem::GetSingleton()->Tick(0);
        stage::Stage::Shared().Assets().SetPermissive(true);
        stage::Stage::Shared().Skeletons().Define("kaishizhandou", {{"go", 60, false}});
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
    }
    // Gives null when no BattleFieldUI is open or its view has another type; the first
    // BattleFieldUI in the list decides.
    BattleFieldUIView* View() const {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* battle = dynamic_cast<BattleFieldUI*>(ui.get()))
                return dynamic_cast<BattleFieldUIView*>(battle->getView());
        return nullptr;
    }

    testenv::TestTables m_tables;
    stage::testing::ScreenDriver m_driver;
};

TEST_F(BattleOverLoopbackTest, ARecordTurnsTheGameToBattleAndBuildsTheField) {
    fightkit::RecordBuilder b;
    const X_GUID a = b.AddFighter(true, 2);
    b.AddFighter(false, 0);
    const X_GUID d = b.AddFighter(false, 4);
    b.AddRound();
    b.AddAttack(a, d).hitDamage = 10;
    auto packet = std::make_unique<GCFightInfoPacket>();
    packet->m_fightInfo = *b.Build();
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*packet)));
    Tick();
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), 5);
    BattleFieldUIView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->fighters(true).empty());  // the field waits for the battle scene

    m_driver.Step();
    EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_BATTLE);
    // The scene change must fill the view opened earlier, not replace it, or the pointer kept from
    // before the step would be stale.
    ASSERT_EQ(View(), view);
    ASSERT_EQ(view->fighters(true).size(), 1u);
    ASSERT_EQ(view->fighters(false).size(), 2u);
    EXPECT_FLOAT_EQ(view->fighters(true)[0]->Position().x, 0.8f * 640);
    EXPECT_FLOAT_EQ(view->fighters(true)[0]->Position().y, 0.32f * 960);
    EXPECT_FLOAT_EQ(view->fighters(false)[1]->Position().x, 0.5f * 640);
    EXPECT_FLOAT_EQ(view->fighters(false)[1]->Position().y, 0.82f * 960);
    EXPECT_EQ(view->fighters(false)[0]->LocalZ(), 2);
    EXPECT_EQ(view->fighters(false)[1]->LocalZ(), 1);
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_DYNAMIC_LOAD_CLOSE));

    // No HP changes while the start animation plays (1.0 s after 0.5 + 0.2 n s).
    for (int i = 0; i < 75; ++i) {
        m_driver.Step();
        Tick(22);
    }
    // With one fighter against two, n is 2, so the start armature runs from 0.9 s to 1.9 s and the
    // hit of 10 on the second defender must still be outstanding.
    EXPECT_FALSE(view->isStarted());
    EXPECT_EQ(view->hp(false)[1], 1000);
}

}  // namespace
