// CGAskMissionListPacket (250): asks for the mission list; an empty body.
#pragma once

#include "Packet.h"

class CGAskMissionListPacket final : public RequestPacketOf<CGAskMissionListPacket, 250> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
