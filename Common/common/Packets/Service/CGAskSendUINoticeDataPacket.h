// CGAskSendUINoticeDataPacket (183): asks for the badge counts of the screens; an empty body.
#pragma once

#include "Packet.h"

class CGAskSendUINoticeDataPacket final : public RequestPacketOf<CGAskSendUINoticeDataPacket, 183> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
