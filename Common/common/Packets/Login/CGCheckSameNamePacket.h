// CGCheckSameNamePacket (48): asks whether a role name is already taken.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

class CGCheckSameNamePacket final : public RequestPacketOf<CGCheckSameNamePacket, 48> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_userId);
        io.Text(m_roleName);
        io.Int(m_unused);
    }

    FixedText<40> m_userId;
    FixedText<32> m_roleName;
    std::int32_t m_unused = -1;  // not set by the client
};
