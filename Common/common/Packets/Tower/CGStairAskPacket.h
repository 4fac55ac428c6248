// CGStairAskPacket (360): a tower request of a kind, with a value for kinds 3..6.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGStairAskPacket final : public RequestPacketOf<CGStairAskPacket, 360> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Int(m_value);
    }

    std::int32_t m_kind = 0;    // 1..6; 0 for anything else
    std::int32_t m_value = -1;  // kinds 3..6 only
};
