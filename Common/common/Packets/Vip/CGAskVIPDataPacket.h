// CGAskVIPDataPacket (445): asks for the player's VIP state; an empty body.
#pragma once

#include "Packet.h"

class CGAskVIPDataPacket final : public RequestPacketOf<CGAskVIPDataPacket, 445> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
