// CGBuyActionPointPacket (180): buys action points; an empty body.
#pragma once

#include "Packet.h"

class CGBuyActionPointPacket final : public RequestPacketOf<CGBuyActionPointPacket, 180> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
