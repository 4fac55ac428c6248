// GCWorldBossAskEnterRetEnter (521): the world boss's state on entering; 52 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

// Carries a snapshot of the fight in a fixed order, without a mask. Three 64-bit values (both HP
// figures and the damage) and seven 32-bit ones give 3 * 8 + 7 * 4 = 52 bytes, so a changed member
// type or order changes the layout. The encouragement id and rank start at -1.
class GCWorldBossAskEnterRetEnter final : public PacketOf<GCWorldBossAskEnterRetEnter, 521> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_totalEncourage);
        io.Int(m_encourageId);
        io.Int(m_totalHp);
        io.Int(m_bossLevel);
        io.Int(m_endTime);
        io.Int(m_beginTime);
        io.Int(m_currentHp);
        io.Int(m_rank);
        io.Int(m_damage);
        io.Int(m_reviveCooldown);
    }

    std::int32_t m_totalEncourage = 0;
    std::int32_t m_encourageId = -1;  // the player's own
    std::int64_t m_totalHp = 0;
    std::int32_t m_bossLevel = 0;
    std::int32_t m_endTime = 0;
    std::int32_t m_beginTime = 0;
    std::int64_t m_currentHp = 0;
    std::int32_t m_rank = -1;
    std::int64_t m_damage = 0;  // the player's accumulated damage
    std::int32_t m_reviveCooldown = 0;
};
