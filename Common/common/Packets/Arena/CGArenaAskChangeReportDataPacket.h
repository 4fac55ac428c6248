// CGArenaAskChangeReportDataPacket (151): asks for the replay of a fight report.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class CGArenaAskChangeReportDataPacket final : public RequestPacketOf<CGArenaAskChangeReportDataPacket, 151> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_guid);
        io.Int(m_saveId);
    }

    X_GUID m_guid;
    std::int32_t m_saveId = -1;  // the report's key
};
