// CGRequestAnnounSystemPacket (449): asks for the scrolling announcements.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGRequestAnnounSystemPacket final : public RequestPacketOf<CGRequestAnnounSystemPacket, 449> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_unused);
    }

    std::int32_t m_unused = -1;  // not set by the client
};
