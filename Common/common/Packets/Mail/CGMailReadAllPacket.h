// CGMailReadAllPacket (126): opens every mail of a kind (EM_TYPE_MAIL_CONTENT).
#pragma once

#include <cstdint>

#include "Packet.h"

class CGMailReadAllPacket final : public RequestPacketOf<CGMailReadAllPacket, 126> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_which);
    }

    std::int32_t m_which = -1;
};
