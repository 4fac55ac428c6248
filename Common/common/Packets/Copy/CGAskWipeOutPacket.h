// CGAskWipeOutPacket (109): asks to sweep a cleared level a number of times.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskWipeOutPacket final : public RequestPacketOf<CGAskWipeOutPacket, 109> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_levelId);
        io.Int(m_sweeps);
    }

    std::int32_t m_levelId = -1;
    std::int32_t m_sweeps = 0;
};
