// GCWorldBossEnd (530): the world boss has ended; 8 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

// Delivers two 32-bit values that are unused but still transferred, so the packet keeps its length
// of 8 bytes.
class GCWorldBossEnd final : public PacketOf<GCWorldBossEnd, 530> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_unused1);
        io.Int(m_unused2);
    }

    std::int32_t m_unused1 = 0;
    std::int32_t m_unused2 = 0;
};
