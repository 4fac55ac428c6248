// GCStairRandItemPacket (364): the tower's random prize drawn; 16 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCStairRandItemPacket final : public PacketOf<GCStairRandItemPacket, 364> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_randPrize);
        // Both array values go between the prize and the third item value: 4 + 8 + 4 = 16 bytes.
        // Reordering these calls changes the wire layout.
        io.Array(m_itemValues);
        io.Int(m_thirdItemValue);
    }

    std::int32_t m_randPrize = -1;
    std::int32_t m_itemValues[2] = {-1, -1};
    std::int32_t m_thirdItemValue = -1;
};
