// GCMissionListPacket (251): the player's missions.
#pragma once

#include <cstdint>

#include "MissionData.h"
#include "Packet.h"

class GCMissionListPacket final : public PacketOf<GCMissionListPacket, 251> {
public:
    static constexpr int kCapacity = 256;

    int Execute(Player* player) override;

    // The missions carried and usable: the received count within 0..256.
    int Count() const { return ReceivedCount(m_count, kCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_missions);
    }

    std::int32_t m_count = 0;
    MissionData m_missions[kCapacity];
};
