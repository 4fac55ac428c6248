// CGRockHeroPacket (75): shakes for a hero.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGRockHeroPacket final : public RequestPacketOf<CGRockHeroPacket, 75> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
    }

    // Starts at 0, so an untouched request carries 0 rather than -1.
    std::int32_t m_value = 0;
};
