// CGFactionApplyRefusePacket (686): refuses an application to the player's guild.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class CGFactionApplyRefusePacket final : public RequestPacketOf<CGFactionApplyRefusePacket, 686> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_applicant);
    }

    X_GUID m_applicant;
};
