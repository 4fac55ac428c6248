// CGMailDelPacket (125): deletes the mail of an index.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGMailDelPacket final : public RequestPacketOf<CGMailDelPacket, 125> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_index);
    }

    std::int32_t m_index = -1;
};
