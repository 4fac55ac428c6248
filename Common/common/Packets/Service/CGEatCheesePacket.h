// CGEatCheesePacket (230): a request the client never sends.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGEatCheesePacket final : public RequestPacketOf<CGEatCheesePacket, 230> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
    }

    std::int32_t m_value = -1;
};
