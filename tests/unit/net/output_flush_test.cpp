// Flushing the output ring to a real loopback peer: whole and partial flushes, frames whose length
// field or body crosses the ring's end, rollback in a wrapped ring, and the output maximum.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Announcement/GCGameAnnouncementPacket.h"
#include "Login/CGAskEnterScenePacket.h"
#include "Login/CGAskRolelistPacket.h"
#include "NetTestKit.h"
#include "OutputStream.h"
#include "Socket.h"
#include "SocketInterface.h"
#include "SocketStream.h"

namespace {

// The bytes repeat every 26 places, so lost, doubled or shifted data shows up in a comparison.
// Pattern(28, 'a') runs from a to z and then gives a and b.
std::string Pattern(int n, char first) {
    std::string out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<char>(first + i % 26));
    return out;
}

// Builds the frame by hand so that the expected bytes do not depend on the stream under test.
// Frame(47, "") is 7 bytes, with a length of 0.
std::string Frame(int id, const std::string& body) {
    return nettest::Le16(id) + std::string(1, '\0') + nettest::Le32(static_cast<long long>(body.size())) +
           body;
}

class OutputFlushTest : public ::testing::Test {
protected:
    // The ring starts at 1 MiB and may grow to four times that, so the growth tests stay below the
    // maximum. The partial load of 256 KiB has to be more than the socket buffers take while the
    // peer is not reading.
    static constexpr int kRing = 1024 * 1024;
    static constexpr int kPartial = 256 * 1024;

    void SetUp() override {
        ASSERT_TRUE(m_pair.Ok());
        // With a blocking socket, a flush to a peer that does not read would never return.
        ASSERT_TRUE(m_pair.Client().SetNonBlocking(1));
        ASSERT_TRUE(m_stream.Init(&m_pair.Client(), 64, 64, kRing, 4 * kRing));
    }

    OutputStream& Out() { return *m_stream.GetOutputStream(); }

    // Every byte written is also added to m_expected, which is what the peer must have received in
    // the end. A test that calls WritePacket directly has to add its frame there itself.
    void Write(const std::string& bytes) {
        ASSERT_EQ(Out().Write(bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
        m_expected += bytes;
    }

    // A small send buffer and a peer that does not read: a big flush stops part way.
    int PartialFlush() {
        m_pair.Client().SetSendBufferSize(4096);
        Write(Pattern(kPartial, 'a'));
        const int sent = m_stream.Send();
        EXPECT_GT(sent, 0);
        EXPECT_LT(sent, kPartial);
        // The head stands at the number of bytes sent. The space before it is now free, and that
        // is what lets later writes wrap around the ring's end.
        EXPECT_EQ(Out().GetHead(), sent);
        return sent;
    }

    // Lets the peer read until everything written has arrived; what it received.
    std::string DrainToPeer() {
        m_pair.Client().SetSendBufferSize(1 << 20);
        std::string received;
        // Flushing and reading take turns because each makes room for the other: the peer's reads
        // free the socket buffers, and the next flush refills them.
        while (received.size() < m_expected.size()) {
            int flushed = m_stream.Send();
            if (flushed < 0) return received;
            const int waiting = m_pair.Server().Available();
            if (waiting > 0) {
                // Asks only for what has already arrived, so this read does not wait for bytes
                // still sitting in the ring.
                received += nettest::ReceiveExactly(m_pair.Server(), waiting);
            } else if (!nettest::WaitReadable(m_pair.Server(), 5000)) {
                // After five seconds without data the loop gives up, so missing bytes show as a
                // failed comparison and not as a hang.
                return received;
            }
        }
        return received;
    }

    nettest::LoopbackPair m_pair;
    SocketStream m_stream;
    std::string m_expected;
};

TEST_F(OutputFlushTest, AWholeFlushSendsEverythingAndEmptiesTheRing) {
    Write(Frame(45, nettest::Le32(1)));
    Write(Frame(47, ""));
    // The two frames have 11 and 7 bytes, so the flush reports 18.
    EXPECT_EQ(m_stream.Send(), static_cast<int>(m_expected.size()));
    EXPECT_EQ(Out().Length(), 0);
    // Head and tail go back to 0 instead of resting at 18, so the next write has the whole ring
    // ahead of it without wrapping.
    EXPECT_EQ(Out().GetHead(), 0);
    EXPECT_EQ(Out().GetTail(), 0);
    EXPECT_EQ(nettest::ReceiveExactly(m_pair.Server(), static_cast<int>(m_expected.size())), m_expected);
    EXPECT_EQ(m_stream.Send(), 0) << "nothing left";
}

TEST_F(OutputFlushTest, APeerThatDoesNotReadLeavesTheRestForLater) {
    const int sent = PartialFlush();
    EXPECT_EQ(Out().Length(), kPartial - sent);
    EXPECT_GE(m_stream.Send(), 0) << "a blocked flush is not a failure";
    EXPECT_EQ(DrainToPeer(), m_expected);
    EXPECT_EQ(Out().Length(), 0);
}

TEST_F(OutputFlushTest, ALengthFieldAcrossTheRingEndIsPatchedInBothHalves) {
    const int sent = PartialFlush();
    // The wrapped frame needs room at the start of the ring, so the flush must have freed more
    // than the few bytes that land there.
    ASSERT_GT(sent, 16);
    // Put the next header at size - 5: its length field takes the last 2 bytes and the first 2.
    Write(Pattern(kRing - 5 - Out().GetTail(), 'f'));
    ASSERT_EQ(Out().GetTail(), kRing - 5);
    CGAskEnterScenePacket packet;
    packet.m_value = 0x01020304;
    ASSERT_TRUE(m_stream.WritePacket(&packet));
    m_expected += Frame(45, nettest::Le32(0x01020304));
    EXPECT_EQ(Out().GetSize(), kRing) << "no growth: the frame wrapped";
    // The frame has 11 bytes, 7 of header and 4 of body. Five fit before the ring's end, which
    // leaves the tail at 6.
    EXPECT_EQ(Out().GetTail(), 6);
    EXPECT_EQ(DrainToPeer(), m_expected);
}

TEST_F(OutputFlushTest, ABodyThatGrowsAWrappedRingKeepsItsFrameRight) {
    const int sent = PartialFlush();
    ASSERT_GT(sent, 64);
    // Leave 20 free bytes with the tail past the ring's end, then write a 139-byte frame.
    Write(Pattern(kRing - Out().Length() - 20, 'g'));
    // The ring now holds all but 20 bytes of its size, so the tail lies 20 bytes behind the head:
    // with 100 bytes sent it stands at 80. The frame cannot fit and the ring has to grow while its
    // contents are in two parts.
    ASSERT_LT(Out().GetTail(), Out().GetHead());
    CGAskRolelistPacket packet;
    packet.m_userId.Set("user-1");
    packet.m_channel = 97;
    ASSERT_TRUE(m_stream.WritePacket(&packet));
    EXPECT_GT(Out().GetSize(), kRing);
    nettest::Codec codec;
    m_expected += codec.Frame(packet);
    EXPECT_EQ(DrainToPeer(), m_expected);
}

TEST_F(OutputFlushTest, AFailedPacketIsTakenBackOutOfAWrappedRingThatGrew) {
    const int sent = PartialFlush();
    ASSERT_GT(sent, 64);
    Write(Pattern(kRing - Out().Length() - 20, 'h'));
    ASSERT_LT(Out().GetTail(), Out().GetHead());
    // The length is kept and not a position, because a wrapped ring that grows has to move its
    // contents and an old tail would then point to the wrong place.
    const int saved = Out().Length();

    GCGameAnnouncementPacket refused;  // writes its 52-byte fixed part, then its list is refused
    refused.m_type = 6;
    // Six is one more than the list can hold. The header and the fixed part, 59 bytes together,
    // are more than the 20 left free, so the ring grows before the list is refused.
    refused.m_listCount = 6;
    EXPECT_FALSE(m_stream.WritePacket(&refused));
    EXPECT_GT(Out().GetSize(), kRing) << "the fixed part grew the ring before the refusal";
    EXPECT_EQ(Out().Length(), saved);

    // A good frame after the rollback shows that the next write starts exactly where the refused
    // packet began.
    Write(Frame(47, ""));
    EXPECT_EQ(DrainToPeer(), m_expected);
}

TEST_F(OutputFlushTest, OutputPastItsMaximumIsDroppedAtTheNextFlush) {
    SocketStream small;
    ASSERT_TRUE(small.Init(&m_pair.Client(), 16, 16, 16, 32));
    const std::string bytes = Pattern(40, 'x');
    // Writing past the maximum succeeds and simply grows the ring; the limit of 32 is applied only
    // when the ring is flushed.
    ASSERT_EQ(small.GetOutputStream()->Write(bytes.data(), 40), 40);
    ASSERT_GT(small.GetOutputStream()->GetSize(), 32);
    EXPECT_EQ(small.Send(), -1);
    EXPECT_EQ(small.GetOutputStream()->Length(), 0);
    // The ring returns to its first size along with losing its contents, so the memory it grew to
    // is not kept.
    EXPECT_EQ(small.GetOutputStream()->GetSize(), 16);
    EXPECT_EQ(m_pair.Server().Available(), 0);
}

TEST_F(OutputFlushTest, ASendErrorIsReported) {
    Write("abc");
    m_pair.CloseServer(/*reset=*/true);
    // The reset needs time to reach the client. A send made before that could still be accepted by
    // the system and report success.
    ASSERT_TRUE(nettest::WaitPeerClosed(m_pair.Client()));
    EXPECT_EQ(m_stream.Send(), -2);
}

// A socket whose send reports one byte more than it was given.
class OverclaimingSocket final : public Socket {
public:
    // Given the 20 queued bytes, this reports 21 as sent. Moving the head by that number would
    // carry it past the tail.
    int Send(const void*, int length, int) override { return length + 1; }
};

TEST(OutputFlushOverclaimTest, ASendReportingMoreThanItWasGivenFailsTheFlushWithMinusFive) {
    OverclaimingSocket socket;
    OutputStream out;
    ASSERT_TRUE(out.Init(64, 256));
    const std::string bytes = Pattern(20, 'a');
    ASSERT_EQ(out.Write(bytes.data(), 20), 20);
    // An error is set beforehand so that the later check for 0 proves the flush cleared it;
    // without this the code might have been 0 all along.
    SocketInterface::SetSocketError(EPIPE);
    EXPECT_EQ(out.Flush(socket), -5);
    EXPECT_EQ(SocketInterface::GetSocketErrorCode(), 0) << "the socket error code is cleared";
    EXPECT_EQ(out.GetHead(), 0) << "the ring does not move past what it holds";
}

}  // namespace
