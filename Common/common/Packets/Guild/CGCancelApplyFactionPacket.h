// CGCancelApplyFactionPacket (723): withdraws an application to a guild.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class CGCancelApplyFactionPacket final : public RequestPacketOf<CGCancelApplyFactionPacket, 723> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_faction);
    }

    X_GUID m_faction;
};
