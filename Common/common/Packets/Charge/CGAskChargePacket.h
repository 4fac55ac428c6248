// CGAskChargePacket (340): asks to start a recharge of the given recharge-table key.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskChargePacket final : public RequestPacketOf<CGAskChargePacket, 340> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_chargeId);
    }

    std::int32_t m_chargeId = -1;
};
