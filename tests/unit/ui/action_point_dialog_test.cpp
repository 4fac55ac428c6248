// The action-point dialog's confirm over real loopback TCP: the purchase request reaches the test
// game server only while the player may still buy, and the dialog closes through its event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConnectedClient.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "ModalDialogView.h"
#include "ModalDialogViewUI.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "Service/CGBuyActionPointPacket.h"
#include "TestTables.h"
#include "UISystem.h"
#include "stage/Stage.h"

namespace {

// Fixture for driving the real dialog on a loaded main scene with a live connection. SetUp
// connects, reloads the resources so that the mutex table written here is read, enters the main
// scene and creates the own player, whose data the tests then change through m_player. Each test
// raises the dialog by its show event, taps a button through the screen driver, and counts the
// purchase requests among the frames that the server has received.
class ActionPointDialogTest : public nettest::ConnectedClientTest {
protected:
    void SetUp() override {
        ConnectedClientTest::SetUp();
        // The dialog's group 6 opens beside nothing else.
        m_tables.WriteTable("UIMutexTable.tab",
                            "group\tg0\tg1\tg2\tg3\tg4\tg5\tg6\tg7\tg8\tg9\n"
                            "INT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\n"
                            "6\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
        Game::GetSingleton()->ReInitialWithNewRes();
        ASSERT_EQ(Network().GetNetworkState(), 4) << "the reload keeps the connection";
        EventSystem::GetSingleton()->Tick(0);
        stage::Stage::Shared().Assets().SetPermissive(true);
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
        auto* self = static_cast<ObjectSelf*>(
            DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F)));
        m_player = self->GetPlayerData();
    }
    // Searches the registered controllers by dynamic type, so it finds the dialog's controller
    // whether or not its view is shown, and gives null when none is registered.
    ModalDialogViewUI* Controller() {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* dialog = dynamic_cast<ModalDialogViewUI*>(ui.get())) return dialog;
        return nullptr;
    }
    // Purchase requests the server has read.
    int Purchases() {
        // Counts over all frames the server holds, not just those since the last call, so callers
        // must compare with a running total.
        int count = 0;
        for (const nettest::ClientFrame& frame : ServerFrames()) {
            CGBuyActionPointPacket packet;
            if (nettest::TestGameServer::Decode(frame, packet)) ++count;
        }
        return count;
    }

    testenv::TestTables m_tables;
    stage::testing::ScreenDriver m_driver;
    PlayerData* m_player = nullptr;
};

TEST_F(ActionPointDialogTest, ConfirmBuysWhileThePlayerMayAndClosesThroughItsEvent) {
    struct Case {
        int points;
        int purchases;
        bool fullTip;
    };
    int sent = 0;
    // 99 points still allow a purchase, so one request is due and no tip. At 100 the request is
    // withheld and the tip event is pushed instead.
    for (const Case& c : {Case{99, 1, false}, Case{100, 0, true}}) {
        m_player->SetActionPoint(c.points);
        // The loading overlay a request raised would take the tap: as if the answer had come.
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_MODAL_DIALOG_SHOW, {"Buy?"});
        ModalDialogViewUI* controller = Controller();
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(controller->isShow(), 1);
        stage::Node* confirm = controller->getView()->FindByName("confirm");
        ASSERT_NE(confirm, nullptr);
        ASSERT_TRUE(m_driver.TapNode(confirm));
        // Must be taken between the tap and the next tick: the close event is still waiting here,
        // which is why the dialog still counts as shown below.
        const testenv::PushedEvents pushed;
        EXPECT_TRUE(pushed.Has(GAME_EVENT_MODAL_DIALOG_CLOSE)) << c.points;
        EXPECT_EQ(pushed.Has(GAME_EVENT_TIP_UPDATA), c.fullTip) << c.points;
        EXPECT_EQ(controller->isShow(), 1) << "open until its close event runs";
        // The total is 1 after the first case and stays 1 after the second, because Purchases()
        // still sees the first case's frame.
        sent += c.purchases;
        // With a request due, waiting for the frame count also runs the pending close event. With
        // none due there is no frame to wait for, so a single tick does that work.
        if (c.purchases > 0) {
            ASSERT_TRUE(CollectFrames(static_cast<std::size_t>(sent)));
        } else {
            Tick();
        }
        EXPECT_EQ(Purchases(), sent) << c.points;
        EXPECT_EQ(controller->isShow(), 0) << c.points;
        EXPECT_EQ(controller->getView(), nullptr);
    }
}

TEST_F(ActionPointDialogTest, CancelClosesWithoutBuying) {
    m_player->SetActionPoint(10);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_MODAL_DIALOG_SHOW, {"Buy?"});
    ModalDialogViewUI* controller = Controller();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->isShow(), 1);
    ASSERT_TRUE(m_driver.TapNode(controller->getView()->FindByName("cancel")));
    // Unlike confirm, cancel has closed the dialog by the time the tap returns, with no tick in
    // between.
    EXPECT_EQ(controller->isShow(), 0);
    // Gives a wrongly sent request the chance to go out before the count is read.
    Tick();
    EXPECT_EQ(Purchases(), 0);
}

}  // namespace
