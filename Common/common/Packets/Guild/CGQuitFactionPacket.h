// CGQuitFactionPacket (719): leaves the player's guild; an empty body.
#pragma once

#include "Packet.h"

class CGQuitFactionPacket final : public RequestPacketOf<CGQuitFactionPacket, 719> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
