// GCSendQiandaoToClientPacket (488): the sign-in state, 20 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCSendQiandaoToClientPacket final : public PacketOf<GCSendQiandaoToClientPacket, 488> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_daysSigned);
        io.Int(m_signedToday);
        io.Int(m_boxState);
        io.Int(m_currentDay);
        io.Int(m_canTake);
    }

    std::int32_t m_daysSigned = 0;
    std::int32_t m_signedToday = 0;  // 1 when signed today
    std::int32_t m_boxState = 0;
    std::int32_t m_currentDay = 0;
    std::int32_t m_canTake = 0;  // 1 when a reward can be taken
};
