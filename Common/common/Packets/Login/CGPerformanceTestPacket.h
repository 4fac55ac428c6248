// CGPerformanceTestPacket (10): a load-test request the client never builds.
#pragma once

#include <cstdint>

#include "Packet.h"

// Carries three 32-bit values and a guid, 12 bytes ahead of the guid, in declaration order;
// reordering the calls in Transfer would change the wire layout.
class CGPerformanceTestPacket final : public RequestPacketOf<CGPerformanceTestPacket, 10> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value1);
        io.Int(m_value2);
        io.Int(m_value3);
        io.Guid(m_guid);
    }

    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;
    std::int32_t m_value3 = 0;
    X_GUID m_guid;
};
