// CGMailAskOpenPacket (121): asks for the whole mail box; an empty body.
#pragma once

#include "Packet.h"

class CGMailAskOpenPacket final : public RequestPacketOf<CGMailAskOpenPacket, 121> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
