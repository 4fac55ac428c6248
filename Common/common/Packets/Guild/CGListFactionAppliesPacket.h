// CGListFactionAppliesPacket (720): asks for the open applications to the player's guild; an empty body.
#pragma once

#include "Packet.h"

class CGListFactionAppliesPacket final : public RequestPacketOf<CGListFactionAppliesPacket, 720> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
