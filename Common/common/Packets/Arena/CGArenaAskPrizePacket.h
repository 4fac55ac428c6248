// CGArenaAskPrizePacket (154): asks for the ladder prize; an empty body.
#pragma once

#include "Packet.h"

class CGArenaAskPrizePacket final : public RequestPacketOf<CGArenaAskPrizePacket, 154> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
