// GCSendAchieveIDPacket (485): an achievement just reached.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCSendAchieveIDPacket final : public PacketOf<GCSendAchieveIDPacket, 485> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_achievementId);
    }

    // The whole 4-byte body. It starts at 0, while the id in AchieveData starts at -1.
    std::int32_t m_achievementId = 0;
};
