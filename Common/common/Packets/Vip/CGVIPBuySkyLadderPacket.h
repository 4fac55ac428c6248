// CGVIPBuySkyLadderPacket (447): a VIP purchase the client never builds; an empty body.
#pragma once

#include "Packet.h"

class CGVIPBuySkyLadderPacket final : public RequestPacketOf<CGVIPBuySkyLadderPacket, 447> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
