// CGAskHandbookPacket (483): asks for the hand books; an empty body.
#pragma once

#include "Packet.h"

class CGAskHandbookPacket final : public RequestPacketOf<CGAskHandbookPacket, 483> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
