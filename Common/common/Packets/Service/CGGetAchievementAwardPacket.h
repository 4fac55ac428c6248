// CGGetAchievementAwardPacket (235): takes the reward of an achievement.
#pragma once

#include <cstdint>

#include "Packet.h"

// Two 32-bit values, the first one leading on the wire; each stays -1 until the sender sets it.
class CGGetAchievementAwardPacket final : public RequestPacketOf<CGGetAchievementAwardPacket, 235> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_first);
        io.Int(m_second);
    }

    std::int32_t m_first = -1;
    std::int32_t m_second = -1;
};
