// CGAskHeroListPacket (80): asks for the heroes of one container.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskHeroListPacket final : public RequestPacketOf<CGAskHeroListPacket, 80> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_containerType);
    }

    std::uint8_t m_containerType = 0xFF;  // EM_HERO_CONTAINER_TYPE; the client asks for 0 only
};
