// Figures of large packet bodies: decoding a hero list of 256 heroes, a 1 MiB blob packet and a full
// fight record from the input ring (also with the frame wrapped around the ring's end), and encoding
// a request of 512 entries, each beside a memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Arena/GCArenaChallengePrizePacket.h"
#include "BenchKit.h"
#include "Fight/GCFightInfoPacket.h"
#include "FightRecordKit.h"
#include "Hero/GCNewHeroListPacket.h"
#include "Item/CGUseItemPacket.h"
#include "SocketClient.h"
#include "SocketStream.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds that `iterations` copies of `bytes` bytes take.
double MemcpySeconds(size_t bytes, long long iterations) {
    // Both buffers are filled on construction, so their pages are already touched when the clock
    // starts.
    std::vector<char> from(bytes, 'x');
    std::vector<char> to(bytes);
    const auto start = Clock::now();
    for (long long i = 0; i < iterations; ++i) {
        std::memcpy(to.data(), from.data(), bytes);
        // Handing out the pointer and clobbering memory makes each copy count as observed;
        // otherwise the compiler could drop the repeated copies.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Decode throughput beside memcpy's for the same bytes, as columns of the one report.
void Report(benchmark::State& state, size_t bytes, double decodeSeconds) {
    // Uses the final iteration count, so it has to run after the timed loop. For example,
    // 2,000,000 bytes read 100 times in 0.1 s give 2000 MB/s, with MB meaning 1e6 bytes.
    const double total = static_cast<double>(bytes) * static_cast<double>(state.iterations());
    const double decode = total / decodeSeconds / 1e6;
    // The copy is measured here, after the decoding, over the same size and the same number of
    // rounds.
    const double copy = total / MemcpySeconds(bytes, state.iterations()) / 1e6;
    state.counters["MB/s"] = decode;
    state.counters["memcpy_MB/s"] = copy;
    // A ratio of 0.25 means a quarter of memcpy's speed; it compares better between machines than
    // the two rates do.
    state.counters["x_memcpy"] = decode / copy;
    state.SetBytesProcessed(static_cast<long long>(total));
}

// Reads one frame from the ring, timing the read alone. With `straddle` the frame starts half its
// length before the ring's end, so every field run crosses the wrap once.
void DecodeFrame(benchmark::State& state, const std::string& frame, Packet& packet, bool straddle) {
    SocketClient socket;
    SocketStream stream;
    // Room for the frame twice over. For a frame of 1000 bytes the ring is 2064 and the filler
    // 2064 - 500 = 1564 bytes, which leaves 500 bytes before the end and sends the other 500 to
    // the front.
    const int ringSize = 2 * static_cast<int>(frame.size()) + 64;
    stream.Init(&socket, ringSize, ringSize, 64, 64);
    InputStream& input = *stream.GetInputStream();
    const std::string filler(static_cast<size_t>(ringSize - static_cast<int>(frame.size()) / 2), '\0');
    double seconds = 0;
    for (auto _ : state) {
        // The filler length is counted from the ring's start, so every round has to begin there
        // for the frame to land on the wrap.
        input.CleanUp();
        if (straddle) {
            input.Feed(filler.data(), static_cast<int>(filler.size()));
            // The filler is only fed to be skipped: it moves the read and write positions forward
            // and leaves the ring empty for the frame.
            input.Skip(static_cast<int>(filler.size()));
        }
        input.Feed(frame.data(), static_cast<int>(frame.size()));
        // The clock starts after the frame has been fed, so filling the ring is not part of the
        // figure.
        const auto start = Clock::now();
        const bool ok = stream.ReadPacket(&packet);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("the frame did not read");
        seconds += elapsed;
        // The benchmarks that call this are registered with UseManualTime, which takes its times
        // from this call; the sum in seconds is kept beside it for Report.
        state.SetIterationTime(elapsed);
    }
    // A ring that has grown no longer ends where the filler length assumed, so the straddle figure
    // would not measure a wrap. The check runs in both modes.
    if (input.GetSize() != ringSize) state.SkipWithError("the ring grew: the frame did not straddle its end");
    Report(state, frame.size(), seconds);
}

// Fills the list to capacity with values that differ from hero to hero, encodes it once, then
// decodes the frame into the same packet object, so each read writes back the values already
// there.
void BM_DecodeHeroList(benchmark::State& state) {
    auto packet = std::make_unique<GCNewHeroListPacket>();
    packet->m_owner = X_GUID(0x1000);
    packet->m_containerType = 0;
    packet->m_containerSize = GCNewHeroListPacket::kHeroCapacity;
    packet->m_heroCount = GCNewHeroListPacket::kHeroCapacity;
    packet->m_purpose = 0;
    for (int i = 0; i < GCNewHeroListPacket::kHeroCapacity; ++i) {
        HeroListEntry& hero = packet->m_heroes[i];
        hero.m_attr.m_guid = X_GUID(0x2000 + static_cast<unsigned>(i));
        hero.m_attr.m_tableId = 10001 + i;
        // Levels cycle through 1 to 90: hero 89 gets 90 and hero 90 starts again at 1.
        hero.m_attr.m_level = i % 90 + 1;
        hero.m_attr.m_hp = 100000 + i;
        hero.m_attr.m_skillCount = HeroAttrData::kSkillCapacity;
        hero.m_attr.m_skills[0] = 2000 + i;
        hero.m_attr.m_skills[1] = 3000 + i;
        hero.m_attr.m_fightValue = 5000000 + i;
        hero.m_position = static_cast<std::int16_t>(i);
    }
    const std::string frame = benchkit::PacketFrame(*packet);
    DecodeFrame(state, frame, *packet, state.range(0) != 0);
}
// Registers two runs, straddle:0 with the frame in one piece and straddle:1 with it wrapped; their
// difference is the cost of the wrap.
BENCHMARK(BM_DecodeHeroList)
    ->ArgName("straddle")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_DecodeBlobPacket(benchmark::State& state) {
    auto packet = std::make_unique<GCArenaChallengePrizePacket>();
    // The length covers the whole buffer, so the packet carries its largest body.
    packet->m_length = FIGHT_BLOB_BUFFER_SIZE;
    // The cast keeps the low byte, so i = 9 gives 279 and stores 23. As 31 is odd, each run of 256
    // bytes holds every byte value once.
    for (int i = 0; i < FIGHT_BLOB_BUFFER_SIZE; ++i) packet->m_buffer[i] = static_cast<char>(i * 31);
    const std::string frame = benchkit::PacketFrame(*packet);
    DecodeFrame(state, frame, *packet, state.range(0) != 0);
}
BENCHMARK(BM_DecodeBlobPacket)
    ->ArgName("straddle")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_DecodeFullFightRecord(benchmark::State& state) {
    auto packet = std::make_unique<GCFightInfoPacket>();
    // Assigns the record by value, so the packet carries its own copy into the encoding.
    packet->m_fightInfo = *fightkit::FullRecord();
    const std::string frame = benchkit::PacketFrame(*packet);
    DecodeFrame(state, frame, *packet, state.range(0) != 0);
}
BENCHMARK(BM_DecodeFullFightRecord)
    ->ArgName("straddle")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The blob form of the same full record read from a plain buffer, as the replay of a report does.
void BM_ReadFullFightRecordBlob(benchmark::State& state) {
    auto record = fightkit::FullRecord();
    int length = 0;
    // A first pass without a buffer only measures: it leaves the needed size in length. The second
    // pass then writes into a blob of exactly that size. The last argument is 1 for writing and 0
    // for reading.
    record->Serialize(nullptr, 0, length, 1);
    std::vector<char> blob(static_cast<size_t>(length));
    int pos = 0;
    record->Serialize(blob.data(), length, pos, 1);
    // Reads into a separate record that is reused in every round, so its construction stays out of
    // the timing.
    auto read = std::make_unique<cFightInfo>();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The position moves forward as Serialize works, so each round has to start again from 0.
        pos = 0;
        const bool ok = read->Serialize(blob.data(), length, pos, 0);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(ok);
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    Report(state, static_cast<size_t>(length), seconds);
}
BENCHMARK(BM_ReadFullFightRecordBlob)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Header, 512 entries and the length patch into the output ring, as a request is sent.
void BM_EncodeUseItemRequest(benchmark::State& state) {
    // Fills the request to its capacity, the largest one it can carry, with use counts running
    // from 1 to 10.
    auto packet = std::make_unique<CGUseItemPacket>();
    packet->m_container = 1;
    packet->m_count = CGUseItemPacket::kItemCapacity;
    for (int i = 0; i < CGUseItemPacket::kItemCapacity; ++i) {
        packet->m_items[i].m_place = i;
        packet->m_items[i].m_item = X_GUID(0x9000 + static_cast<unsigned>(i));
        packet->m_items[i].m_useCount = 1 + i % 10;
    }
    packet->m_hero = X_GUID(0x77);
    // The helper's frame gives the expected size, which sizes the ring and checks every write in
    // the loop.
    const size_t frameBytes = benchkit::PacketFrame(*packet).size();
    SocketClient socket;
    SocketStream stream;
    // The first pair of sizes is for input, unused here and kept small; the second is for output,
    // which starts with room for two whole frames.
    stream.Init(&socket, 64, 64, 2 * static_cast<int>(frameBytes), 4 * static_cast<int>(frameBytes));
    OutputStream& out = *stream.GetOutputStream();
    double seconds = 0;
    for (auto _ : state) {
        // Emptied before every write, off the clock, so that the length checked below is that of
        // one frame alone.
        out.CleanUp();
        const auto start = Clock::now();
        const bool ok = stream.WritePacket(packet.get());
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(ok);
        if (!ok || static_cast<size_t>(out.Length()) != frameBytes)
            state.SkipWithError("the request was not framed");
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    Report(state, frameBytes, seconds);
}
BENCHMARK(BM_EncodeUseItemRequest)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
