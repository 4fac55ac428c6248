// CGMailDelAllPacket (127): deletes every mail of a kind (EM_TYPE_MAIL_CONTENT).
#pragma once

#include <cstdint>

#include "Packet.h"

class CGMailDelAllPacket final : public RequestPacketOf<CGMailDelAllPacket, 127> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_which);
    }

    std::int32_t m_which = -1;
};
