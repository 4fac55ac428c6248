// CGAskRuneLootListPacket (580): asks for the players that can be looted for rune stones.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskRuneLootListPacket final : public RequestPacketOf<CGAskRuneLootListPacket, 580> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_list);
    }

    std::int32_t m_list = -1;  // which list
};
