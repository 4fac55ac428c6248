// Figures of the packet codec: receiving a pooled packet, framing a request, and moving hero records.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Announcement/GCGameAnnouncementPacket.h"
#include "HeroAttrData.h"
#include "Login/CGAskRolelistPacket.h"
#include "PacketClientFactoryManager.h"
#include "PacketExecute.h"
#include "SocketClient.h"
#include "SocketStream.h"

namespace {

// memcpy of the same bytes as many times, as a column beside bytes_per_second: their ratio
// counts, not the times.
void MemcpyRatio(benchmark::State& state, std::size_t bytes) {
    // Meant to be called after the timed loop, when the iteration count is final, so the copy runs
    // as many rounds as the benchmark did.
    std::vector<char> from(bytes, 'x'), to(bytes);
    const auto start = std::chrono::steady_clock::now();
    for (long long i = 0; i < static_cast<long long>(state.iterations()); ++i) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double total = static_cast<double>(bytes) * static_cast<double>(state.iterations());
    state.counters["memcpy_MB/s"] = total / seconds / 1e6;
}

// Writes the low byte first, whatever the machine's own order: 1000 is 0x3E8 and becomes E8 03 00
// 00. The cast to unsigned makes negative values shift cleanly, so -1 becomes four FF bytes.
std::string Le32(int value) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
    return out;
}

// Peek the header, take from the pool, read, run the handler, give back: the network tick's road.
void BM_ReceiveAnnouncement(benchmark::State& state) {
    SocketClient socket;
    SocketStream stream;
    stream.Init(&socket, 1 << 16, 1 << 20, 64, 64);
    PacketClientFactoryManager registry;
    registry.Init();
    // The explicit length 3 keeps the zero byte, at which a plain C string would end. The first
    // two bytes, low one first, give 0x01C0 = 448, the id used below. The 72 is the body size: 12
    // bytes for three integers, 32 for the text, 8 for two more integers and 20 for the five
    // values added next. Changing the body means changing it too.
    std::string frame = std::string("\xc0\x01\x00", 3) + Le32(72) + Le32(1) + Le32(6) + Le32(0) +
                        std::string(32, 'n') + Le32(0) + Le32(5);
    for (int i = 0; i < 5; ++i) frame += Le32(1000 + i);
    InputStream& input = *stream.GetInputStream();
    for (auto _ : state) {
        input.Feed(frame.data(), static_cast<int>(frame.size()));
        char header[PACKET_HEADER_SIZE];
        // Peeking leaves the header in the ring, where ReadPacket still has to find the whole
        // frame.
        input.Peek(header, PACKET_HEADER_SIZE);
        Packet* packet = registry.CreatePacket(448);
        benchmark::DoNotOptimize(stream.ReadPacket(packet));
        PacketExecute::ExecutePacket(448, packet);
        // Every packet taken is returned in the same round, so the pool is not drained however
        // many rounds run.
        registry.RemovePacket(packet);
    }
    state.SetBytesProcessed(static_cast<long>(state.iterations() * frame.size()));
    MemcpyRatio(state, frame.size());
    registry.Release();
}
BENCHMARK(BM_ReceiveAnnouncement);

// Header, body and length patch of a 132-byte request.
void BM_WriteRoleListRequest(benchmark::State& state) {
    SocketClient socket;
    SocketStream stream;
    stream.Init(&socket, 64, 64, 1 << 16, 1 << 20);
    CGAskRolelistPacket packet;
    packet.m_userId.Set("u-10086");
    packet.m_version.Set("1.11.0");
    packet.m_channel = 97;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stream.WritePacket(&packet));
        // Empties the output in every round, inside the timing, so frames do not pile up in the
        // ring.
        stream.GetOutputStream()->CleanUp();
    }
    // The body size is written out here and in the next line; both have to follow if the packet's
    // layout changes.
    state.SetBytesProcessed(state.iterations() * (PACKET_HEADER_SIZE + 132));
    MemcpyRatio(state, PACKET_HEADER_SIZE + 132);
}
BENCHMARK(BM_WriteRoleListRequest);

// 256 hero records written and read back, as a full hero list carries them.
void BM_HeroRecords(benchmark::State& state) {
    SocketClient socket;
    SocketStream stream;
    // 256 records of 296 bytes are 75,776 bytes, so either ring holds a whole round in its initial
    // 131,072.
    stream.Init(&socket, 1 << 17, 1 << 20, 1 << 17, 1 << 20);
    auto heroes = std::make_unique<HeroAttrData[]>(256);
    for (int i = 0; i < 256; ++i) heroes[i].m_skillCount = 2;
    std::string wire;
    for (auto _ : state) {
        // One variable serves both directions: it starts at 0 for the writer and is handed to the
        // reader once all the records are written.
        int size = 0;
        PacketWriter out(stream, size);
        for (int i = 0; i < 256; ++i) heroes[i].Transfer(out);
        OutputStream& output = *stream.GetOutputStream();
        // The length is the same in every round, so the string allocates in the first round and is
        // reused afterwards.
        wire.resize(static_cast<size_t>(output.Length()));
        output.Peek(wire.data(), output.Length());
        output.CleanUp();
        stream.GetInputStream()->Feed(wire.data(), static_cast<int>(wire.size()));
        PacketReader in(stream, size);
        for (int i = 0; i < 256; ++i) heroes[i].Transfer(in);
        benchmark::DoNotOptimize(in.Ok());
    }
    // Counts each record twice, once written and once read: 2 * 256 * 296 = 151,552 bytes a round.
    // The Peek and Feed between them are timed but not counted.
    state.SetBytesProcessed(state.iterations() * 2 * 256 * 296);
    MemcpyRatio(state, 2 * 256 * 296);
}
BENCHMARK(BM_HeroRecords);

}  // namespace
