// CGAskFightPacket (101): asks the server for a fight of a kind against a level or an opponent.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class CGAskFightPacket final : public RequestPacketOf<CGAskFightPacket, 101> {
public:
    // 13 bytes: the opponent's guid sits at offset 5.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_target);
        io.Int(m_fightType);
        io.Guid(m_opponent);
    }

    std::int32_t m_target = -1;    // the level or target id
    std::uint8_t m_fightType = 0;  // EM_LOGIC_FIGHT_TYPE
    X_GUID m_opponent;
};
