// GCWorldBossFightBroadcast (524): one player's attack on the world boss; 48 bytes.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

class GCWorldBossFightBroadcast final : public PacketOf<GCWorldBossFightBroadcast, 524> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_attackerName);
        io.Int(m_damage);
        io.Int(m_hpAfter);
    }

    FixedText<32> m_attackerName;  // may fill all 32 bytes
    std::int64_t m_damage = 0;
    std::int64_t m_hpAfter = 0;  // the boss's HP after the attack
};
