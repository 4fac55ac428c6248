// CGUpgrateHeroPacket (88): a hero upgrade request that the client never builds.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGUpgrateHeroPacket final : public RequestPacketOf<CGUpgrateHeroPacket, 88> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
        io.Guid(m_hero);
    }

    std::int32_t m_value = -1;
    X_GUID m_hero;
};
