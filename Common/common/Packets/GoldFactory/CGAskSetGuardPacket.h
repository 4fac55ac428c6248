// CGAskSetGuardPacket (476): places a hero in the gold factory as its producer.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class CGAskSetGuardPacket final : public RequestPacketOf<CGAskSetGuardPacket, 476> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_guid);
        io.Int(m_first);
        io.Int(m_second);
    }

    X_GUID m_guid;
    std::int32_t m_first = -1;
    std::int32_t m_second = -1;
};
