// CGAskHuoDongListPacket (210): asks for the list of timed activities of the given kind.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskHuoDongListPacket final : public RequestPacketOf<CGAskHuoDongListPacket, 210> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
    }

    std::uint8_t m_kind = 255;  // ASK_HUODONG_TYPE
};
