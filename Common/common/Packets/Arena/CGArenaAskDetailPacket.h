// CGArenaAskDetailPacket (152): asks about another player (line-up, heroes, ...) by kind.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class CGArenaAskDetailPacket final : public RequestPacketOf<CGArenaAskDetailPacket, 152> {
public:
    // The kind byte travels last, whatever the order in memory.
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_guid);
        io.Int(m_value);
        io.Int(m_infoType);
    }

    std::uint8_t m_infoType = 0;  // ASK_INFO_TYPE
    X_GUID m_guid;                // the player asked about
    std::int32_t m_value = 0;
};
