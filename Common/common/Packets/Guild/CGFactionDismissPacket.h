// CGFactionDismissPacket (692): dismisses the player's guild; an empty body.
#pragma once

#include "Packet.h"

class CGFactionDismissPacket final : public RequestPacketOf<CGFactionDismissPacket, 692> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
