// GCUpdateMissionPacket (253): a mission whose state or progress changed.
#pragma once

#include "MissionData.h"
#include "Packet.h"

class GCUpdateMissionPacket final : public PacketOf<GCUpdateMissionPacket, 253> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_mission);
    }

    MissionData m_mission;
};
