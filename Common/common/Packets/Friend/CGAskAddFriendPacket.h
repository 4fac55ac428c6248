// CGAskAddFriendPacket (462): invites a player to the friend list.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class CGAskAddFriendPacket final : public RequestPacketOf<CGAskAddFriendPacket, 462> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_target);
    }

    X_GUID m_target;
};
