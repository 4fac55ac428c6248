// The packet coders' direct path through the rings against the field-by-field path through Fill:
// every received id, bodies of its largest size and the decode seeds, the frame placed whole or
// straddling the ring's end at many offsets; the decoded packets must re-encode to the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FieldCoder.h"
#include "NetTestKit.h"
#include "ReceivedPacketList.h"
#include "SocketClient.h"
#include "SocketStream.h"

namespace {

// The plain coders: every field a call of the stream's Fill, nothing else.
class FillReader final : public FieldCoder<FillReader, true> {
public:
    FillReader(SocketStream& stream, int& size) : m_stream(stream), m_size(size) {}
    bool MoveBytes(char* data, int length) {
        return m_stream.Fill(data, length, EM_TYPE_MSG_MODE_READ, m_size) == length;
    }

private:
    SocketStream& m_stream;
    int& m_size;
};

class FillWriter final : public FieldCoder<FillWriter, false> {
public:
    FillWriter(SocketStream& stream, int& size) : m_stream(stream), m_size(size) {}
    bool MoveBytes(char* data, int length) {
        return m_stream.Fill(data, length, EM_TYPE_MSG_MODE_WRITE, m_size) == length;
    }

private:
    SocketStream& m_stream;
    int& m_size;
};

// What one decode gave: its result, the body bytes it took, and the packet written back.
struct Outcome {
    bool ok = false;
    int size = -1;
    std::string rewritten;      // through the packet's own Fill (the direct writer)
    std::string rewrittenFill;  // through FillWriter
    bool operator==(const Outcome& o) const {
        return ok == o.ok && size == o.size && rewritten == o.rewritten && rewrittenFill == o.rewrittenFill;
    }
};

template <class P>
void Rewrite(P& packet, Outcome& outcome) {
    nettest::Codec codec;
    bool ok = false;
    outcome.rewritten = codec.Body(packet, &ok);
    if (!ok) outcome.rewritten = "(refused)";
    int size = 0;
    SocketClient socket;
    SocketStream stream;
    stream.Init(&socket, 64, 1 << 30, 64, 1 << 30);
    {
        FillWriter io(stream, size);
        packet.Transfer(io);
        if (!io.Ok()) outcome.rewrittenFill = "(refused)";
    }
    OutputStream& out = *stream.GetOutputStream();
    if (outcome.rewrittenFill.empty()) {
        outcome.rewrittenFill.resize(static_cast<std::size_t>(out.Length()));
        out.Peek(outcome.rewrittenFill.data(), out.Length());
    }
}

std::string Header(int id, std::size_t length) {
    return nettest::Le16(id) + std::string(1, '\0') + nettest::Le32(static_cast<long long>(length));
}

// Moves an empty ring's head (and tail) to `at`, in two feeds: one feed of nearly the ring's size
// would make it grow.
void PlaceHead(InputStream& input, int at) {
    const std::string filler(static_cast<std::size_t>(at), '\0');
    const int half = at / 2;
    for (const int n : {half, at - half}) {
        if (n == 0) continue;
        ASSERT_EQ(input.Feed(filler.data(), n), n);
        ASSERT_TRUE(input.Skip(n));
    }
    EXPECT_EQ(input.GetHead(), at);
}

// The frame read by ReadPacket from a ring whose end lies `straddle` bytes into the frame (0: the
// frame lies whole at the ring's start).
template <class P>
Outcome DecodeDirect(int id, const std::string& body, int straddle) {
    auto packet = std::make_unique<P>();
    const std::string frame = Header(id, body.size()) + body;
    SocketClient socket;
    SocketStream stream;
    const int ringSize = static_cast<int>(frame.size()) + 64;
    stream.Init(&socket, ringSize, ringSize, 64, 64);
    InputStream& input = *stream.GetInputStream();
    if (straddle > 0) PlaceHead(input, ringSize - straddle);
    input.Feed(frame.data(), static_cast<int>(frame.size()));
    Outcome outcome;
    outcome.ok = stream.ReadPacket(packet.get());
    outcome.size = packet->GetSize();
    EXPECT_EQ(input.Length(), 0) << "the frame is taken whole";
    EXPECT_EQ(input.GetSize(), ringSize) << "the ring did not grow";
    Rewrite(*packet, outcome);
    return outcome;
}

// The body read field by field through Fill, with nothing after it in the ring.
template <class P>
Outcome DecodeThroughFill(const std::string& body) {
    auto packet = std::make_unique<P>();
    nettest::Codec codec;
    codec.Feed(body);
    Outcome outcome;
    int size = 0;
    {
        FillReader io(codec.Stream(), size);
        packet->Transfer(io);
        outcome.ok = io.Ok();
    }
    outcome.size = size;
    Rewrite(*packet, outcome);
    return outcome;
}

struct Decoders {
    const char* name;
    unsigned maxBody;
    std::function<Outcome(const std::string&, int)> direct;
    std::function<Outcome(const std::string&)> fill;
};

std::map<int, Decoders> AllDecoders() {
    std::map<int, Decoders> decoders;
#define GAME_FAST_PATH_ROW(id, Class, Factory, maxBody)                                                \
    decoders[id] = Decoders{                                                                           \
        #Class, maxBody,                                                                               \
        [](const std::string& body, int straddle) { return DecodeDirect<Class>(id, body, straddle); }, \
        [](const std::string& body) { return DecodeThroughFill<Class>(body); }};
    GAME_RECEIVED_PACKETS(GAME_FAST_PATH_ROW)
#undef GAME_FAST_PATH_ROW
    return decoders;
}

// Bodies of the id's largest size: zeros, small values (counts that pass), and random bytes.
std::vector<std::string> BodiesFor(int id, unsigned maxBody) {
    std::mt19937 random(static_cast<unsigned>(id) * 7919u + 1u);
    const std::size_t size = std::min<std::size_t>(maxBody, 1u << 20);
    std::vector<std::string> bodies;
    bodies.emplace_back(size, '\0');
    std::string sparse(size, '\0'), ones(size, '\x01'), noise(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        sparse[i] = static_cast<char>(random() % 4 == 0 ? random() % 8 : 0);
        noise[i] = static_cast<char>(random());
    }
    bodies.push_back(sparse);
    bodies.push_back(ones);
    bodies.push_back(noise);
    return bodies;
}

// The seeds of the decode fuzz target: 2 bytes of id, then the body.
std::vector<std::pair<int, std::string>> Seeds() {
    std::vector<std::pair<int, std::string>> seeds;
    const std::filesystem::path folder = std::filesystem::path(GAME_SOURCE_DIR) / "fuzz/corpus/packet_decode";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (bytes.size() < 2) continue;
        const int id = static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8);
        seeds.emplace_back(id, bytes.substr(2));
    }
    return seeds;
}

void ExpectSameEverywhere(const Decoders& d, const std::string& body) {
    const Outcome reference = d.fill(body);
    const int frame = PACKET_HEADER_SIZE + static_cast<int>(body.size());
    // Whole, then the ring's end in the header, at each of the first bytes of the body, and further in.
    std::vector<int> straddles = {0, 1, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 23, 31, 33, 41};
    for (int at = 64; at < frame; at = at * 3 + 5) straddles.push_back(at);
    straddles.push_back(frame / 2);
    straddles.push_back(frame - 1);
    for (int straddle : straddles) {
        if (straddle >= frame) continue;
        const Outcome direct = d.direct(body, straddle);
        EXPECT_TRUE(direct == reference) << d.name << " body of " << body.size() << " bytes, ring end "
                                         << straddle << " bytes into the frame: ok " << direct.ok << "/"
                                         << reference.ok << ", size " << direct.size << "/" << reference.size;
    }
}

TEST(FastPathTest, EveryReceivedIdDecodesAndEncodesAsThroughFillWholeAndStraddling) {
    const std::map<int, Decoders> decoders = AllDecoders();
    ASSERT_EQ(decoders.size(), std::size(kReceivedPackets));
    int succeeded = 0;
    for (const auto& [id, d] : decoders) {
        for (const std::string& body : BodiesFor(id, d.maxBody)) {
            succeeded += d.fill(body).ok ? 1 : 0;
            ExpectSameEverywhere(d, body);
        }
    }
    EXPECT_GT(succeeded, static_cast<int>(decoders.size())) << "many bodies decode whole, not only failures";
    int seeds = 0;
    for (const auto& [id, body] : Seeds()) {
        const auto found = decoders.find(id);
        if (found == decoders.end()) continue;
        ++seeds;
        ExpectSameEverywhere(found->second, body);
    }
    EXPECT_GT(seeds, 10);
}

}  // namespace
