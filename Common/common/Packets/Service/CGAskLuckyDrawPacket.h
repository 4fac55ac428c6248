// CGAskLuckyDrawPacket (451): asks for a lucky draw; an empty body.
#pragma once

#include "Packet.h"

class CGAskLuckyDrawPacket final : public RequestPacketOf<CGAskLuckyDrawPacket, 451> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
