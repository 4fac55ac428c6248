// GCKickFactionMemberPacket (708): a member was removed from the player's guild.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class GCKickFactionMemberPacket final : public PacketOf<GCKickFactionMemberPacket, 708> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_member);
    }

    X_GUID m_member;
};
