// CGFreshGuidePacket (236): reports the tutorial group reached.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGFreshGuidePacket final : public RequestPacketOf<CGFreshGuidePacket, 236> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_group);
    }

    std::int32_t m_group = -1;
};
