// CGAskFriendListPacket (464): asks for the friend list; an empty body.
#pragma once

#include "Packet.h"

class CGAskFriendListPacket final : public RequestPacketOf<CGAskFriendListPacket, 464> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
