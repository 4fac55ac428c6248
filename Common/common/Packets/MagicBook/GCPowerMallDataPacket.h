// GCPowerMallDataPacket (592): a power-mall answer; its kind selects the part that follows.
#pragma once

#include <cstdint>

#include "MagicBook/PowerMallRecords.h"
#include "MagicBook/RankRecords.h"
#include "Packet.h"

// Reads or writes the kind first, then only the members that the kind selects. Transfer does not
// reset the others, so a handler must check m_kind before it uses any of them. Kinds 8 to 11 have
// the same numbers as in CGPowerMallDataPacket.
class GCPowerMallDataPacket final : public PacketOf<GCPowerMallDataPacket, 592> {
public:
    static constexpr std::int32_t kKindSummary = 0;
    static constexpr std::int32_t kKindMall = 1;
    static constexpr std::int32_t kKindBuySpecial = 8;
    static constexpr std::int32_t kKindBuyInterval = 9;
    static constexpr std::int32_t kKindRankRegion = 10;
    static constexpr std::int32_t kKindRankTotal = 11;
    static constexpr std::int32_t kKindValue = 20;
    static constexpr int kSummaryCount = 9;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        switch (m_kind) {
            case kKindSummary:
                // A fixed array travels without a count, so this kind is always nine values, 36
                // bytes.
                io.Array(m_summary);
                break;
            case kKindMall:
                io.Field(m_mall);
                // Follows the mall here, but stands alone after the kind for kKindValue.
                io.Int(m_value);
                break;
            case kKindBuySpecial:
            case kKindBuyInterval:
                io.Field(m_mall);
                break;
            case kKindRankRegion:
            case kKindRankTotal:
                io.Field(m_ranks);
                break;
            case kKindValue:
                io.Int(m_value);
                break;
            default:  // any other kind carries the kind only
                break;
        }
    }

    std::int32_t m_kind = -1;
    std::int32_t m_summary[kSummaryCount] = {};
    // Held in place whatever the kind: 5000 purchases alone take at least 60,000 bytes.
    _POWERMALL_LOAD m_mall;
    PlayerLevelPowerRanks m_ranks;
    std::int32_t m_value = 0;
};
