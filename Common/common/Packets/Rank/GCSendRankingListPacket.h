// GCSendRankingListPacket (458): the fight ranking and the campaign ranking, both counts up front.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "Rank/RankingListRecords.h"

class GCSendRankingListPacket final : public PacketOf<GCSendRankingListPacket, 458> {
public:
    static constexpr int kCapacity = 100;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_unused);
        io.Int(m_fightCount);
        io.Int(m_copySceneCount);
        io.Int(m_rankValue1);
        io.Int(m_rankValue2);
        io.Elements(m_fightRanks, m_fightCount);
        io.Elements(m_copySceneRanks, m_copySceneCount);
    }

    std::int32_t m_unused = 0;
    std::int32_t m_fightCount = 0;
    std::int32_t m_copySceneCount = 0;
    std::int32_t m_rankValue1 = 0;  // kept by the ranking store
    std::int32_t m_rankValue2 = 0;
    RankingListFightData m_fightRanks[kCapacity];  // best first
    RankingListCopyScenetData m_copySceneRanks[kCapacity];
};
