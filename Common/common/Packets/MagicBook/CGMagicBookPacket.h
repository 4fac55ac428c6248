// CGMagicBookPacket (725): a magic-book request; its kind selects the fields that follow.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGMagicBookPacket final : public RequestPacketOf<CGMagicBookPacket, 725> {
public:
    static constexpr std::int32_t kKindData = 0;
    static constexpr std::int32_t kKindDecompose = 1;
    static constexpr std::int32_t kKindTake = 2;
    static constexpr std::int32_t kTakeBig = 1;
    static constexpr std::int32_t kTakeSmall = 2;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        switch (m_kind) {
            case kKindDecompose:
                io.Int(m_decomposeValue);
                io.Guid(m_item);
                break;
            case kKindTake:
                io.Int(m_takeValue);
                io.Int(m_takeKind);
                io.Int(m_takeSmallValue);
                break;
            default:  // the data request and any other kind carry the kind only
                break;
        }
    }

    std::int32_t m_kind = 0;
    std::int32_t m_decomposeValue = 0;
    X_GUID m_item;  // the item decomposed
    std::int32_t m_takeValue = 0;
    std::int32_t m_takeKind = 0;        // kTakeBig or kTakeSmall
    std::int32_t m_takeSmallValue = 0;  // 0 for the big draw
};
