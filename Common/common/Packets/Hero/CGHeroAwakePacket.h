// CGHeroAwakePacket (589): awakens a hero.
#pragma once

#include <cstdint>

#include "Packet.h"

// Names the hero by guid alone, without a position, and sends one more integer after it, 0 by
// default.
class CGHeroAwakePacket final : public RequestPacketOf<CGHeroAwakePacket, 589> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_hero);
        io.Int(m_value);
    }

    X_GUID m_hero;
    std::int32_t m_value = 0;
};
