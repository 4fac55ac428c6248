// The ranking store: copies of the last ranking answer's lists.
#include "Ranklistdata.h"

#include "GameLog.h"
#include "Rank/GCSendRankingListPacket.h"

namespace {

// Copies a ranking answer into two lists that outlive the packet. Counts from the packet are first
// clamped to 0..100, so -5 reads nothing and 250 reads 100 entries.
int Held(int count) {
    return count < 0 ? 0 : (count > Ranklistdata::kCapacity ? Ranklistdata::kCapacity : count);
}

}  // namespace

void Ranklistdata::Release() {
    m_copySceneRanks.clear();
    m_fightRanks.clear();
    m_rankValue1 = 0;
    m_rankValue2 = 0;
}

void Ranklistdata::OnServerData(const GCSendRankingListPacket* packet) {
    // Clearing before the null check is what leaves the store empty, not stale, when the answer is
    // missing.
    Release();
    if (!packet) {
        GAME_LOG(0, "ranking answer missing");
        return;
    }
    // Held clamps to this class's capacity, so the packet's arrays must be equally long for the
    // copies to stay inside them.
    static_assert(GCSendRankingListPacket::kCapacity == kCapacity);
    const int fights = Held(packet->m_fightCount);
    m_fightRanks.assign(packet->m_fightRanks, packet->m_fightRanks + fights);
    const int stages = Held(packet->m_copySceneCount);
    for (int i = 0; i < stages; ++i) {
        const RankingListCopyScenetData& entry = packet->m_copySceneRanks[i];
        // Skipped entries still use up the count: 10 sent with 2 negative gives 8 kept, in their
        // sent order.
        if (entry.m_values[3] < 0 || entry.m_values[4] < 0) continue;
        m_copySceneRanks.push_back(entry);
    }
    // The two values travel ahead of the lists.
    m_rankValue1 = packet->m_rankValue1;
    m_rankValue2 = packet->m_rankValue2;
}
