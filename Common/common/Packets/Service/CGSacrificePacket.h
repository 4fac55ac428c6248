// CGSacrificePacket (73): a request the client never sends.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGSacrificePacket final : public RequestPacketOf<CGSacrificePacket, 73> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_first);
        io.Int(m_second);
    }

    std::int32_t m_first = -1;
    std::int32_t m_second = -1;
};
