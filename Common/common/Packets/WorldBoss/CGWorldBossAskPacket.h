// CGWorldBossAskPacket (520): a world-boss request of a type with two values; 12 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGWorldBossAskPacket final : public RequestPacketOf<CGWorldBossAskPacket, 520> {
public:
    enum AskType : std::int32_t {
        ASK_ENTER = 0,        // enter the boss of a kind
        ASK_LEAVE = 1,        // leave (value: the player's encouragement id)
        ASK_ENCOURAGE = 2,    // buy encouragement (value: tier - 1)
        ASK_ATTACK = 3,       // attack (value 1 pays to skip the cool-down)
        ASK_REPORT = 4,       // the current report
        ASK_LAST_REPORT = 5,  // the previous report
    };

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_askType);
        io.Int(m_first);
        io.Int(m_second);
    }

    std::int32_t m_askType = -1;  // AskType
    std::int32_t m_first = 0;     // the boss kind
    std::int32_t m_second = 0;
};
