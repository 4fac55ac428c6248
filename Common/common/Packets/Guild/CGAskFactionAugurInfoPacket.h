// CGAskFactionAugurInfoPacket (712): asks for the state of the guild augury.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class CGAskFactionAugurInfoPacket final : public RequestPacketOf<CGAskFactionAugurInfoPacket, 712> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_unused);
    }

    X_GUID m_unused;  // always none
};
