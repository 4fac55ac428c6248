// CGMagnificentMatchPacket (550): one tournament request, its type and three integer arguments.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGMagnificentMatchPacket final : public RequestPacketOf<CGMagnificentMatchPacket, 550> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_type);
        io.Int(m_arg1);
        io.Int(m_arg2);
        io.Int(m_arg3);
    }

    std::int32_t m_type = -1;  // MagnificentMatchType
    std::int32_t m_arg1 = 0;
    std::int32_t m_arg2 = 0;
    std::int32_t m_arg3 = 0;
};
