// CGHuoDongRewardPacket (213): claims the reward of one step of an activity.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGHuoDongRewardPacket final : public RequestPacketOf<CGHuoDongRewardPacket, 213> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_tableId);
        io.Int(m_step);
        io.Guid(m_player);
    }

    std::int32_t m_tableId = -1;  // key of the activity table
    std::int32_t m_step = -1;
    X_GUID m_player;  // not set by the client
};
