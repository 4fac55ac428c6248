// CGArenaAskBuyPacket (169): buys further arena challenges; an empty body.
#pragma once

#include "Packet.h"

class CGArenaAskBuyPacket final : public RequestPacketOf<CGArenaAskBuyPacket, 169> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
