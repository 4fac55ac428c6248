// CGArenaChallengePacket (155): challenges a ladder opponent.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class CGArenaChallengePacket final : public RequestPacketOf<CGArenaChallengePacket, 155> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_opponent);
        io.Int(m_rank);
    }

    X_GUID m_opponent;
    std::int32_t m_rank = 0;  // carries the opponent entry's robot flag, not a rank
};
