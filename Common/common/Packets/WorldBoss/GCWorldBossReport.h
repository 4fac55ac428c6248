// GCWorldBossReport (531): the world boss's final ranking, best first, then the player's own entry.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

// One ranking entry; 44 bytes.
struct WorldBossRank {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
        io.Text(m_name);
        io.Int(m_damage);
    }

    bool IsEmpty() const { return m_value == -1; }

    std::int32_t m_value = -1;  // -1 marks an empty entry
    FixedText<32> m_name;       // may fill all 32 bytes
    std::uint64_t m_damage = 0;
};

class GCWorldBossReport final : public PacketOf<GCWorldBossReport, 531> {
public:
    static constexpr int kRankCapacity = 10;

    int Execute(Player* player) override;

    // 56 bytes and 44 per ranked entry.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_bossId);
        io.Int(m_killTime);
        io.List(m_rankCount, m_ranks);
        io.Field(m_own);
    }

    std::int32_t m_bossId = -1;
    std::int32_t m_killTime = 0;
    std::int32_t m_rankCount = 0;
    WorldBossRank m_ranks[kRankCapacity];
    WorldBossRank m_own;  // not empty: the kill reward was won
};
