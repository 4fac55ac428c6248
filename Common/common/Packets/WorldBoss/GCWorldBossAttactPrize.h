// GCWorldBossAttactPrize (526): what one attack on the world boss gained; 20 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCWorldBossAttactPrize final : public PacketOf<GCWorldBossAttactPrize, 526> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_badge);
        io.Int(m_gold);
        io.Int(m_unused);
        io.Int(m_damage);
    }

    std::int32_t m_badge = 0;
    std::int32_t m_gold = 0;
    std::int32_t m_unused = 0;
    std::int64_t m_damage = 0;  // damage dealt
};
