// CGPowerMallDataPacket (591): a power-mall request; its kind selects the field that follows.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGPowerMallDataPacket final : public RequestPacketOf<CGPowerMallDataPacket, 591> {
public:
    static constexpr std::int32_t kKindBuySpecial = 8;
    static constexpr std::int32_t kKindBuyInterval = 9;
    static constexpr std::int32_t kKindRankRegion = 10;
    static constexpr std::int32_t kKindRankTotal = 11;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        switch (m_kind) {
            case kKindBuySpecial:
            case kKindBuyInterval:
                io.Int(m_value);
                break;
            case kKindRankRegion:
                io.Int(m_region);
                break;
            default:  // the total ranking and any other kind carry the kind only
                break;
        }
    }

    std::int32_t m_kind = -1;
    std::int32_t m_value = 0;   // what the two purchases buy
    std::int32_t m_region = 0;  // the low 32 bits of the region
};
