// Figures of the hero-list handler: a list of 256 heroes decoded from the input ring and taken into the
// model, with three containers of 500 items filed (each hero binds six pieces by GUID), per packet
// against the 22.2 ms frame, with the spread of the repetitions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchKit.h"
#include "DataPool.h"
#include "Hero/GCNewHeroListPacket.h"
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
        // Pieces from the end of the equipment container: the linear look-up's far side.
        for (int slot = 0; slot < 6; ++slot)
            hero.m_attr.m_equipGuid[slot] =
                X_GUID(0x20000 +
                       static_cast<unsigned>(kItemsPerContainer - 1 - (i * 6 + slot) % kItemsPerContainer));
        hero.m_position = static_cast<std::int16_t>(i);
    }
    return packet;
}

void BM_HeroListDecodeToModel(benchmark::State& state) {
    sys::SetConsoleEcho(false);
    DataPool::GetSingleton()->Initial();
    ObjectManager& objects = *DataPool::GetSingleton()->getObjectManager();
    objects.CreateObject(OBJECT_TYPE_SELF, X_GUID(kSelf));
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < kItemsPerContainer; ++i)
            objects.CreateItem(kItemClasses[c], X_GUID(0x10000 * (c + 1) + static_cast<unsigned>(i)));
    }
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
        const int handled = GCNewHeroListPacketHandler::Execute(packet.get(), nullptr);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (!ok || handled != 1) state.SkipWithError("the list did not reach the model");
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    const double meanNs = seconds * 1e9 / static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["frame_%"] = 100.0 * meanNs / kFrameNs;
    DataPool::GetSingleton()->Release();
}
BENCHMARK(BM_HeroListDecodeToModel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(10);

}  // namespace
