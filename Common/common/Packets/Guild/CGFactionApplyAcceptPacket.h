// CGFactionApplyAcceptPacket (685): accepts an application to the player's guild.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class CGFactionApplyAcceptPacket final : public RequestPacketOf<CGFactionApplyAcceptPacket, 685> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_applicant);
    }

    X_GUID m_applicant;
};
