// CGListFactionPacket (710): asks for the list of guilds; an empty body.
#pragma once

#include "Packet.h"

class CGListFactionPacket final : public RequestPacketOf<CGListFactionPacket, 710> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
