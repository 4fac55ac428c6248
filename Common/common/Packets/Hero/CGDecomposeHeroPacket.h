// CGDecomposeHeroPacket (91): heroes to break down into items.
#pragma once

#include <cstdint>

#include "HeroItem/PacketEntries.h"
#include "Packet.h"

// Transfers a count and then one position and guid pair per hero; m_count must stay within 512,
// the room in m_heroes.
class CGDecomposeHeroPacket final : public RequestPacketOf<CGDecomposeHeroPacket, 91> {
public:
    static constexpr int kHeroCapacity = 512;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_heroes);
    }

    std::int32_t m_count = 0;
    PositionGuid m_heroes[kHeroCapacity];
};
