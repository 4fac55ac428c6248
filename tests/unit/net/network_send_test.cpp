// Sending requests over real loopback TCP: refusals outside a working connection, the once-per-second
// throttle of fights and arena challenges, bodies that cannot be framed, and the waiting indicator
// raised by requests and taken down by answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "ConnectedClient.h"
#include "EventSystem.h"
#include "Login/CGAskEnterScenePacket.h"
#include "Login/CGAskRolelistPacket.h"
#include "Login/GCTimePacket.h"
#include "NetTestKit.h"
#include "NetworkSystem.h"
#include "Result/GCGameResultPacket.h"
#include "SocketStream.h"
#include "SystemTimer.h"
#include "system/Clock.h"

namespace {

using nettest::TestGameServer;

// A request with an empty body under any id (ids whose own classes are not written yet among them).
template <int Id>
class EmptyRequest final : public RequestPacketOf<EmptyRequest<Id>, Id> {
public:
    // Nothing is transferred, so a frame of this kind is the bare 7-byte header: two bytes of id,
    // one zero byte and a four-byte length of 0.
    template <class IO>
    void Transfer(IO&) {}
};

// A request whose body writes four bytes and then fails, or claims a size it did not write.
class BrokenRequest final : public Packet {
public:
    BrokenRequest(int id, bool fails, int claimedSize)
        : m_id(id), m_fails(fails), m_claimedSize(claimedSize) {}
    int GetPacketID() const override { return m_id; }
    int Execute(Player*) override { return 0; }
    // The four bytes reach the stream before the result is known, so a sender that refuses this
    // packet has to take them out again. The size counted by the stream is left unused and the
    // claimed one is stored instead; only a claim of 4 with no failure makes a consistent body.
    bool Fill(SocketStream& stream, EM_TYPE_MSG_MODE mode) override {
        char bytes[4] = {1, 2, 3, 4};
        int size = 0;
        stream.Fill(bytes, 4, mode, size);
        SetSize(m_claimedSize);
        return !m_fails;
    }
    void CleanUp() override {}

private:
    int m_id;
    bool m_fails;
    int m_claimedSize;
};

// The handler is a plain function, so the address of the vector travels in the user value. That
// vector must therefore outlive every event that can still reach this handler.
void RecordEvent(const tGameEventData* event, std::uint64_t user) {
    reinterpret_cast<std::vector<int>*>(user)->push_back(event->define->id);
}

class NetworkSendTest : public nettest::ConnectedClientTest {
protected:
    void SetUp() override {
        ConnectedClientTest::SetUp();
        // The lambda reads m_wall at each call, so a test moves the clock just by changing the
        // member. It captures this, which ties the source to the life of the fixture.
        sys::SetWallSource([this] { return m_wall; });
        // Server time starts equal to the wall clock, so both stand at 1700000000 until a test
        // moves m_wall.
        SystemTimer::GetSingleton()->SetServerTime(1700000000);
        for (int id : {GAME_EVENT_DYNAMIC_LOAD_SHOW, GAME_EVENT_DYNAMIC_LOAD_CLOSE}) {
            EventSystem::GetSingleton()->RegisterEventFunctionHandle(
                id, RecordEvent, reinterpret_cast<std::uint64_t>(&m_events));
        }
        Tick();  // events of the connect itself are not this test's
        m_events.clear();
    }

    // Goes through the socket stream, so it can be called only while the network is initialised.
    // The refusal test reads it before Release and not after.
    int Queued() { return Network().GetSocketStream()->GetOutputStream()->Length(); }

    std::time_t m_wall = 1700000000;
    std::vector<int> m_events;  // waiting-indicator events in the order they ran
};

TEST_F(NetworkSendTest, ARequestArrivesByteForByte) {
    CGAskRolelistPacket request;
    request.m_userId.Set("u-10086");
    request.m_zero = 0;
    request.m_serverId = 3;
    request.m_version.Set("1.11.0");
    request.m_channel = 97;
    ASSERT_TRUE(Network().SendPacket(&request));
    ASSERT_TRUE(CollectFrames(1));

    using nettest::Le16;
    using nettest::Le32;
    using nettest::Zeros;
    // The body is 132 bytes: the user id padded to 40 (7 + 33), two 4-byte integers, a 16-byte
    // field this test leaves unset, the version padded to 64 (6 + 58) and the 4-byte channel. With
    // the 7-byte header the whole frame is 139 bytes.
    const std::string expected = Le16(40) + std::string(1, '\0') + Le32(132) + "u-10086" + Zeros(33) +
                                 Le32(0) + Le32(3) + Zeros(16) + "1.11.0" + Zeros(58) + Le32(97);
    EXPECT_EQ(Server().Received(), expected);
}

class NotConnectedSendTest : public NetworkSendTest {
protected:
    // Setup stops short of connecting, so that each case can bring the network into its own state
    // from a fresh Initial.
    bool ConnectOnSetUp() const override { return false; }
};

TEST_F(NotConnectedSendTest, RequestsOutsideAWorkingConnectionAreRefusedWithNothingQueued) {
    CGAskEnterScenePacket request;
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The first two cases are refused because of their state. The third passes for a working
    // connection by its state alone, so the send gets further and fails for want of a connection,
    // which is why only this one counts as a log-off.
    const std::vector<Case> cases = {
        {"state 0 after Initial", [] {}},
        {"state 1, connecting", [this] { Network().ConnectServer(Server().Host(), Server().Port()); }},
        {"state 4 set without a connection",
         [this] { Network().SetNetworkState(NetworkSystem::NET_DATA_WORKING); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Initial and Release frame every case, so neither the forced state 4 nor a pending
        // connect can leak into the next one.
        ASSERT_TRUE(Network().Initial());
        c.arrange();
        EXPECT_FALSE(Network().SendPacket(&request));
        EXPECT_EQ(Queued(), 0);
        Network().Release();
    }
    EXPECT_FALSE(Network().SendPacket(&request)) << "released: no socket, no rings";
    // Events are queued and run on a tick, so the recorded list says nothing about the sends above
    // until this has run.
    Tick();
    // The lost connection's log-off takes the indicator down; nothing raised it.
    EXPECT_EQ(m_events, std::vector<int>{GAME_EVENT_DYNAMIC_LOAD_CLOSE})
        << "no waiting indicator for a refused request";
    EXPECT_EQ(LogOffs(), 1) << "only the state-4 case is a lost connection";
}

// Ids from 0 to 4999 are accepted. The test tries both ends of the range and the first id beyond
// each of them.
TEST_F(NetworkSendTest, BadPacketsAreRefused) {
    EmptyRequest<4999> highest;
    EmptyRequest<0> lowest;
    // Both of these write four bytes and claim four, so their bodies are in order and the id is
    // the only ground for refusing them.
    BrokenRequest outside(5000, false, 4);
    BrokenRequest negative(-1, false, 4);
    EXPECT_FALSE(Network().SendPacket(nullptr));
    EXPECT_FALSE(Network().SendPacket(&outside));
    EXPECT_FALSE(Network().SendPacket(&negative));
    EXPECT_EQ(Queued(), 0);
    // These sends come after the refusals, which also shows that a null or out-of-range packet
    // leaves the connection usable.
    EXPECT_TRUE(Network().SendPacket(&lowest));
    EXPECT_TRUE(Network().SendPacket(&highest));
    EXPECT_EQ(LogOffs(), 0);
}

// The header and body are already in the output ring when the fault shows, so refusing the packet
// means shortening the ring to where the frame began, without touching earlier requests.
TEST_F(NetworkSendTest, ABodyThatCannotBeFramedIsTakenBackOutOfTheRing) {
    struct Case {
        const char* name;
        bool fails;
        int claimedSize;
    };
    // BrokenRequest writes four bytes each time. The first case claims the right size but reports
    // failure; the other two report success with a size of 8 or 0 that does not match the four
    // bytes.
    for (const Case& c :
         {Case{"body fails to write", true, 4}, Case{"size differs from the bytes written", false, 8},
          Case{"size claims nothing was written", false, 0}}) {
        SCOPED_TRACE(c.name);
        CGAskEnterScenePacket before;
        before.m_value = 1;
        ASSERT_TRUE(Network().SendPacket(&before));
        // Measured with a good request already queued. A rollback that emptied the whole ring
        // would fail the comparison below just as one that left bytes behind would.
        const int queued = Queued();
        BrokenRequest broken(45, c.fails, c.claimedSize);
        EXPECT_FALSE(Network().SendPacket(&broken));
        EXPECT_EQ(Queued(), queued) << "nothing of it stays queued";
    }
    ASSERT_TRUE(CollectFrames(3));
    const std::string one = TestGameServer::RawFrame(45, nettest::Le32(1));
    // A single stray byte between the good frames would shift the framing of everything after it,
    // so the comparison covers the raw stream and not just a frame count.
    EXPECT_EQ(Server().Received(), one + one + one) << "only the good requests left, each whole";
}

// Each throttled id remembers the server second of its last successful send and is refused while
// the clock still shows that second. The two ids keep separate records.
TEST_F(NetworkSendTest, FightsAndArenaChallengesGoOncePerServerSecond) {
    struct Step {
        int moveSeconds;  // the device (and so the server) clock moves first
        int id;           // -101: a fight request whose body fails to write
        bool sent;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The clock moved back shows that the seconds are compared for being different, not for being
    // later: sent at T, sent again at T - 5, then refused because T - 5 is now the recorded
    // second.
    const std::vector<Case> cases = {
        {"second fight in the same second", {{0, 101, true}, {0, 101, false}}},
        {"a second later", {{0, 101, true}, {1, 101, true}, {0, 101, false}}},
        {"server clock moved back", {{0, 101, true}, {-5, 101, true}, {0, 101, false}}},
        {"arena challenge", {{0, 155, true}, {0, 155, false}, {1, 155, true}}},
        {"fight and challenge apart", {{0, 101, true}, {0, 155, true}}},
        {"other ids are not throttled", {{0, 40, true}, {0, 40, true}}},
        {"a refused write is not recorded", {{0, -101, false}, {0, 101, true}, {0, 101, false}}},
    };
    EmptyRequest<101> fight;
    EmptyRequest<155> challenge;
    EmptyRequest<40> other;
    // Carries the fight id with a matching size, so it passes the throttle like a real fight and
    // fails only when its body is written. The good fight in the same second must then still go
    // out.
    BrokenRequest brokenFight(101, true, 4);
    std::size_t expectedFrames = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ten seconds is more than the five that one case steps back, so a new case cannot land on
        // a second recorded earlier.
        m_wall += 10;  // clear of the previous case's records
        for (const Step& step : c.steps) {
            m_wall += step.moveSeconds;
            // An id not named here falls through to the broken fight, so a new step with another
            // id needs its own branch.
            Packet* packet = step.id == 101   ? static_cast<Packet*>(&fight)
                             : step.id == 155 ? static_cast<Packet*>(&challenge)
                             : step.id == 40  ? static_cast<Packet*>(&other)
                                              : static_cast<Packet*>(&brokenFight);
            const int queued = Queued();
            EXPECT_EQ(Network().SendPacket(packet), step.sent) << "id " << step.id << " at " << m_wall;
            if (step.sent) {
                // The count runs across all cases, since nothing is collected until the end: 1 + 2
                // + 2 + 2 + 2 + 2 + 1 makes 12 frames.
                ++expectedFrames;
            } else {
                EXPECT_EQ(Queued(), queued);
            }
        }
    }
    ASSERT_TRUE(CollectFrames(expectedFrames));
    // The exact count would reveal a request that was reported as refused and still reached the
    // server.
    EXPECT_EQ(ServerFrames().size(), expectedFrames);
}

TEST_F(NetworkSendTest, RequestsRaiseTheWaitingIndicatorExceptHeartBeatMailTutorialAndLeave) {
    struct Case {
        const char* name;
        Packet* packet;
        std::vector<int> events;
    };
    EmptyRequest<1> heartBeat;
    EmptyRequest<123> mailRead;
    EmptyRequest<236> freshGuide;
    EmptyRequest<47> askClose;
    CGAskRolelistPacket roleList;
    CGAskEnterScenePacket enterScene;
    // The close comes first: a request takes down whatever indicator is up before it raises its
    // own, and the order in the list is part of the check.
    const std::vector<int> raised = {GAME_EVENT_DYNAMIC_LOAD_CLOSE, GAME_EVENT_DYNAMIC_LOAD_SHOW};
    const std::vector<Case> cases = {
        {"heart beat", &heartBeat, {}},     {"mail read", &mailRead, {}},
        {"tutorial step", &freshGuide, {}}, {"leave game", &askClose, {}},
        {"role list", &roleList, raised},   {"enter scene", &enterScene, raised},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_events.clear();
        ASSERT_TRUE(Network().SendPacket(c.packet));
        // Only the event system is ticked, which runs the events queued by the send without a
        // network tick adding events of its own.
        EventSystem::GetSingleton()->Tick(0);
        EXPECT_EQ(m_events, c.events);
    }
}

TEST_F(NetworkSendTest, AnswersTakeTheWaitingIndicatorDownButTheClockDoesNot) {
    struct Case {
        const char* name;
        std::string frame;
        bool closes;
    };
    GCTimePacket time;
    time.m_serverTime = 1700000123;
    GCGameResultPacket result;
    // The last two frames cannot be handled as packets, yet they end the wait like a real answer,
    // so an unreadable reply does not leave the indicator standing. The body "abc" has 3 bytes
    // where id 5 needs 60.
    const std::vector<Case> cases = {
        {"server time alone", TestGameServer::FrameOf(time), false},
        {"a result", TestGameServer::FrameOf(result), true},
        {"an unknown id", TestGameServer::RawFrame(3, "abc"), true},
        {"a broken body", TestGameServer::RawFrame(5, "abc"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_events.clear();
        ASSERT_TRUE(Deliver(c.frame));
        Tick();
        // Comparing the whole list also demands a single close for each frame and no show event.
        EXPECT_EQ(m_events, c.closes ? std::vector<int>{GAME_EVENT_DYNAMIC_LOAD_CLOSE} : std::vector<int>{});
    }
}

}  // namespace
