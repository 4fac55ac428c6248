// CGBuyBearPointPacket (232): buys points of a kind.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGBuyBearPointPacket final : public RequestPacketOf<CGBuyBearPointPacket, 232> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
    }

    std::int32_t m_value = -1;
};
