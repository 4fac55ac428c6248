// The connected-client fixture and the connect gate.
#include "ConnectedClient.h"

#include <poll.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "Game.h"
#include "GameLog.h"
#include "PacketExecute.h"
#include "SocketClient.h"
#include "SocketStream.h"

namespace nettest {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Milliseconds left, never below zero: the result goes to poll, where a negative timeout would
// mean waiting forever. The cast drops fractions, so 0.4 ms left already counts as 0 and ends the
// callers' loops.
int MillisLeft(SteadyClock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

constexpr const char* kLogBase = "net";
// Passed to GameLog::Initial and used again as the loop bound in GameLogCount, so that every file
// set up there is also searched.
constexpr int kLogFiles = 2;

}  // namespace

ConnectGate::ConnectGate() : m_state(std::make_shared<State>()) {}

// The returned function holds its own reference to the state, so a thread still waiting inside it
// is not left with a dead mutex when the ConnectGate goes away.
NetworkSystem::ConnectFunction ConnectGate::Function() const {
    std::shared_ptr<State> state = m_state;
    return [state](SocketClient& socket) {
        bool connect = false;
        {
            std::unique_lock<std::mutex> lock(state->mutex);
            // One condition variable serves both directions: this wakes WaitEntered, and Open
            // wakes the wait below. That is why both sides use notify_all and test their own flag.
            state->entered = true;
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->open; });
            connect = state->connect;
        }
        // Runs after the lock is dropped, so a slow connect holds up neither Open nor another
        // attempt. With `connect` false the socket is not touched.
        return connect && socket.Connect();
    };
}

// `entered` is not reset, so once a first attempt has come in, later calls return true at once.
bool ConnectGate::WaitEntered(int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_state->entered; });
}

// Nothing closes the gate again: attempts that start after this call pass straight through with
// the same `connect` choice.
void ConnectGate::Open(bool connect) {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->open = true;
    m_state->connect = connect;
    m_state->changed.notify_all();
}

// The count is tested before the deadline, so a timeout of 0 still succeeds when no attempt is
// alive.
bool WaitNoConnectAttempts(int timeoutMs) {
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    while (NetworkSystem::LiveConnectAttempts() > 0) {
        if (MillisLeft(deadline) == 0) return false;
        std::this_thread::yield();
    }
    return true;
}

// The clock, the step observer and the packet dispatch are installed before Initial, so the root
// object starts with them in place.
void ConnectedClientTest::SetUp() {
    CleanTest::SetUp();
    m_clock = std::make_unique<sys::ManualClock>(1000);
    Game::SetStepObserver([this](const char* step) {
        // The observer is told the name of each step; the one named EnterBackground is what counts
        // as a log-off.
        if (std::strcmp(step, "EnterBackground") != 0) return;
        ++m_logOffs;
        if (m_onLogOff) m_onLogOff();
    });
    NetworkSystem::SetPacketDispatch([this](short id, Packet* packet) {
        // Recorded before the hook and the handler run, while id and size are still those of this
        // packet. A hook therefore finds its own packet as the last entry of Handled().
        m_handled.push_back(HandledPacket{id, packet->GetSize(), packet});
        if (m_onHandled) m_onHandled(id, packet);
        return PacketExecute::ExecutePacket(id, packet);
    });
    Game::GetSingleton()->Initial();
    // Level-0 lines go to the test's own folder, where GameLogCount reads them.
    GameLog::Initial(kLogBase, (m_dir.Path() + "/").c_str(), 0, kLogFiles);
    ASSERT_TRUE(m_server.Listening());
    if (ConnectOnSetUp()) {
        ASSERT_TRUE(Connect());
    }
}

void ConnectedClientTest::TearDown() {
    Game::GetSingleton()->Release();
    // The dispatch lambda captures this fixture, so it must be gone before the fixture is
    // destroyed.
    NetworkSystem::SetPacketDispatch(nullptr);
    NetworkSystem::SetConnectFunction(nullptr);
    // An attempt held by a ConnectGate has no timeout of its own, so a test must open its gate
    // before it ends, or this wait runs out. EXPECT lets the rest of the teardown go on.
    EXPECT_TRUE(WaitNoConnectAttempts()) << "a connect thread outlived the test";
    m_onHandled = nullptr;
    m_onLogOff = nullptr;
    CleanTest::TearDown();
    m_clock.reset();
}

bool ConnectedClientTest::Connect() {
    NetworkSystem& network = Network();
    network.ConnectServer(m_server.Host(), m_server.Port());
    const auto deadline = SteadyClock::now() + std::chrono::seconds(5);
    while (!network.HasConnectOutcome()) {
        if (MillisLeft(deadline) == 0) return false;
        std::this_thread::yield();
    }
    // The outcome is produced on the attempt's thread; the network state changes only when this
    // tick takes it. The server may accept afterwards, because the kernel completes the TCP
    // handshake for a listening socket on its own.
    Tick();
    return network.GetNetworkState() == NetworkSystem::NET_DATA_WORKING && m_server.Accept();
}

SocketClient* ConnectedClientTest::ClientSocket() {
    return Network().GetClientSocket();
}

// The clock moves first so that the frame already sees the new time. With the default of 0 a frame
// runs without time passing.
void ConnectedClientTest::Tick(unsigned ms) {
    m_clock->Advance(ms);
    Game::GetSingleton()->Tick(ms);
}

bool ConnectedClientTest::Deliver(const std::string& bytes) {
    SocketClient* client = ClientSocket();
    if (!client || !client->IsSocketValid()) return false;
    // Bytes still unread from earlier deliveries count too: with 10 waiting and 30 sent, the wait
    // is for 40. The total must fit in the socket buffers, as nothing reads during the wait.
    const int before = client->Available();
    return m_server.SendRaw(bytes) && WaitForBytes(*client, before + static_cast<int>(bytes.size()));
}

bool ConnectedClientTest::DeliverInPieces(const std::string& bytes, int piece) {
    // A piece of 0 would never advance the loop. For 10 bytes and a piece of 4 it sends 4, 4 and
    // 2, with three ticks.
    if (piece <= 0) return false;
    for (std::size_t at = 0; at < bytes.size(); at += static_cast<std::size_t>(piece)) {
        if (!Deliver(bytes.substr(at, static_cast<std::size_t>(piece)))) return false;
        Tick();
    }
    return true;
}

bool ConnectedClientTest::DeliverLarge(const std::string& bytes, int timeoutMs) {
    if (!m_server.Queue(bytes)) return false;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (m_server.FlushSome() < 0) return false;
        // Fetched anew each round, since the tick at the end of the loop may have dropped the
        // connection.
        SocketClient* client = ClientSocket();
        if (Network().GetNetworkState() != NetworkSystem::NET_DATA_WORKING || !client ||
            !client->IsSocketValid()) {
            return false;
        }
        // Taken by the client's socket, then read by the client: delivered.
        if (m_server.Unwritten() == 0 && m_server.Unacknowledged() == 0 && client->Available() == 0)
            return true;
        if (MillisLeft(deadline) == 0) return false;
        // Sleeps until the client has data, but 20 ms at most, so that the loop soon flushes more
        // and checks the state again.
        pollfd watch{client->GetSocket(), POLLIN, 0};
        ::poll(&watch, 1, std::min(MillisLeft(deadline), 20));
        Tick();
    }
}

bool ConnectedClientTest::WaitClientReadable(int timeoutMs) {
    SocketClient* client = ClientSocket();
    if (!client || !client->IsSocketValid()) return false;
    pollfd watch{client->GetSocket(), static_cast<short>(POLLIN | POLLPRI), 0};
    return ::poll(&watch, 1, timeoutMs) > 0;
}

// `count` is the total since the server's first frame: after two frames, waiting for one more
// means passing 3. At least one tick runs even when the total is already reached, and frames are
// counted before the close is checked, so those sent just before a close still count.
bool ConnectedClientTest::CollectFrames(std::size_t count, int timeoutMs) {
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        Tick();
        m_server.Pump();
        if (m_server.Frames().size() >= count) return true;
        if (m_server.ClientClosed() || MillisLeft(deadline) == 0) return false;
        pollfd watch{m_server.Peer().GetSocket(), POLLIN, 0};
        ::poll(&watch, 1, std::min(MillisLeft(deadline), 20));
    }
}

// Counts lines, not occurrences: a line holding the text twice adds 1. A log file that cannot be
// opened adds nothing.
int ConnectedClientTest::GameLogCount(const std::string& text) const {
    int count = 0;
    GameLog* log = GameLog::shareGameLog();
    for (int i = 0; i < kLogFiles; ++i) {
        std::ifstream file(log->FilePath(i));
        std::string line;
        while (std::getline(file, line)) count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

}  // namespace nettest
