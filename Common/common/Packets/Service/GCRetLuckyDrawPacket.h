// GCRetLuckyDrawPacket (452): the results of a lucky draw, which the client does not use.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCRetLuckyDrawPacket final : public PacketOf<GCRetLuckyDrawPacket, 452> {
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
