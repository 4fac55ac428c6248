// CGFactionViewMemsPacket (688): asks for the members of the player's guild; an empty body.
#pragma once

#include "Packet.h"

class CGFactionViewMemsPacket final : public RequestPacketOf<CGFactionViewMemsPacket, 688> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
