// GCFactionApplyPacket (694): the answer to a guild application; an empty body.
#pragma once

#include "Packet.h"

class GCFactionApplyPacket final : public PacketOf<GCFactionApplyPacket, 694> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO&) {}
};
