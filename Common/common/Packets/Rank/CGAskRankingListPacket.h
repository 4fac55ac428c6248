// CGAskRankingListPacket (457): asks for the fight and campaign rankings; an empty body.
#pragma once

#include "Packet.h"

class CGAskRankingListPacket final : public RequestPacketOf<CGAskRankingListPacket, 457> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
