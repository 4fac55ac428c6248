// GCWorldBossGuwuResult (525): the outcome of buying encouragement; 12 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

// Carries three 32-bit values in a fixed order; the id starts at -1, so an unfilled packet differs
// from one that holds id 0.
class GCWorldBossGuwuResult final : public PacketOf<GCWorldBossGuwuResult, 525> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_encourageId);
        io.Int(m_prizeValue);
        io.Int(m_totalEncourage);
    }

    std::int32_t m_encourageId = -1;
    std::int32_t m_prizeValue = 0;
    std::int32_t m_totalEncourage = 0;
};
