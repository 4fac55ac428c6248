// CGSubmitMissionPacket (254): hands in a finished mission.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGSubmitMissionPacket final : public RequestPacketOf<CGSubmitMissionPacket, 254> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_missionId);
    }

    std::int32_t m_missionId = -1;
};
