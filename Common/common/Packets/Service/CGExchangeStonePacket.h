// CGExchangeStonePacket (181): exchanges gems.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGExchangeStonePacket final : public RequestPacketOf<CGExchangeStonePacket, 181> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
    }

    // The whole body; it travels as -1 unless the sender sets it.
    std::int32_t m_value = -1;
};
