// CGCreateRolePacket (42): creates the account's role with its name, starting hero and head.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

class CGCreateRolePacket final : public RequestPacketOf<CGCreateRolePacket, 42> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_userId);
        io.Int(m_zero);
        io.Text(m_roleName);
        io.Int(m_heroTableId);
        io.Int(m_channel);
        io.Int(m_head);
        io.Text(m_deviceId);
    }

    FixedText<40> m_userId;
    std::int32_t m_zero = -1;  // the client sends 0
    FixedText<32> m_roleName;
    std::int32_t m_heroTableId = -1;
    std::int32_t m_channel = -1;
    std::int32_t m_head = -1;
    FixedText<40> m_deviceId;  // the MAC address text, or all zero
};
