// CGAskRechargePowerPacket (481): recharges a gold factory; 13 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

// Lays out m_first, the guid and m_third without padding, so the guid starts at offset 4 and the
// last byte sits at 12.
class CGAskRechargePowerPacket final : public RequestPacketOf<CGAskRechargePowerPacket, 481> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_first);
        io.Guid(m_guid);
        io.Int(m_third);
    }

    std::int32_t m_first = -1;
    X_GUID m_guid;
    std::uint8_t m_third = 255;
};
