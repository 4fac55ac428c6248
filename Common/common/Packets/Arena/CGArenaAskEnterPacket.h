// CGArenaAskEnterPacket (150): asks for the arena ladder; an empty body.
#pragma once

#include "Packet.h"

class CGArenaAskEnterPacket final : public RequestPacketOf<CGArenaAskEnterPacket, 150> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
