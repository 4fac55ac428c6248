// CGAskRolelistPacket (40): the first request of a session, asking for the account's role.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

class CGAskRolelistPacket final : public RequestPacketOf<CGAskRolelistPacket, 40> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_userId);
        io.Int(m_zero);
        io.Int(m_serverId);
        io.Text(m_unused);
        io.Text(m_version);
        io.Int(m_channel);
    }

    FixedText<40> m_userId;
    std::int32_t m_zero = -1;  // the client sends 0
    std::int32_t m_serverId = -1;
    FixedText<16> m_unused;  // not filled by the client
    FixedText<64> m_version;
    std::int32_t m_channel = -1;
};
