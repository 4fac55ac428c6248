// CGMailReadPacket (123): opens a mail, with the player's answer to a mail that asks for one.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGMailReadPacket final : public RequestPacketOf<CGMailReadPacket, 123> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_index);
        io.Int(m_choice);
    }

    std::int32_t m_index = -1;
    std::uint8_t m_choice = 255;
};
