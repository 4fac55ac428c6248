// GCUserQiandaoPacket (487): the answer to a sign-in, with a reward for kind 1; 16 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCUserQiandaoPacket final : public PacketOf<GCUserQiandaoPacket, 487> {
public:
    static constexpr std::int32_t kReward = 1;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Int(m_value);
        io.Int(m_rewardId);
        io.Int(m_rewardCount);
    }

    std::int32_t m_kind = -1;
    std::int32_t m_value = -1;  // not used by the client
    std::int32_t m_rewardId = -1;
    std::int32_t m_rewardCount = -1;
};
