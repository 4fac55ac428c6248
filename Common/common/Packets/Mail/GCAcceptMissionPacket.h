// GCAcceptMissionPacket (252): a mission newly accepted.
#pragma once

#include "MissionData.h"
#include "Packet.h"

// The body is a single mission record: an id, a state and five progress values, 7 x 4 = 28 bytes.
class GCAcceptMissionPacket final : public PacketOf<GCAcceptMissionPacket, 252> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_mission);
    }

    MissionData m_mission;
};
