// Figures of the hero-list handler: a list of 256 heroes decoded from the input ring and taken into the
// model, with three containers of 500 items filed (each hero binds six pieces by GUID), per packet
// against the 22.2 ms frame and beside the same list's decode alone; and one item look-up by GUID
// among the 1,500 beside a std::map look-up of the same keys. Medians with the spread of the
// repetitions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchKit.h"
#include "DataPool.h"
#include "Hero/GCNewHeroListPacket.h"
#include "Item.h"
#include "ObjectManager.h"
#include "PacketHandlers.h"
#include "SocketClient.h"
#include "SocketStream.h"
#include "system/Console.h"

namespace {

using Clock = std::chrono::steady_clock;
using benchkit::kFrameNs;
constexpr int kItemsPerContainer = 500;
constexpr std::uint64_t kSelf = 0x1000;
constexpr int kItemClasses[3] = {12010001, 10010001, 13010001};  // goods, equipment, runes

constexpr int kRepetitions = 10;

// The GUID of the piece a hero wears in a slot: from the end of the equipment container, the far
// side of a walk in index order.
X_GUID PieceGuid(int hero, int slot) {
    return X_GUID(0x20000 +
                  static_cast<unsigned>(kItemsPerContainer - 1 - (hero * 6 + slot) % kItemsPerContainer));
}

// The self and the three containers' items, filed in a fresh model.
ObjectManager& FiledItems() {
    sys::SetConsoleEcho(false);
    DataPool::GetSingleton()->Initial();
    ObjectManager& objects = *DataPool::GetSingleton()->getObjectManager();
    objects.CreateObject(OBJECT_TYPE_SELF, X_GUID(kSelf));
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < kItemsPerContainer; ++i)
            objects.CreateItem(kItemClasses[c], X_GUID(0x10000 * (c + 1) + static_cast<unsigned>(i)));
    }
    return objects;
}

std::unique_ptr<GCNewHeroListPacket> FullList() {
    auto packet = std::make_unique<GCNewHeroListPacket>();
    packet->m_owner = X_GUID(kSelf);
    packet->m_containerType = 0;
    packet->m_containerSize = GCNewHeroListPacket::kHeroCapacity;
    packet->m_heroCount = GCNewHeroListPacket::kHeroCapacity;
    packet->m_purpose = 0;
    for (int i = 0; i < GCNewHeroListPacket::kHeroCapacity; ++i) {
        HeroListEntry& hero = packet->m_heroes[i];
        hero.m_attr.m_guid = X_GUID(0x2000 + static_cast<unsigned>(i));
        hero.m_attr.m_tableId = 5;
        hero.m_attr.m_level = i % 90 + 1;
        for (int slot = 0; slot < 6; ++slot) hero.m_attr.m_equipGuid[slot] = PieceGuid(i, slot);
        hero.m_position = static_cast<std::int16_t>(i);
    }
    return packet;
}

// Reads the list's frame from the input ring, then (with `toModel`) hands it to the handler, timing both.
void DecodeList(benchmark::State& state, bool toModel) {
    FiledItems();
    auto source = FullList();
    const std::string frame = benchkit::PacketFrame(*source);
    auto packet = std::make_unique<GCNewHeroListPacket>();

    SocketClient socket;
    SocketStream stream;
    const int ringSize = 2 * static_cast<int>(frame.size()) + 64;
    stream.Init(&socket, ringSize, ringSize, 64, 64);
    InputStream& input = *stream.GetInputStream();
    double seconds = 0;
    for (auto _ : state) {
        input.CleanUp();
        input.Feed(frame.data(), static_cast<int>(frame.size()));
        const auto start = Clock::now();
        const bool ok = stream.ReadPacket(packet.get());
        const int handled = toModel ? GCNewHeroListPacketHandler::Execute(packet.get(), nullptr) : 1;
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (!ok || handled != 1) state.SkipWithError("the list did not reach the model");
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    const double meanNs = seconds * 1e9 / static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["frame_%"] = 100.0 * meanNs / kFrameNs;
    DataPool::GetSingleton()->Release();
}

void BM_HeroListDecodeToModel(benchmark::State& state) {
    DecodeList(state, true);
}
BENCHMARK(BM_HeroListDecodeToModel)
    ->Apply(benchkit::WithSpread)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);

void BM_HeroListDecodeAlone(benchmark::State& state) {
    DecodeList(state, false);
}
BENCHMARK(BM_HeroListDecodeAlone)
    ->Apply(benchkit::WithSpread)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);

// The 1,536 pieces the list's heroes wear, in the order the handler looks them up.
std::vector<X_GUID> WornPieces() {
    std::vector<X_GUID> guids;
    for (int hero = 0; hero < GCNewHeroListPacket::kHeroCapacity; ++hero) {
        for (int slot = 0; slot < 6; ++slot) guids.push_back(PieceGuid(hero, slot));
    }
    return guids;
}

// Per iteration: every worn piece looked up once among the 1,500 items.
void BM_ItemByGuid(benchmark::State& state) {
    ObjectManager& objects = FiledItems();
    const std::vector<X_GUID> guids = WornPieces();
    for (auto _ : state) {
        for (X_GUID guid : guids) benchmark::DoNotOptimize(objects.FindItem(guid));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(guids.size()));
    DataPool::GetSingleton()->Release();
}
BENCHMARK(BM_ItemByGuid)
    ->Apply(benchkit::WithSpread)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);

// The same keys in a std::map of the same items by GUID.
void BM_StdMapByGuid(benchmark::State& state) {
    ObjectManager& objects = FiledItems();
    std::map<X_GUID, Item*> byGuid;
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < kItemsPerContainer; ++i) {
            const X_GUID guid(0x10000 * (c + 1) + static_cast<unsigned>(i));
            byGuid[guid] = objects.FindItem(guid);
        }
    }
    const std::vector<X_GUID> guids = WornPieces();
    for (auto _ : state) {
        for (X_GUID guid : guids) {
            auto found = byGuid.find(guid);
            benchmark::DoNotOptimize(found == byGuid.end() ? nullptr : found->second);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(guids.size()));
    DataPool::GetSingleton()->Release();
}
BENCHMARK(BM_StdMapByGuid)
    ->Apply(benchkit::WithSpread)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);

std::string Spread(const benchkit::SpreadReporter::Figure& figure, double perNs, const char* unit) {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f %s (%.2f-%.2f)", figure.medianNs / perNs, unit,
                  figure.minNs / perNs, figure.maxNs / perNs);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchkit::SpreadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    using Figure = benchkit::SpreadReporter::Figure;
    const Figure model = reporter.Get("BM_HeroListDecodeToModel");
    const Figure decode = reporter.Get("BM_HeroListDecodeAlone");
    const Figure found = reporter.Get("BM_ItemByGuid");
    const Figure mapped = reporter.Get("BM_StdMapByGuid");
    const double pieces = 6.0 * GCNewHeroListPacket::kHeroCapacity;
    std::printf("\nmedians (fastest-slowest of %d repetitions)\n", kRepetitions);
    std::printf(
        "hero list to the model: %s = %.2f%% of the 22.2 ms frame; decode alone: %s (handler = %.1f x "
        "decode)\n",
        Spread(model, 1e3, "us").c_str(), 100.0 * model.medianNs / kFrameNs,
        Spread(decode, 1e3, "us").c_str(), benchkit::SpreadReporter::Ratio(model, decode));
    std::printf(
        "item by GUID among %d items: %s; std::map of the same keys: %s (look-up = %.2f x std::map)\n",
        3 * kItemsPerContainer, Spread(found, pieces, "ns").c_str(), Spread(mapped, pieces, "ns").c_str(),
        benchkit::SpreadReporter::Ratio(found, mapped));
    benchmark::Shutdown();
    return 0;
}
