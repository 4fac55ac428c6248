// Receiving into the input ring from a real loopback socket: the three layouts of the free space,
// a peer close and an overflow in each, a full ring going on to grow, and the raised maximum.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InputStream.h"
#include "NetTestKit.h"
#include "SocketInterface.h"
#include "SocketStream.h"

namespace {

// The layout decides where free bytes lie: from tail towards the ring's end, from tail to the end
// and then from 0 up to head, or between tail and head. One slot stays empty, so that a full ring
// differs from an empty one.
enum class Layout { HeadAtStart, HeadInside, TailBeforeHead };

const char* NameOf(Layout layout) {
    switch (layout) {
        case Layout::HeadAtStart:
            return "head at 0";
        case Layout::HeadInside:
            return "0 < head <= tail";
        case Layout::TailBeforeHead:
            return "tail < head";
    }
    return "?";
}

std::string Pattern(int n, char first) {
    std::string out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<char>(first + i % 26));
    return out;
}

// The looping tests take their layouts from here; a new enumerator also needs a case in NameOf and
// Arrange.
constexpr Layout kLayouts[] = {Layout::HeadAtStart, Layout::HeadInside, Layout::TailBeforeHead};

class InputReceiveTest : public ::testing::Test {
protected:
    static constexpr int kSize = 16;

    // A new connection and an empty 16-byte ring with the given maximum.
    void Fresh(int max) {
        m_pair = std::make_unique<nettest::LoopbackPair>();
        ASSERT_TRUE(m_pair->Ok());
        // Non-blocking, so a receive with nothing waiting returns at once instead of hanging the
        // test.
        ASSERT_TRUE(m_pair->Client().SetNonBlocking(1));
        ASSERT_TRUE(m_ring.Init(kSize, max));
    }

    // Valid only after Fresh, which creates the pair.
    Socket& Client() { return m_pair->Client(); }

    // The peer sends bytes; returns once they all wait at the client.
    void Deliver(const std::string& bytes) {
        // Bytes already waiting count too, so the wait below is for the sum. TCP may hand over a
        // send in pieces; waiting for them all lets the next Reveive see them together.
        const int before = Client().Available();
        ASSERT_TRUE(nettest::SendAll(m_pair->Server(), bytes));
        ASSERT_TRUE(nettest::WaitForBytes(Client(), before + static_cast<int>(bytes.size())));
    }

    void Drain(int n) {
        std::string sink(static_cast<size_t>(n), '\0');
        ASSERT_EQ(m_ring.Read(sink.data(), n), n);
    }

    // Brings the empty ring into the layout; returns what it then holds.
    std::string Arrange(Layout layout) {
        switch (layout) {
            case Layout::HeadAtStart:
                return "";
            case Layout::HeadInside:  // head 4, tail 10
                Deliver("0123456789");
                EXPECT_EQ(m_ring.Reveive(Client()), 10);
                Drain(4);
                return "456789";
            case Layout::TailBeforeHead:  // head 12, tail 2
                Deliver(Pattern(12, 'a'));
                EXPECT_EQ(m_ring.Reveive(Client()), 12);
                Drain(12);
                // Head and tail both stand at 12 now. Four bytes go to 12..15 and two wrap to
                // 0..1, so the tail ends at 12 + 6 - 16 = 2.
                Deliver("WXYZ01");
                EXPECT_EQ(m_ring.Reveive(Client()), 6);
                return "WXYZ01";
        }
        return "";
    }

    // Free bytes a receive may fill without growing.
    int Room() const { return kSize - 1 - m_ring.Length(); }

    // Peek leaves head where it is, so checking the content does not disturb the layout.
    std::string Held() const {
        std::string bytes(static_cast<size_t>(m_ring.Length()), '\0');
        if (!bytes.empty()) m_ring.Peek(bytes.data(), m_ring.Length());
        return bytes;
    }

    std::unique_ptr<nettest::LoopbackPair> m_pair;
    InputStream m_ring;
};

TEST_F(InputReceiveTest, APartialReceiveGivesTheBytesInOrder) {
    for (Layout layout : kLayouts) {
        Fresh(64);
        const std::string before = Arrange(layout);
        // These two checks prove that Arrange built the intended layout; HeadInside is the one for
        // which both comparisons are false.
        ASSERT_EQ(m_ring.GetHead() == 0, layout == Layout::HeadAtStart) << NameOf(layout);
        ASSERT_EQ(m_ring.GetTail() < m_ring.GetHead(), layout == Layout::TailBeforeHead) << NameOf(layout);
        Deliver("xyz");
        EXPECT_EQ(m_ring.Reveive(Client()), 3) << NameOf(layout);
        EXPECT_EQ(Held(), before + "xyz") << NameOf(layout);
        EXPECT_EQ(m_ring.Reveive(Client()), 0) << NameOf(layout) << ": nothing more waits";
    }
}

TEST_F(InputReceiveTest, ABigDeliveryFillsEveryPartThenGrows) {
    for (Layout layout : kLayouts) {
        Fresh(256);
        const std::string before = Arrange(layout);
        // The free space plus 9: 24 bytes for the empty ring, 18 for the two that hold 6. Each
        // ends with 24 bytes held, more than the 15 that fit in 16 slots.
        const std::string more = Pattern(Room() + 9, 'A');
        Deliver(more);
        EXPECT_EQ(m_ring.Reveive(Client()), static_cast<int>(more.size())) << NameOf(layout);
        EXPECT_GT(m_ring.GetSize(), kSize) << NameOf(layout);
        EXPECT_EQ(Held(), before + more) << NameOf(layout);
    }
}

// A recv with a length of 0 returns 0, the same value as a peer's close, so a full part must not
// be taken for a closed connection.
TEST_F(InputReceiveTest, AFullRingGoesOnToGrowInsteadOfLookingClosed) {
    // Each case ends with a receive whose part of the free space is already full.
    {
        SCOPED_TRACE("head at 0, filled up to the last free byte");
        Fresh(256);
        Deliver(Pattern(15, 'a'));
        ASSERT_EQ(m_ring.Reveive(Client()), 15);
        Deliver("late");
        EXPECT_EQ(m_ring.Reveive(Client()), 4);
        EXPECT_EQ(Held(), Pattern(15, 'a') + "late");
    }
    {
        SCOPED_TRACE("head at 1: nothing may follow the wrap");
        Fresh(256);
        Deliver("0123456789");
        ASSERT_EQ(m_ring.Reveive(Client()), 10);
        Drain(1);
        // With head 1 and tail 10, the six letters fill 10..15. Slot 0 must stay empty, or tail
        // would meet head, so "late" can only go into a grown ring.
        Deliver(
            "ABCDEF"
            "late");
        EXPECT_EQ(m_ring.Reveive(Client()), 10);
        EXPECT_EQ(Held(), "123456789ABCDEFlate");
    }
    {
        SCOPED_TRACE("tail just before head");
        Fresh(256);
        const std::string before = Arrange(Layout::TailBeforeHead);
        // Room is 16 - 1 - 6 = 9, which moves the tail from 2 to 11, one slot before head 12.
        Deliver(Pattern(Room(), 'k'));
        ASSERT_EQ(m_ring.Reveive(Client()), 9);
        ASSERT_EQ(m_ring.Length(), kSize - 1);
        Deliver("late");
        EXPECT_EQ(m_ring.Reveive(Client()), 4);
        EXPECT_EQ(Held(), before + Pattern(9, 'k') + "late");
    }
}

TEST_F(InputReceiveTest, APeerCloseGivesTheLayoutsCode) {
    const struct {
        Layout layout;
        bool fillFirstPart;  // the peer sends exactly what reaches the ring's end first
        int code;
    } cases[] = {
        {Layout::HeadAtStart, false, -1},
        {Layout::HeadInside, false, -6},
        {Layout::HeadInside, true, -8},
        {Layout::TailBeforeHead, false, -13},
    };
    for (const auto& c : cases) {
        Fresh(64);
        Arrange(c.layout);
        // With the tail at 10 this sends 6 bytes, up to the ring's end. The close is then met by
        // the receive at the ring's start, hence -8 and not -6.
        if (c.fillFirstPart) Deliver(Pattern(kSize - m_ring.GetTail(), 'q'));
        m_pair->CloseServer();
        // The close must have arrived first; otherwise the non-blocking receive would merely find
        // nothing to read.
        ASSERT_TRUE(nettest::WaitPeerClosed(Client()));
        EXPECT_EQ(m_ring.Reveive(Client()), c.code) << NameOf(c.layout) << " " << c.fillFirstPart;
    }
}

TEST_F(InputReceiveTest, AResetPeerIsAReceiveError) {
    Fresh(64);
    m_pair->CloseServer(/*reset=*/true);
    ASSERT_TRUE(nettest::WaitPeerClosed(Client()));
    // A reset makes recv fail instead of returning 0, so the empty ring gives -2 here and not the
    // -1 of an orderly close.
    EXPECT_EQ(m_ring.Reveive(Client()), -2);
    EXPECT_STREQ(SocketInterface::GetSocketErrorDescription(), "ECONNRESET");
}

TEST_F(InputReceiveTest, MoreThanTheMaximumDropsEverythingWithTheLayoutsCode) {
    const struct {
        Layout layout;
        int code;
    } cases[] = {{Layout::HeadAtStart, -3}, {Layout::HeadInside, -10}, {Layout::TailBeforeHead, -15}};
    for (const auto& c : cases) {
        Fresh(24);
        Arrange(c.layout);
        // Fills the free space and leaves 8 pending: 16 + 1 + 8 > 24.
        Deliver(Pattern(Room() + 8, 'm'));
        // A stale error is planted so that the 0 expected below shows that Reveive cleared it.
        SocketInterface::SetSocketError(EPIPE);
        EXPECT_EQ(m_ring.Reveive(Client()), c.code) << NameOf(c.layout);
        EXPECT_EQ(m_ring.Length(), 0) << NameOf(c.layout);
        EXPECT_EQ(m_ring.GetSize(), kSize) << NameOf(c.layout);
        EXPECT_EQ(SocketInterface::GetSocketErrorCode(), 0) << NameOf(c.layout);
    }
}

// Receives a whole frame of `body` bytes, sending and receiving in turns as the network tick would;
// the first negative Reveive result, else the last one.
int ReceiveFrame(nettest::LoopbackPair& pair, SocketStream& stream, int body) {
    // Two bytes of id, one zero byte and a four-byte length that counts the body alone, so the
    // frame is 7 bytes longer than the body.
    const std::string frame =
        nettest::Le16(100) + std::string(1, '\0') + nettest::Le32(body) + Pattern(body, 'a');
    // One thread plays both sides: a blocking Send of a frame larger than the socket buffers would
    // wait for a reader that never gets its turn.
    pair.Server().SetNonBlocking(1);
    size_t sent = 0;
    int result = 0;
    // Nothing is read out of the ring, so its length shows how much of the frame has arrived.
    while (stream.GetInputStream()->Length() < static_cast<int>(frame.size())) {
        if (sent < frame.size()) {
            int n = pair.Server().Send(frame.data() + sent, static_cast<int>(frame.size() - sent), 0);
            // A Send that takes nothing leaves sent as it is, and the same bytes are tried again
            // next turn.
            if (n > 0) sent += static_cast<size_t>(n);
        }
        // -1000 lies outside the receive codes tested above, so a failed wait can be told from
        // them.
        if (!nettest::WaitReadable(pair.Client())) return -1000;
        result = stream.Reveive();
        if (result < 0) return result;
    }
    return result;
}

TEST(InputMaximumTest, ALargeBodyArrivesWholeUnderTheRaisedMaximum) {
    const int body = 1536 * 1024;  // three times the 512 KiB the ring used to be allowed
    {
        nettest::LoopbackPair pair;
        ASSERT_TRUE(pair.Ok());
        pair.Client().SetNonBlocking(1);
        // Declared after pair and so destroyed before it, as Init is given the address of the
        // pair's client.
        SocketStream stream;
        ASSERT_TRUE(stream.Init(&pair.Client(), SOCKET_INPUT_SIZE, 512 * 1024, 64, 64));
        EXPECT_LT(ReceiveFrame(pair, stream, body), 0) << "overflows under the old maximum";
    }
    nettest::LoopbackPair pair;
    ASSERT_TRUE(pair.Ok());
    pair.Client().SetNonBlocking(1);
    SocketStream stream;
    ASSERT_TRUE(stream.Init(&pair.Client(), SOCKET_INPUT_SIZE, InputMaxFor(body), 64, 64));
    EXPECT_GE(ReceiveFrame(pair, stream, body), 0);
    EXPECT_EQ(stream.GetInputStream()->Length(), PACKET_HEADER_SIZE + body);
    std::string header(PACKET_HEADER_SIZE, '\0');
    ASSERT_TRUE(stream.GetInputStream()->Peek(header.data(), PACKET_HEADER_SIZE));
    // Skipping the two id bytes and the zero byte leaves the length field.
    EXPECT_EQ(header.substr(3), nettest::Le32(body));
}

}  // namespace
