// GCFactionApplyRefusePacket (695): the answer to refusing an application; an empty body.
#pragma once

#include "Packet.h"

class GCFactionApplyRefusePacket final : public PacketOf<GCFactionApplyRefusePacket, 695> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO&) {}
};
