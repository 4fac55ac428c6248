// A client connected to the test game server, stepped by the test: the whole root object on a manual
// frame clock, its network system in the working state over real loopback TCP, the frames the server
// read, the packets the client handled and the log-offs it went through.
//
// Use (request functions, handlers, the network tick):
//   class MyTest : public nettest::ConnectedClientTest {};
//   TEST_F(MyTest, AsksForTheRoleList) {
//       SendLogicPacket::Something(...);            // or Network().SendPacket(&packet)
//       ASSERT_TRUE(CollectFrames(1));               // ticks the client, pumps the server
//       CGSomethingPacket sent;
//       EXPECT_TRUE(nettest::TestGameServer::Decode(ServerFrames()[0], sent));
//   }
//   TEST_F(MyTest, TakesTheAnswer) {
//       auto answer = std::make_unique<GCBigPacket>();          // big packets on the heap
//       ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*answer)));
//       Tick();
//       ASSERT_EQ(Handled().size(), 1u);
//   }
// Deliver writes from the server and waits until every byte has reached the client's socket (no
// tick); DeliverInPieces ticks once per piece; DeliverLarge keeps ticking while the client reads a
// stream larger than the socket buffers. Tick moves the manual frame clock, then runs Game::Tick.
// A test that drives the connect itself overrides ConnectOnSetUp() to return false and calls Connect.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "NetworkSystem.h"
#include "TestEnv.h"
#include "TestGameServer.h"
#include "system/Clock.h"

class Packet;

namespace nettest {

// A connect function that blocks its attempt's thread until the test opens the gate, then connects
// for real (or fails). Copies share one gate; the gate outlives any thread that holds the function.
class ConnectGate {
public:
    ConnectGate();
    NetworkSystem::ConnectFunction Function() const;
    // Waits until an attempt's thread is inside the function.
    bool WaitEntered(int timeoutMs = 5000) const;
    // Lets every held attempt go on: a real connect when `connect`, else a failure.
    void Open(bool connect = true);

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool open = false;
        bool connect = true;
    };
    std::shared_ptr<State> m_state;
};

// Polls until no connect attempt is alive (every attempt thread has finished with its record).
bool WaitNoConnectAttempts(int timeoutMs = 5000);

class ConnectedClientTest : public testenv::CleanTest {
public:
    // One packet the client handled, seen just before its handler ran.
    struct HandledPacket {
        short id;
        int size;
        const Packet* packet;  // the pooled object (for identity checks only: it is reused)
    };

protected:
    void SetUp() override;
    void TearDown() override;
    // Whether SetUp connects (and accepts) at once.
    virtual bool ConnectOnSetUp() const { return true; }

    // Starts a connect to the test server, waits for the attempt's outcome, takes it with one tick
    // and accepts on the server. True when the client works (state 4) and the server has its peer.
    bool Connect();

    NetworkSystem& Network() { return *NetworkSystem::GetSingleton(); }
    TestGameServer& Server() { return m_server; }
    sys::ManualClock& Clock() { return *m_clock; }
    SocketClient* ClientSocket();

    // One frame of the client: the frame clock moves on by `ms`, then the root object's tick.
    void Tick(unsigned ms = 0);

    // --- server to client
    // One write; waits until all of it has reached the client's socket. No tick.
    bool Deliver(const std::string& bytes);
    // Delivers the bytes `piece` at a time, one tick after each piece.
    bool DeliverInPieces(const std::string& bytes, int piece);
    // Writes a stream of any size, ticking while the client reads it, until the client's socket has
    // taken and the client read every byte (or the client stopped working).
    bool DeliverLarge(const std::string& bytes, int timeoutMs = 10000);
    // Waits until the client's socket is readable (data, a close, urgent data).
    bool WaitClientReadable(int timeoutMs = 5000);

    // --- client to server
    // Ticks the client and pumps the server until the server has read `count` frames in all.
    bool CollectFrames(std::size_t count, int timeoutMs = 5000);
    const std::vector<ClientFrame>& ServerFrames() const { return m_server.Frames(); }

    // --- what the client did
    const std::vector<HandledPacket>& Handled() const { return m_handled; }
    // Runs inside the packet loop for every decoded packet, before its real handler.
    void OnHandled(std::function<void(short id, Packet* packet)> hook) { m_onHandled = std::move(hook); }
    // Log-off reactions so far, and a hook run at the start of each.
    int LogOffs() const { return m_logOffs; }
    void OnLogOff(std::function<void()> hook) { m_onLogOff = std::move(hook); }
    // Game-log lines written so far that contain the text.
    int GameLogCount(const std::string& text) const;

private:
    std::unique_ptr<sys::ManualClock> m_clock;
    TestGameServer m_server;
    std::vector<HandledPacket> m_handled;
    std::function<void(short, Packet*)> m_onHandled;
    std::function<void()> m_onLogOff;
    int m_logOffs = 0;
};

}  // namespace nettest
