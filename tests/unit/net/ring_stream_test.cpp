// The byte rings without a socket: growth, wrapped copies, all-or-nothing reads, rollback and the
// stream's field primitive.
#include <gtest/gtest.h>

#include <string>

#include "InputStream.h"
#include "NetTestKit.h"
#include "OutputStream.h"
#include "SocketClient.h"
#include "SocketStream.h"

namespace {

// Drives the byte rings directly, with no connection behind them, and then the SocketStream that
// owns one ring per direction. A typical test fills a ring with a recognisable pattern, performs
// one operation, and compares both the ring's size and its held bytes, because a wrong copy can
// still leave the right length. The pattern comes from one helper, and the other takes a snapshot
// by peeking, so looking at a ring does not consume it. The last two tests cover how a stream sets
// up its rings and moves single fields through them.
std::string Held(const RingBuffer& ring) {
    std::string bytes(static_cast<size_t>(ring.Length()), '\0');
    if (!bytes.empty()) ring.Peek(bytes.data(), ring.Length());
    return bytes;
}

// Gives n bytes that count up from `first` and repeat after 40, so a shifted or swapped copy shows
// up in a comparison. Starting at '0' the cycle ends at 'W'; the other start used here, 'a', keeps
// new bytes distinct from those already held.
std::string Digits(int n, char first = '0') {
    std::string out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<char>(first + i % 40));
    return out;
}

// With free = size - held, a write fits only while it is smaller than free - 1. Otherwise the ring
// grows by the larger of half its size and write - free + 2. Writing 20 bytes into an empty ring
// of 8 needs 20 - 8 + 2 = 14, which beats 4, so the size becomes 22.
TEST(RingStreamTest, WriteGrowsWhenTheBytesWouldReachTheLastFreeByte) {
    const struct {
        int size;
        int held;
        int write;
        int sizeAfter;
    } cases[] = {
        {8, 0, 6, 8},    // 6 < 8 - 1: fits
        {8, 0, 7, 12},   // 7 >= 8 - 1: grows by max(1, 4)
        {8, 3, 3, 8},    // free 5: 3 < 4
        {8, 3, 4, 12},   // free 5: 4 >= 4 grows by max(1, 4)
        {8, 0, 20, 22},  // grows by what is missing, 14, more than half the size
        {1, 0, 1, 3},    // a one-byte ring still grows
    };
    for (const auto& c : cases) {
        OutputStream ring;
        // The limit of 1 MiB is far above every case, so the sizes below come from the growth rule
        // alone.
        ASSERT_TRUE(ring.Init(c.size, 1 << 20));
        ASSERT_EQ(ring.Write(Digits(c.held).data(), c.held), c.held > 0 ? c.held : 0);
        const std::string more = Digits(c.write, 'a');
        EXPECT_EQ(ring.Write(more.data(), c.write), c.write);
        EXPECT_EQ(ring.GetSize(), c.sizeAfter) << c.size << "/" << c.held << "/" << c.write;
        // Growth has to carry the earlier bytes over in front of the new ones.
        EXPECT_EQ(Held(ring), Digits(c.held) + more);
    }
}

// A null source, a zero length and a negative length all return 0 and store nothing, and a resize
// by zero or less leaves the size at 8.
TEST(RingStreamTest, WriteRefusesNothingToWrite) {
    OutputStream ring;
    ASSERT_TRUE(ring.Init(8, 64));
    EXPECT_EQ(ring.Write(nullptr, 3), 0);
    EXPECT_EQ(ring.Write("abc", 0), 0);
    EXPECT_EQ(ring.Write("abc", -1), 0);
    EXPECT_EQ(ring.Length(), 0);
    EXPECT_FALSE(ring.Resize(0));
    EXPECT_FALSE(ring.Resize(-5));
    EXPECT_EQ(ring.GetSize(), 8);
}

TEST(RingStreamTest, InitNeedsPositiveSizes) {
    InputStream ring;
    EXPECT_FALSE(ring.Init(0, 10));
    EXPECT_FALSE(ring.Init(10, 0));
    EXPECT_FALSE(ring.Init(-1, 10));
    EXPECT_TRUE(ring.Init(10, 10));
}

TEST(RingStreamTest, BytesKeepTheirOrderAcrossTheRingEnd) {
    InputStream ring;
    ASSERT_TRUE(ring.Init(16, 64));
    ASSERT_EQ(ring.Feed(Digits(12).data(), 12), 12);
    char sink[16];
    // Emptying the ring leaves head and tail at 12 instead of returning them to 0, which is what
    // makes the next 10 bytes wrap.
    ASSERT_EQ(ring.Read(sink, 12), 12);
    const std::string wrapped = "ABCDEFGHIJ";  // 4 bytes to the end, 6 from the start
    ASSERT_EQ(ring.Feed(wrapped.data(), 10), 10);
    ASSERT_EQ(ring.GetSize(), 16);
    // The tail ends at (12 + 10) mod 16 = 6, below the head at 12, which proves that the data
    // really wraps; without it the copies below would test nothing special.
    ASSERT_LT(ring.GetTail(), ring.GetHead());
    char peeked[10];
    ASSERT_TRUE(ring.Peek(peeked, 10));
    EXPECT_EQ(std::string(peeked, 10), wrapped);
    char read[10];
    ASSERT_EQ(ring.Read(read, 10), 10);
    EXPECT_EQ(std::string(read, 10), wrapped);
    EXPECT_EQ(ring.Length(), 0);
}

TEST(RingStreamTest, GrowingAWrappedRingKeepsTheOrder) {
    InputStream ring;
    ASSERT_TRUE(ring.Init(16, 64));
    ring.Feed(Digits(12).data(), 12);
    char sink[16];
    ring.Read(sink, 12);
    ring.Feed("ABCDEFGHIJ", 10);  // wrapped
    ring.Feed("KLMNOP", 6);       // needs more room
    EXPECT_GT(ring.GetSize(), 16);
    // Growing lays the two parts out again from index 0, so an index taken before a write may be
    // stale after it.
    EXPECT_EQ(ring.GetHead(), 0);
    EXPECT_EQ(Held(ring), "ABCDEFGHIJKLMNOP");
}

// A request that cannot be met in full moves nothing, so a caller can retry later with the same
// length once more bytes have arrived.
TEST(RingStreamTest, ReadsPeeksAndSkipsAreAllOrNothing) {
    InputStream ring;
    ASSERT_TRUE(ring.Init(16, 64));
    ring.Feed("123456789", 9);
    char buffer[16] = {};
    const struct {
        const char* what;
        int n;
        char* target;
    } refused[] = {{"more than held", 10, buffer},
                   {"null buffer", 3, nullptr},
                   {"zero", 0, buffer},
                   {"negative", -1, buffer}};
    for (const auto& c : refused) {
        EXPECT_EQ(ring.Read(c.target, c.n), 0) << c.what;
        EXPECT_FALSE(ring.Peek(c.target, c.n)) << c.what;
        EXPECT_EQ(ring.Length(), 9) << c.what;
    }
    EXPECT_FALSE(ring.Skip(10));
    EXPECT_FALSE(ring.Skip(0));
    EXPECT_EQ(ring.Length(), 9);
    EXPECT_TRUE(ring.Peek(buffer, 9));
    // Peek leaves the length alone; only Read and Skip consume.
    EXPECT_EQ(ring.Length(), 9);
    EXPECT_TRUE(ring.Skip(9));
    EXPECT_EQ(ring.Length(), 0);
}

TEST(RingStreamTest, InitsizeDropsEverythingAndReturnsToTheFirstSize) {
    InputStream ring;
    ASSERT_TRUE(ring.Init(8, 64));
    ring.Feed(Digits(30).data(), 30);
    ASSERT_GT(ring.GetSize(), 8);
    ring.Initsize();
    EXPECT_EQ(ring.GetSize(), 8);
    EXPECT_EQ(ring.Length(), 0);
}

// Rollback takes a length, not a position, so a value saved before the ring was resized still
// works: 3 bytes, then 40 more, then back to the first 3.
TEST(RingStreamTest, RollbackReturnsToASavedLengthAlsoAfterGrowth) {
    OutputStream ring;
    ASSERT_TRUE(ring.Init(8, 1 << 20));
    ring.Write("abc", 3);
    const int saved = ring.Length();
    const std::string body = Digits(40);
    ring.Write(body.data(), 40);
    ASSERT_GT(ring.GetSize(), 8);
    EXPECT_TRUE(ring.Rollback(saved));
    EXPECT_EQ(Held(ring), "abc");
    // Only 3 bytes are left, so a target of 4 would expose bytes that are no longer held.
    EXPECT_FALSE(ring.Rollback(4)) << "more than held";
    EXPECT_FALSE(ring.Rollback(-1));
    EXPECT_TRUE(ring.Rollback(0));
    EXPECT_EQ(ring.Length(), 0);
}

TEST(RingStreamTest, StreamInitRefusesBadArguments) {
    SocketClient socket;
    const struct {
        const char* what;
        Socket* socket;
        int inSize, inMax, outSize, outMax;
        bool ok;
    } cases[] = {
        {"good", &socket, 16, 32, 16, 32, true},
        {"no socket", nullptr, 16, 32, 16, 32, false},
        {"input size 0", &socket, 0, 32, 16, 32, false},
        {"output size 0", &socket, 16, 32, 0, 32, false},
        {"input max below size", &socket, 16, 8, 16, 32, false},
        {"output max below size", &socket, 16, 32, 16, 8, false},
        {"equal sizes", &socket, 16, 16, 16, 16, true},
    };
    for (const auto& c : cases) {
        SocketStream stream;
        EXPECT_EQ(stream.Init(c.socket, c.inSize, c.inMax, c.outSize, c.outMax), c.ok) << c.what;
        // A refused Init leaves no input ring behind, so a null ring marks a stream that was not
        // set up.
        EXPECT_EQ(stream.GetInputStream() != nullptr, c.ok) << c.what;
    }
}

TEST(RingStreamTest, FillMovesOneFieldAndAddsItToTheSize) {
    SocketClient socket;
    SocketStream stream;
    ASSERT_TRUE(stream.Init(&socket, 16, 64, 16, 64));
    char field[4] = {'w', 'x', 'y', 'z'};
    // Starting at 10 instead of 0 shows that Fill adds to the running size and does not overwrite
    // it: 10 + 4 = 14, then 14 + 3 = 17.
    int size = 10;
    EXPECT_EQ(stream.Fill(field, 4, EM_TYPE_MSG_MODE_WRITE, size), 4);
    EXPECT_EQ(size, 14);
    EXPECT_EQ(Held(*stream.GetOutputStream()), "wxyz");

    stream.GetInputStream()->Feed("abc", 3);
    // A short read returns 0, keeps the 3 held bytes and leaves the size unchanged, so the field
    // can be read again when it is complete.
    EXPECT_EQ(stream.Fill(field, 4, EM_TYPE_MSG_MODE_READ, size), 0) << "only 3 held";
    EXPECT_EQ(size, 14);
    EXPECT_EQ(stream.GetInputStream()->Length(), 3);
    EXPECT_EQ(stream.Fill(field, 3, EM_TYPE_MSG_MODE_READ, size), 3);
    EXPECT_EQ(size, 17);
    EXPECT_EQ(std::string(field, 3), "abc");

    // An unknown mode, a null field and a zero length are all refused without touching the size.
    EXPECT_EQ(stream.Fill(field, 4, static_cast<EM_TYPE_MSG_MODE>(2), size), 0);
    EXPECT_EQ(stream.Fill(nullptr, 4, EM_TYPE_MSG_MODE_WRITE, size), 0);
    EXPECT_EQ(stream.Fill(field, 0, EM_TYPE_MSG_MODE_WRITE, size), 0);
    EXPECT_EQ(size, 17);

    // Before Init a stream has no rings or socket; each call must report failure instead of
    // reaching for them.
    SocketStream empty;
    EXPECT_EQ(empty.Fill(field, 4, EM_TYPE_MSG_MODE_WRITE, size), 0);
    EXPECT_EQ(empty.Reveive(), -1);
    EXPECT_EQ(empty.Send(), -1);
    EXPECT_FALSE(empty.ReadPacket(nullptr));
}

}  // namespace
