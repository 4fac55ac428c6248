// CGAskExplorePacket (216): one adventure request; the request functions send kinds 0..2 only.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskExplorePacket final : public RequestPacketOf<CGAskExplorePacket, 216> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
    }

    std::int32_t m_kind = -1;
};
