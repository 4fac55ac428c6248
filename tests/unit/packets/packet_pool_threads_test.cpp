// Packet pools taken from and given back to by several threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "Announcement/GCGameAnnouncementPacket.h"
#include "PacketClientFactoryManager.h"

namespace {

TEST(PacketPoolThreadsTest, ConcurrentTakersAlwaysGetAResetPacketOfTheirOwn) {
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::atomic<int> dirty{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                auto* packet = static_cast<GCGameAnnouncementPacket*>(registry.CreatePacket(448));
                if (!packet) {
                    ++failures;
                    continue;
                }
                if (packet->m_type != -1 || packet->m_templateId != -1) ++dirty;
                // Only this thread may see its marks while it holds the packet.
                packet->m_type = t;
                packet->m_templateId = round;
                if (packet->m_type != t || packet->m_templateId != round) ++dirty;
                if (!registry.RemovePacket(packet)) ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(dirty.load(), 0);
    EXPECT_EQ(failures.load(), 0);

    // No packet was lost or pooled twice: the pool holds at most one per thread, all distinct.
    PacketFactory* factory = registry.GetFactory(448);
    const int pooled = factory->PooledCount();
    EXPECT_GE(pooled, 1);
    EXPECT_LE(pooled, kThreads);
    std::set<Packet*> distinct;
    for (int i = 0; i < pooled; ++i) distinct.insert(registry.CreatePacket(448));
    EXPECT_EQ(static_cast<int>(distinct.size()), pooled);
    for (Packet* packet : distinct) registry.RemovePacket(packet);
    registry.Release();
}

}  // namespace
