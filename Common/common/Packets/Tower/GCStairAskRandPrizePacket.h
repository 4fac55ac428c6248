// GCStairAskRandPrizePacket (363): the tower offers its random prize; an empty body.
#pragma once

#include "Packet.h"

class GCStairAskRandPrizePacket final : public PacketOf<GCStairAskRandPrizePacket, 363> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO&) {}
};
