// GCRechargePowerPacket (482): the outcome of a recharge, as one of two tips; 6 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCRechargePowerPacket final : public PacketOf<GCRechargePowerPacket, 482> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Int(m_value);
        io.Int(m_unused);
    }

    std::uint8_t m_kind = 255;  // 1 and 2 select the tip texts 13733 and 13734
    std::int32_t m_value = -1;  // shown in the tip
    std::uint8_t m_unused = 255;
};
