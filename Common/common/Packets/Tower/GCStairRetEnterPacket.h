// GCStairRetEnterPacket (361): the tower's enter record, nine values; 36 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCStairRetEnterPacket final : public PacketOf<GCStairRetEnterPacket, 361> {
public:
    static constexpr int kValueCount = 9;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Array(m_values);
    }

    // Places matter: GCStairBuyResultPacket brings new values for 3, 4 and 5, and the closing
    // values of GCStairPrizePacket match 6 to 8.
    std::int32_t m_values[kValueCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
};
