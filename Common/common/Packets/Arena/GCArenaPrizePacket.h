// GCArenaPrizePacket (153): the ladder prize and the time until the next one.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCArenaPrizePacket final : public PacketOf<GCArenaPrizePacket, 153> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_prize);
        io.Int(m_nextPrizeSeconds);
    }

    std::int32_t m_prize = -1;             // shown after language text 16019
    std::int32_t m_nextPrizeSeconds = -1;  // the arena store keeps milliseconds
};
