// Connect attempts over real loopback TCP, each on its own thread: the hand-over of the outcome, the
// 3 s time-out on the frame clock, late outcomes of abandoned attempts, and releases while a thread runs.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "ConnectedClient.h"
#include "Game.h"
#include "GameLog.h"
#include "Login/CGAskEnterScenePacket.h"
#include "NetTestKit.h"
#include "NetworkSystem.h"
#include "SocketClient.h"
#include "SocketServer.h"
#include "system/Console.h"

namespace {

using nettest::ConnectGate;
using nettest::TestGameServer;

constexpr const char* kTimeOutConsoleLine =
    "NetworkSystem::_ProcessNetConnecting(nNowTime - m_nConnectStartTime >= MAX_TIME_OUT) isSuccess";

class NetworkConnectTest : public nettest::ConnectedClientTest {
protected:
    bool ConnectOnSetUp() const override { return false; }

    int State() { return Network().GetNetworkState(); }

    // Starts an attempt held inside its connect function.
    void StartHeld(ConnectGate& gate) {
        NetworkSystem::SetConnectFunction(gate.Function());
        Network().ConnectServer(Server().Host(), Server().Port());
        NetworkSystem::SetConnectFunction(nullptr);  // the attempt keeps its own copy
        ASSERT_TRUE(gate.WaitEntered());
        EXPECT_EQ(State(), NetworkSystem::NET_CONNECTING);
    }

    static bool WaitOutcome(NetworkSystem& network) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!network.HasConnectOutcome()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // A request through SendPacket reaches the server, whole.
    void ExpectRequestArrives() {
        Server().ClearFrames();
        CGAskEnterScenePacket request;
        request.m_value = 1;
        ASSERT_TRUE(Network().SendPacket(&request));
        ASSERT_TRUE(CollectFrames(1));
        EXPECT_EQ(ServerFrames()[0].Bytes(), TestGameServer::RawFrame(45, nettest::Le32(1)));
    }
};

TEST_F(NetworkConnectTest, AConnectReachesTheWorkingStateAndRequestsArrive) {
    ASSERT_TRUE(Connect());
    EXPECT_STREQ(Network().GetServerAddress(), "127.0.0.1");
    EXPECT_EQ(Network().GetServerPort(), Server().Port());
    SocketClient* socket = Network().GetClientSocket();
    ASSERT_TRUE(socket && socket->IsSocketValid());
    EXPECT_GE(socket->GetReceiveBufferSize(), NetworkSystem::kSocketBufferBytes)
        << "buffers set up before the outcome was published";
    ExpectRequestArrives();
}

TEST_F(NetworkConnectTest, AnOutcomeJustBeforeTheTimeOutIsTakenAndNoneAtTheTimeOutFails) {
    struct Case {
        const char* name;
        unsigned lastTickMs;  // frame clock of the deciding tick, counted from the connect
        bool published;       // the attempt's outcome was published before that tick
        int state;
    };
    const Case cases[] = {
        {"published at 2999 ms", 2999, true, NetworkSystem::NET_DATA_WORKING},
        {"nothing at 3000 ms", 3000, false, NetworkSystem::NET_NOT_CONNECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys::ConsoleCapture console;
        ConnectGate gate;
        StartHeld(gate);
        Tick(2000);
        Tick(c.lastTickMs - 2000 - 1);
        EXPECT_EQ(State(), NetworkSystem::NET_CONNECTING) << "still waiting 1 ms before";
        if (c.published) {
            gate.Open();
            ASSERT_TRUE(WaitOutcome(Network()));
        }
        Tick(1);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(console.Contains(kTimeOutConsoleLine), !c.published);
        if (!c.published) gate.Open(false);
        ASSERT_TRUE(nettest::WaitNoConnectAttempts());
        if (c.published) {
            ASSERT_TRUE(Server().Accept());
            ExpectRequestArrives();
        }
    }
}

TEST_F(NetworkConnectTest, ALateSuccessAfterTheTimeOutIsIgnoredItsSocketClosedAndANewAttemptConnects) {
    GameLog::shareGameLog()->InitLog(nullptr, nullptr, 0, 2);  // the time-out line is level 2
    ConnectGate gate;
    StartHeld(gate);
    Tick(NetworkSystem::MAX_TIME_OUT);
    EXPECT_EQ(State(), NetworkSystem::NET_NOT_CONNECTED);
    EXPECT_EQ(GameLogCount("Network connection timeout"), 1);
    EXPECT_FALSE(Network().GetClientSocket()->IsSocketValid());

    // The held attempt now connects for real: the server takes the connection and sees it closed by
    // the attempt, while the client stays as the time-out left it.
    gate.Open(true);
    ASSERT_TRUE(Server().Accept());
    EXPECT_TRUE(Server().WaitClientClosed()) << "the late socket is closed by its attempt";
    ASSERT_TRUE(nettest::WaitNoConnectAttempts());
    for (int i = 0; i < 3; ++i) Tick(22);
    EXPECT_EQ(State(), NetworkSystem::NET_NOT_CONNECTED);
    EXPECT_EQ(LogOffs(), 0);

    ASSERT_TRUE(Connect());
    EXPECT_EQ(Server().AcceptedCount(), 2);
    ExpectRequestArrives();
}

TEST_F(NetworkConnectTest, ALateFailureAfterTheTimeOutChangesNothing) {
    ConnectGate gate;
    StartHeld(gate);
    Tick(NetworkSystem::MAX_TIME_OUT + 500);
    EXPECT_EQ(State(), NetworkSystem::NET_NOT_CONNECTED);
    gate.Open(false);
    ASSERT_TRUE(nettest::WaitNoConnectAttempts());
    Tick(22);
    EXPECT_EQ(State(), NetworkSystem::NET_NOT_CONNECTED);
    ASSERT_TRUE(Connect());
}

TEST_F(NetworkConnectTest, ARefusedConnectFailsWithoutWaitingForTheTimeOut) {
    int closedPort = 0;
    {
        SocketServer listener;
        ASSERT_TRUE(listener.Create("127.0.0.1", 0));
        closedPort = listener.GetPort();
    }
    Network().ConnectServer("127.0.0.1", closedPort);
    ASSERT_TRUE(WaitOutcome(Network()));
    Tick(1);
    EXPECT_EQ(State(), NetworkSystem::NET_NOT_CONNECTED);
    EXPECT_FALSE(Network().GetClientSocket()->IsSocketValid()) << "the failed socket was closed";
    CGAskEnterScenePacket request;
    EXPECT_FALSE(Network().SendPacket(&request));
    EXPECT_EQ(LogOffs(), 0);
}

TEST_F(NetworkConnectTest, AReleaseWhileAnAttemptRunsLeavesTheThreadToItsOwnRecord) {
    struct Case {
        const char* name;
        void (*release)();
    };
    const Case cases[] = {
        {"network released", [] { NetworkSystem::GetSingleton()->Release(); }},
        {"log-off", [] { Game::GetSingleton()->logOffCallBack(); }},
        {"whole game released", [] { Game::GetSingleton()->Release(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Game::GetSingleton()->GetMainTick()) Game::GetSingleton()->Initial();
        if (!Network().IsInitialised()) {
            ASSERT_TRUE(Network().Initial());
        }
        ConnectGate gate;
        StartHeld(gate);
        c.release();
        gate.Open(true);
        ASSERT_TRUE(Server().Accept());
        EXPECT_TRUE(Server().WaitClientClosed());
        ASSERT_TRUE(nettest::WaitNoConnectAttempts());
    }
}

TEST_F(NetworkConnectTest, AReleaseAfterThePublishedOutcomeClosesTheUntakenSocket) {
    ConnectGate gate;
    StartHeld(gate);
    gate.Open(true);
    ASSERT_TRUE(WaitOutcome(Network()));
    Network().Release();
    ASSERT_TRUE(Server().Accept());
    EXPECT_TRUE(Server().WaitClientClosed());
    ASSERT_TRUE(nettest::WaitNoConnectAttempts());
}

TEST_F(NetworkConnectTest, ANewConnectAbandonsTheAttemptStillRunning) {
    ConnectGate gate;
    StartHeld(gate);
    ASSERT_TRUE(Connect()) << "the second attempt connects";
    gate.Open(true);
    ASSERT_TRUE(nettest::WaitNoConnectAttempts());
    Tick(22);
    EXPECT_EQ(State(), NetworkSystem::NET_DATA_WORKING);
    ExpectRequestArrives();
}

}  // namespace
