// GCDecomposeHeroPacket (92): the gold and items a decomposition gave.
#pragma once

#include <cstdint>

#include "HeroItem/PacketEntries.h"
#include "Packet.h"

class GCDecomposeHeroPacket final : public PacketOf<GCDecomposeHeroPacket, 92> {
public:
    static constexpr int kItemCapacity = 512;

    int Execute(Player* player) override;

    // The items listed: the received count within 0..512.
    int ItemCount() const { return ReceivedCount(m_count, kItemCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_gold);
        io.List(m_count, m_items);
    }

    std::int32_t m_gold = 0;
    std::int32_t m_count = 0;
    TableIdCount m_items[kItemCapacity];
};
