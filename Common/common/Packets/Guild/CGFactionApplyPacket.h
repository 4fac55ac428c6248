// CGFactionApplyPacket (684): applies to join a guild.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class CGFactionApplyPacket final : public RequestPacketOf<CGFactionApplyPacket, 684> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_faction);
    }

    X_GUID m_faction;
};
