// GCRetUserDataReadyPacket (44): the server has sent the player's data; an empty body.
#pragma once

#include "Packet.h"

class GCRetUserDataReadyPacket final : public PacketOf<GCRetUserDataReadyPacket, 44> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO&) {}
};
