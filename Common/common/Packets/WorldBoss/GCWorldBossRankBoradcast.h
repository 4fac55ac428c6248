// GCWorldBossRankBoradcast (527): the player's world-boss rank; 12 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

// Carries the rank, -1 until filled in, and an unused 64-bit value that still travels: 4 + 8 = 12
// bytes.
class GCWorldBossRankBoradcast final : public PacketOf<GCWorldBossRankBoradcast, 527> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_rank);
        io.Int(m_unused);
    }

    std::int32_t m_rank = -1;
    std::int64_t m_unused = 0;
};
