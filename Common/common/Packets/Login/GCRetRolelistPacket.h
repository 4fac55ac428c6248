// GCRetRolelistPacket (41): the account's role on this server, or none.
#pragma once

#include "Packet.h"

class GCRetRolelistPacket final : public PacketOf<GCRetRolelistPacket, 41> {
public:
    int Execute(Player* player) override;

    // None and all bits clear both mean the account has no role yet.
    bool HasRole() const { return m_role.IsValid(); }

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_role);
    }

    X_GUID m_role;
};
