// CGAskGainRechargePacket (209): claims a recharge reward of the given kind.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskGainRechargePacket final : public RequestPacketOf<CGAskGainRechargePacket, 209> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
    }

    std::uint8_t m_kind = 255;  // EM_HUODONG_DATA
};
