// GCMailNotifyPacket (120): a new mail has arrived; an empty body.
#pragma once

#include "Packet.h"

class GCMailNotifyPacket final : public PacketOf<GCMailNotifyPacket, 120> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO&) {}
};
