// CGKickFactionMemberPacket (705): removes a member from the guild.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class CGKickFactionMemberPacket final : public RequestPacketOf<CGKickFactionMemberPacket, 705> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_member);
    }

    X_GUID m_member;
};
