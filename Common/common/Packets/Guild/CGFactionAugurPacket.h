// CGFactionAugurPacket (714): draws the guild augury of a kind.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGFactionAugurPacket final : public RequestPacketOf<CGFactionAugurPacket, 714> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
    }

    std::int32_t m_kind = -1;
};
