// CGTakeFactionAugurPacket (716): takes a reward of the guild augury.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGTakeFactionAugurPacket final : public RequestPacketOf<CGTakeFactionAugurPacket, 716> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_reward);
    }

    std::int32_t m_reward = 0;
};
