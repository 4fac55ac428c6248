// CGAskClosePacket (47): the client leaves the game; an empty body.
#pragma once

#include "Packet.h"

class CGAskClosePacket final : public RequestPacketOf<CGAskClosePacket, 47> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
