// CGAskSearchFriendPacket (470): searches players by name.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

class CGAskSearchFriendPacket final : public RequestPacketOf<CGAskSearchFriendPacket, 470> {
public:
    // The name travels before the kind.
    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_name);
        io.Int(m_kind);
    }

    std::uint8_t m_kind = 255;
    FixedText<32> m_name;
};
