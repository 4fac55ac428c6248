// Connect attempts over real loopback TCP, each on its own thread: the hand-over of the outcome, the
// 3 s time-out on the frame clock, late outcomes of abandoned attempts, and releases while a thread runs.
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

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

// A loopback port that never answers a connect: a listener whose accept queue is full, so the
// kernel drops every further SYN and a connect hangs until its caller gives up.
class BlackHole {
public:
    BlackHole() {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            return;
        }
        m_port = ntohs(address.sin_port);
        // Fill the queue until a connect no longer completes.
        for (int i = 0; i < 16 && !m_ready; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            m_fillers.push_back(fd);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            pollfd watch{fd, POLLOUT, 0};
            m_ready = ::poll(&watch, 1, 300) == 0;
        }
    }
    ~BlackHole() {
        for (int fd : m_fillers) ::close(fd);
        if (m_listener >= 0) ::close(m_listener);
    }
    BlackHole(const BlackHole&) = delete;
    BlackHole& operator=(const BlackHole&) = delete;

    bool Ready() const { return m_ready; }
    int Port() const { return m_port; }

private:
    int m_listener = -1;
    int m_port = 0;
    bool m_ready = false;
    std::vector<int> m_fillers;
};

// Entries of a /proc/self folder: open descriptors, or threads.
int CountEntries(const char* folder) {
    int count = 0;
    if (DIR* dir = ::opendir(folder)) {
        while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return count;
}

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

TEST_F(NetworkConnectTest, AbandonedAttemptsOnAPeerThatNeverAnswersLeaveNothingBehindAfterTheTimeOut) {
    BlackHole hole;
    ASSERT_TRUE(hole.Ready()) << "could not make a port that never answers";
    // A thread started and joined first, so helper threads that a runtime starts with the first
    // thread of a process (a sanitizer's) are in the baseline.
    std::thread([] {}).join();
    const int descriptors = CountEntries("/proc/self/fd");
    const int threads = CountEntries("/proc/self/task");
    // Fast retries: each new attempt abandons the one before, the last is abandoned at its time-out.
    for (int i = 0; i < 3; ++i) Network().ConnectServer("127.0.0.1", hole.Port());
    EXPECT_EQ(State(), NetworkSystem::NET_CONNECTING);
    Tick(NetworkSystem::MAX_TIME_OUT);
    EXPECT_EQ(State(), NetworkSystem::NET_NOT_CONNECTED);

    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(nettest::WaitNoConnectAttempts(static_cast<int>(NetworkSystem::MAX_TIME_OUT) + 2000))
        << "an attempt outlived its time-out";
    EXPECT_LT(std::chrono::steady_clock::now() - started,
              std::chrono::milliseconds(NetworkSystem::MAX_TIME_OUT + 1500));
    // A thread is gone shortly after it has dropped its record.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (CountEntries("/proc/self/task") > threads && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_LE(CountEntries("/proc/self/task"), threads);
    EXPECT_LE(CountEntries("/proc/self/fd"), descriptors) << "an abandoned attempt's socket stayed open";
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
