// GCWorldBossGuwuBoradcast (528): the new total encouragement; 4 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

// Carries one 32-bit total through a Transfer shared by reading and writing; it stays 0 until
// filled in.
class GCWorldBossGuwuBoradcast final : public PacketOf<GCWorldBossGuwuBoradcast, 528> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_totalEncourage);
    }

    std::int32_t m_totalEncourage = 0;
};
