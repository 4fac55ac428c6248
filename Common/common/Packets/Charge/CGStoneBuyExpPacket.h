// CGStoneBuyExpPacket (459): spends gems on experience for a hero or an item.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGStoneBuyExpPacket final : public RequestPacketOf<CGStoneBuyExpPacket, 459> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_cost);
        io.Int(m_amount);
        io.Int(m_kind);
        io.Guid(m_target);
    }

    std::int32_t m_cost = 0;
    std::int32_t m_amount = 0;
    std::int32_t m_kind = -1;  // EN_STONE_BUY_EXP, 0..2
    X_GUID m_target;
};
