// The working connection's tick over real loopback TCP: framing across writes and ticks, refused and
// broken frames, and the ways a working connection ends in exactly one log-off.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Announcement/GCGameAnnouncementPacket.h"
#include "ConnectedClient.h"
#include "Game.h"
#include "Login/CGAskEnterScenePacket.h"
#include "Login/GCRetEnterScenePacket.h"
#include "Login/GCRetUserDataReadyPacket.h"
#include "Login/GCTimePacket.h"
#include "NetTestKit.h"
#include "NetworkSystem.h"
#include "PacketClientFactoryManager.h"
#include "Result/GCGameResultPacket.h"
#include "SocketClient.h"
#include "SocketStream.h"

namespace {

using nettest::Le32;
using nettest::TestGameServer;

// Both constants are pieces of log text that GameLogCount looks for, so they must match the
// client's wording exactly. The second stops before the number, which lets it match whatever
// length was being waited for.
constexpr const char* kUnknownLine = "CheckPacketID(nPacketID) != XTRUE";
constexpr const char* kWaitLine = "read network data error (pInputStream->Length()<";

// The value marks the frame, so a test can tell which results were handled and in what order. Each
// frame is 67 bytes, 7 of header and 60 of body.
std::string ResultFrame(int value) {
    GCGameResultPacket packet;
    packet.m_value = value;
    return TestGameServer::FrameOf(packet);
}

class NetworkTickTest : public nettest::ConnectedClientTest {
protected:
    void SetUp() override {
        ConnectedClientTest::SetUp();
        OnHandled([this](short id, Packet* packet) {
            // The id must be checked before the cast, because every handled packet passes through
            // here and static_cast does not verify the type.
            if (id == GCGameResultPacket::kPacketID)
                m_values.push_back(static_cast<GCGameResultPacket*>(packet)->m_value);
        });
    }

    bool Working() { return Network().GetNetworkState() == NetworkSystem::NET_DATA_WORKING; }

    // The connection ended in one log-off: the client is back in state 0 and the server saw it close.
    void ExpectOneLogOff() {
        // This is an absolute count, so the helper fits tests that lose a single connection. Tests
        // that loop over several compare with a count taken beforehand.
        EXPECT_EQ(LogOffs(), 1);
        EXPECT_EQ(Network().GetNetworkState(), NetworkSystem::NET_NOT_CONNECTED);
        EXPECT_TRUE(Server().WaitClientClosed());
        // Further ticks would expose a loss that is reported again each time the dead connection
        // is looked at.
        for (int i = 0; i < 3; ++i) Tick(22);
        EXPECT_EQ(LogOffs(), 1) << "a released connection reacts no more";
        CGAskEnterScenePacket request;
        EXPECT_FALSE(Network().SendPacket(&request));
    }

    std::vector<int> m_values;  // result values of the GCGameResultPackets handled, in order
};

TEST_F(NetworkTickTest, FiftyPacketsInOneWriteAreHandledInOrderInOneTick) {
    std::string bytes;
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) {
        bytes += ResultFrame(1000 + i);
        expected.push_back(1000 + i);
    }
    ASSERT_TRUE(Deliver(bytes));
    // One tick has to empty the ring: 50 frames of 67 bytes are 3350 bytes, and a loop that
    // handled one packet per tick would leave 49 of them waiting.
    Tick(22);
    EXPECT_EQ(m_values, expected);
    EXPECT_EQ(Network().GetSocketStream()->GetInputStream()->Length(), 0);
}

TEST_F(NetworkTickTest, APacketDeliveredOneBytePerTickIsHandledExactlyOnce) {
    const std::string frame = ResultFrame(77);
    // The header is complete after byte 7, so from there to byte 66 each tick finds a known length
    // but too little body. Nothing may be consumed in that time, and only byte 67 completes the
    // packet.
    for (std::size_t i = 0; i < frame.size(); ++i) {
        ASSERT_TRUE(Deliver(frame.substr(i, 1)));
        Tick(22);
        EXPECT_EQ(m_values.size(), i + 1 == frame.size() ? 1u : 0u) << "after byte " << i + 1;
    }
    for (int i = 0; i < 3; ++i) Tick(22);
    EXPECT_EQ(m_values, std::vector<int>{77});
    EXPECT_EQ(GameLogCount(kWaitLine), 1) << "a body still arriving is logged once, not every tick";
    EXPECT_TRUE(Working());
}

TEST_F(NetworkTickTest, AHeaderSplitThreePlusFourWaitsForItsSecondPart) {
    // An empty body makes the header the whole frame. The cut after three bytes falls right before
    // the length field, so the first tick has an id but no length to act on.
    const std::string frame = TestGameServer::RawFrame(GCRetUserDataReadyPacket::kPacketID, "");
    ASSERT_EQ(frame.size(), 7u);
    ASSERT_TRUE(Deliver(frame.substr(0, 3)));
    Tick(22);
    // The three bytes must stay in the ring. Had this tick consumed them, the next four would be
    // read as the start of a new header.
    EXPECT_TRUE(Handled().empty());
    ASSERT_TRUE(Deliver(frame.substr(3)));
    Tick(22);
    ASSERT_EQ(Handled().size(), 1u);
    EXPECT_EQ(Handled()[0].id, GCRetUserDataReadyPacket::kPacketID);
}

TEST_F(NetworkTickTest, UnknownIdsAreSkippedAndTheNextPacketIsHandled) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;  // delivered one tick apart
    };
    const std::string body = "0123456789";
    const std::string unknown = TestGameServer::RawFrame(3, body);
    // The unknown frame has 17 bytes. Cutting at 11 leaves the header and four body bytes in the
    // first tick; cutting at 7 leaves the header alone, so the skip must remember or wait for a
    // body that has not arrived. Ids 5000 and -2 lie outside the valid range, while 3 is inside it
    // but has no packet.
    const std::vector<Case> cases = {
        {"whole", {unknown + ResultFrame(1)}},
        {"in two pieces", {unknown.substr(0, 11), unknown.substr(11) + ResultFrame(1)}},
        {"header alone first", {unknown.substr(0, 7), unknown.substr(7) + ResultFrame(1)}},
        {"empty body", {TestGameServer::RawFrame(3, "") + ResultFrame(1)}},
        {"id 5000", {TestGameServer::RawFrame(5000, body) + ResultFrame(1)}},
        {"negative id", {TestGameServer::RawFrame(-2, body) + ResultFrame(1)}},
    };
    int lines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_values.clear();
        for (const std::string& piece : c.pieces) {
            ASSERT_TRUE(Deliver(piece));
            Tick(22);
        }
        Tick(22);  // a skipped frame ends its tick's loop
        EXPECT_EQ(m_values, std::vector<int>{1});
        EXPECT_TRUE(Working());
        // The total grows by one per case even though there are six cases and only five unknown
        // packets in a row are logged, because the result handled in each case starts the count
        // afresh.
        EXPECT_EQ(GameLogCount(kUnknownLine), ++lines) << "one line per unknown packet";
    }
    EXPECT_EQ(LogOffs(), 0);
}

// Eight unknown frames in a row yield five log lines and three silent skips. The result that
// follows resets the run, so the unknown id 4 is logged again, which makes six.
TEST_F(NetworkTickTest, OnlyFiveUnknownPacketsInARowAreLogged) {
    std::string bytes;
    for (int i = 0; i < 8; ++i) bytes += TestGameServer::RawFrame(3, "x");
    bytes += ResultFrame(1) + TestGameServer::RawFrame(4, "y") + ResultFrame(2);
    ASSERT_TRUE(Deliver(bytes));
    // A skipped frame ends its tick, so the nine unknown frames set the pace: eight ticks for the
    // first run, a ninth for result 1 and id 4, and a tenth for result 2. Twelve leaves two to
    // spare.
    for (int i = 0; i < 12; ++i) Tick(22);
    EXPECT_EQ(m_values, (std::vector<int>{1, 2}));
    EXPECT_EQ(GameLogCount(kUnknownLine), 6) << "five of the first run, then one after a known id";
}

// A length that is merely too large for its id still tells where the next frame starts, so the
// body can be skipped. A negative length, or one beyond what a ring can hold, gives no usable
// boundary, and the connection has to end.
TEST_F(NetworkTickTest, LengthsAboveTheMaximumAreSkippedAndImpossibleOnesEndTheConnection) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        bool logOff;
    };
    // The three-argument RawFrame states a length separately from the body it carries. INT_MAX - 6
    // is chosen for the sum with the 7-byte header: it comes to INT_MAX + 1, which an int cannot
    // hold, so a check made on the sum after adding would be fooled.
    const std::vector<Case> cases = {
        {"id 5 one byte above its 60",
         {TestGameServer::RawFrame(5, std::string(61, 'a')) + ResultFrame(1)},
         false},
        {"id 44 with length 1", {TestGameServer::RawFrame(44, "z") + ResultFrame(1)}, false},
        {"id 44 with length 1, body in the next write",
         {TestGameServer::RawFrame(44, 1, ""), "z" + ResultFrame(1)},
         false},
        {"id 2 above its 12", {TestGameServer::RawFrame(2, std::string(13, 't')) + ResultFrame(1)}, false},
        {"negative length", {TestGameServer::RawFrame(5, -1, "") + ResultFrame(1)}, true},
        {"most negative length", {TestGameServer::RawFrame(5, INT_MIN, "") + ResultFrame(1)}, true},
        {"length no ring can hold", {TestGameServer::RawFrame(5, INT_MAX, "") + ResultFrame(1)}, true},
        {"unknown id, length no ring can hold", {TestGameServer::RawFrame(3, INT_MAX - 6, "")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that ends in a log-off leaves the client disconnected, so the next one needs a
        // new connection. The skipping cases go on using the same one.
        if (!Working()) {
            ASSERT_TRUE(Connect());
        }
        m_values.clear();
        const int logOffsBefore = LogOffs();
        for (const std::string& piece : c.pieces) {
            ASSERT_TRUE(Deliver(piece));
            Tick(22);
        }
        // The frame skipped in the tick before ended that tick's loop, so the result behind it
        // needs one more.
        Tick(22);
        if (c.logOff) {
            EXPECT_EQ(LogOffs(), logOffsBefore + 1);
            // The result frame sent after an impossible length must not be picked up, because
            // nothing says where it begins.
            EXPECT_TRUE(m_values.empty());
            EXPECT_FALSE(Working());
            EXPECT_TRUE(Server().WaitClientClosed());
        } else {
            EXPECT_EQ(LogOffs(), logOffsBefore);
            EXPECT_EQ(m_values, std::vector<int>{1});
            EXPECT_TRUE(Working());
        }
    }
}

TEST_F(NetworkTickTest, LongRefusedFramesAreDiscardedAsTheirBytesArrive) {
    struct Case {
        const char* name;
        int id;
    };
    // Bodies larger than the socket buffers and the ring's first size: they arrive over many ticks.
    const std::string body(2 * 1024 * 1024, '\x5a');
    // The two refusals take different paths: id 3 has no packet at all, while id 5 is known but
    // its 2097152 bytes exceed the maximum of 60.
    for (const Case& c : {Case{"unknown id", 3}, Case{"above the id's maximum", 5}}) {
        SCOPED_TRACE(c.name);
        m_values.clear();
        // The result follows directly on the refused body, so a discard that is off by even one
        // byte would misread its header and lose the value 9.
        ASSERT_TRUE(DeliverLarge(TestGameServer::RawFrame(c.id, body) + ResultFrame(9)));
        Tick(22);
        Tick(22);
        EXPECT_EQ(m_values, std::vector<int>{9}) << "framing kept across the discarded bytes";
        EXPECT_TRUE(Working());
    }
    EXPECT_EQ(LogOffs(), 0);
}

// A body that is too short fails while it is read. One that is too long reads without error and is
// caught afterwards, when the size read is compared with the length in the header, so the two
// faults have different log lines.
TEST_F(NetworkTickTest, BodiesShorterOrLongerThanTheirLayoutAreDroppedAndDecodingResumes) {
    struct Case {
        const char* name;
        int id;
        int bodyBytes;
        const char* line;
    };
    const char* kReadFailed = "(m_pSocketStream->ReadPacket( pPacket ) == X_NULL)";
    const char* kSizeDiffers = "(pPacket->GetSize() != nPacketLength)";
    // The long bodies stay within the maximum of their ids, or they would be skipped before
    // decoding. A time packet reads 8 bytes and accepts up to 12, so 12 gets as far as the size
    // check and leaves 4 unread.
    const std::vector<Case> cases = {
        {"result one byte short", 5, 59, kReadFailed},          {"result empty", 5, 0, kReadFailed},
        {"enter scene one byte short", 46, 11, kReadFailed},    {"time four bytes long", 2, 12, kSizeDiffers},
        {"enter scene eight bytes long", 46, 20, kSizeDiffers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_values.clear();
        const std::size_t handledBefore = Handled().size();
        const int linesBefore = GameLogCount(c.line);
        ASSERT_TRUE(
            Deliver(TestGameServer::RawFrame(c.id, std::string(static_cast<std::size_t>(c.bodyBytes), '\1')) +
                    ResultFrame(3)));
        Tick(22);
        // Like a skipped frame, a broken one ends the tick's loop, so the good result behind it is
        // still in the ring at this point.
        EXPECT_EQ(Handled().size(), handledBefore) << "no handler for a broken body; the rest waits a tick";
        Tick(22);
        EXPECT_EQ(m_values, std::vector<int>{3});
        EXPECT_EQ(GameLogCount(c.line), linesBefore + 1);
        // One is the right count even for an id that comes up in several cases: the same object is
        // taken out and put back each time. A packet that was not returned would leave the pool
        // empty.
        EXPECT_EQ(Network().GetFactoryManager()->GetFactory(static_cast<short>(c.id))->PooledCount(), 1)
            << "the dropped packet went back to its pool";
        EXPECT_TRUE(Working());
    }
}

TEST_F(NetworkTickTest, ACountAboveCapacityDropsThePacketAndItsPoolObjectIsReusedClean) {
    struct Seen {
        const Packet* packet;
        int firstHero;
        int number;
        int type;
    };
    // The fields are copied while the handler runs, because the object goes back to its pool
    // afterwards and is filled again. The pointer is kept only to compare identities.
    std::vector<Seen> seen;
    OnHandled([&](short id, Packet* packet) {
        if (id != GCGameAnnouncementPacket::kPacketID) return;
        auto* notice = static_cast<GCGameAnnouncementPacket*>(packet);
        seen.push_back({packet, notice->m_heroIds[0], notice->m_number, notice->m_type});
    });
    // The common part is 52 bytes: three integers, a 32-byte name, one more integer and the list
    // count, which comes last so that the list can follow it.
    auto fixed = [](int type, int count) {
        return Le32(900) + Le32(type) + Le32(0) + std::string(32, 'n') + Le32(0) + Le32(count);
    };
    const int id = GCGameAnnouncementPacket::kPacketID;
    const std::string typeOne = fixed(1, 0) + Le32(5001) + Le32(42);
    // All six entries are really present, so the frame is well formed at 76 bytes and only the
    // count of 6 against a capacity of 5 can cause the refusal.
    std::string sixHeroes = fixed(6, 6);
    for (int i = 0; i < 6; ++i) sixHeroes += Le32(6000 + i);
    // Type 12 adds nothing after the common part. Its hero ids and number therefore keep what the
    // reset gave them, and leftovers from the earlier notices would show.
    const std::string typeTwelve = fixed(12, 0);

    ASSERT_TRUE(Deliver(TestGameServer::RawFrame(id, typeOne) + TestGameServer::RawFrame(id, sixHeroes) +
                        TestGameServer::RawFrame(id, typeTwelve)));
    // The first tick handles type 1 and stops at the dropped notice; the second handles type 12.
    Tick(22);
    Tick(22);
    ASSERT_EQ(seen.size(), 2u) << "the six-hero notice (capacity 5) is dropped";
    EXPECT_EQ(seen[0].firstHero, 5001);
    EXPECT_EQ(seen[0].number, 42);
    EXPECT_EQ(seen[1].type, 12);
    EXPECT_EQ(seen[1].firstHero, -1) << "reset before reuse";
    EXPECT_EQ(seen[1].number, 0);
    EXPECT_EQ(seen[1].packet, seen[0].packet) << "one pooled object served all three";
    EXPECT_EQ(Network().GetFactoryManager()->GetFactory(static_cast<short>(id))->PooledCount(), 1);
    EXPECT_TRUE(Working());
}

TEST_F(NetworkTickTest, OneUrgentByteLeadsToLogOffNotAStall) {
    // TCP signals urgent data apart from the ordinary byte stream, so no frame ever forms from it.
    // A single tick must be enough to end the connection instead of waiting for one.
    ASSERT_TRUE(Server().SendUrgent());
    ASSERT_TRUE(WaitClientReadable());
    Tick(22);
    ExpectOneLogOff();
}

TEST_F(NetworkTickTest, APeerCloseInTheWorkingStateLogsOffExactlyOnce) {
    struct Case {
        const char* name;
        std::string before;  // written before the close
        bool reset;
        std::size_t handled;  // a packet that arrived whole before the close is still handled
    };
    const std::string frame = ResultFrame(5);
    // Twenty bytes are the header and 13 of the 60 body bytes. That packet can never be completed
    // once the peer is gone, whereas the whole frame in the last case must be handled before the
    // loss is acted on.
    const std::vector<Case> cases = {
        {"orderly close", "", false, 0},
        {"reset", "", true, 0},
        {"close mid-frame", frame.substr(0, 20), false, 0},
        {"close after a whole packet", frame, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case ends its connection, so each one starts with a new one. The log-off count is
        // read after connecting, so that only the loss under test is measured.
        ASSERT_TRUE(Connect());
        const int logOffsBefore = LogOffs();
        m_values.clear();
        if (!c.before.empty()) {
            // No tick runs between this delivery and the close, so the data and the end of the
            // stream are both waiting when the client next looks.
            ASSERT_TRUE(Deliver(c.before));
        }
        Server().Close(c.reset);
        ASSERT_TRUE(WaitClientReadable());
        for (int i = 0; i < 3; ++i) Tick(22);
        EXPECT_EQ(LogOffs(), logOffsBefore + 1);
        EXPECT_EQ(Network().GetNetworkState(), NetworkSystem::NET_NOT_CONNECTED);
        EXPECT_EQ(m_values.size(), c.handled) << "a partial frame of a lost connection is never handled";
        CGAskEnterScenePacket request;
        EXPECT_FALSE(Network().SendPacket(&request));
    }
}

TEST_F(NetworkTickTest, AHandlerWhoseSendFailsLogsOffOnceAfterItsPacketWentBack) {
    // Stays at -1 if the log-off reaction never runs, which sets that apart from a pool that was
    // empty when it did.
    int pooledAtLogOff = -1;
    OnLogOff([&] {
        // The reaction runs before the network is released: its registry is still there to look at.
        pooledAtLogOff =
            Network().GetFactoryManager()->GetFactory(GCGameResultPacket::kPacketID)->PooledCount();
    });
    int sends = 0;
    OnHandled([&](short id, Packet*) {
        if (id != GCGameResultPacket::kPacketID) return;
        // Closing the socket inside the handler makes the sends below fail while the receive loop
        // is still on the stack and still holds the packet. The log-off has to wait until that
        // packet is returned.
        Network().DisconnectServer();
        CGAskEnterScenePacket request;
        EXPECT_FALSE(Network().SendPacket(&request));
        EXPECT_FALSE(Network().SendPacket(&request)) << "a second failure inside the same loop";
        ++sends;
    });
    ASSERT_TRUE(Deliver(ResultFrame(1) + ResultFrame(2)));
    Tick(22);
    // The second result is already in the ring, so a count of 2 would mean the loop went on
    // reading after the connection was lost.
    EXPECT_EQ(sends, 1) << "the loop ends after the failing handler";
    EXPECT_EQ(LogOffs(), 1);
    EXPECT_EQ(pooledAtLogOff, 1) << "the reaction ran after the packet was back in its pool";
    EXPECT_EQ(Network().GetNetworkState(), NetworkSystem::NET_NOT_CONNECTED);
    Tick(22);
    EXPECT_EQ(LogOffs(), 1);
}

TEST_F(NetworkTickTest, AHandlerThatReleasesTheConnectionLeavesTheLoopSafely) {
    OnHandled([&](short id, Packet*) {
        // The log-off is called straight from the handler here, not put off until the loop ends.
        // It releases the network and sets it up again while the loop is still running, so the
        // loop must not go on with the old stream.
        if (id == GCGameResultPacket::kPacketID) Game::GetSingleton()->logOffCallBack();
    });
    ASSERT_TRUE(Deliver(ResultFrame(1) + ResultFrame(2)));
    Tick(22);
    EXPECT_EQ(Handled().size(), 1u) << "the loop stops with the connection it belonged to";
    EXPECT_EQ(LogOffs(), 1);
    EXPECT_TRUE(Network().IsInitialised()) << "initialised again by the log-off";
    // The second result was left in the old input ring and went with it. Finding it here would
    // mean that bytes of one connection had passed into the next.
    EXPECT_EQ(Network().GetSocketStream()->GetInputStream()->Length(), 0) << "a fresh stream";
    Tick(22);
    EXPECT_EQ(LogOffs(), 1);
}

TEST_F(NetworkTickTest, AWorkingSocketClosedUnderneathIsANetErrorNotAStall) {
    // The socket is closed outside the tick and no send follows that could notice it, so the tick
    // itself has to find the loss.
    Network().DisconnectServer();
    Tick(22);
    ExpectOneLogOff();
}

}  // namespace
