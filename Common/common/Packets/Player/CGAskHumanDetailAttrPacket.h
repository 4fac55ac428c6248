// CGAskHumanDetailAttrPacket (60): asks for the player's own record.
#pragma once

#include "Packet.h"

class CGAskHumanDetailAttrPacket final : public RequestPacketOf<CGAskHumanDetailAttrPacket, 60> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_player);
    }

    X_GUID m_player;
};
