// CGEquipManufacturePacket (69): an equipment-manufacture request that the client never builds.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGEquipManufacturePacket final : public RequestPacketOf<CGEquipManufacturePacket, 69> {
public:
    // The list's bound, as the other item lists have.
    static constexpr int kGuidCapacity = 512;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
        io.List(m_count, m_guids);
    }

    std::int32_t m_value = -1;
    std::int32_t m_count = 0;
    X_GUID m_guids[kGuidCapacity];
};
