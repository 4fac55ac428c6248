// CGUserMeiridengluPacket (489): asks for the daily login reward; an empty body.
#pragma once

#include "Packet.h"

class CGUserMeiridengluPacket final : public RequestPacketOf<CGUserMeiridengluPacket, 489> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
