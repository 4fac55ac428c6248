// GCRetLuckyLotteryPacket (454): the results of a lucky lottery, which the client does not use.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCRetLuckyLotteryPacket final : public PacketOf<GCRetLuckyLotteryPacket, 454> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_first);
        io.Int(m_second);
    }

    std::int32_t m_first = 0;
    std::int32_t m_second = 0;
};
