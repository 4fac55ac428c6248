// CGAskBuyRuneLootTimesPacket (586): buys more rune-loot attempts; an empty body.
#pragma once

#include "Packet.h"

class CGAskBuyRuneLootTimesPacket final : public RequestPacketOf<CGAskBuyRuneLootTimesPacket, 586> {
public:
    template <class IO>
    void Transfer(IO&) {}
};
