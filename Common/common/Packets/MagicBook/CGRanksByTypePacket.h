// CGRanksByTypePacket (727): asks for a ranking by type: 0 power, 1 level, 2 guilds.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGRanksByTypePacket final : public RequestPacketOf<CGRanksByTypePacket, 727> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_type);
    }

    std::int32_t m_type = 0;
};
