// GCWorldBossBegin (529): the world boss has started; 4 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCWorldBossBegin final : public PacketOf<GCWorldBossBegin, 529> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_unused);
    }

    std::int32_t m_unused = 0;
};
