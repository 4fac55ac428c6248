// CGAskLuckyLotteryPacket (453): asks for a lucky lottery; an empty body.
#pragma once

#include "Packet.h"

class CGAskLuckyLotteryPacket final : public RequestPacketOf<CGAskLuckyLotteryPacket, 453> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
