// CGReplaceFightHeroPacket (63): puts one hero in another's line-up place; the equipment the first
// hero wears goes along.
#pragma once

#include <cstdint>

#include "HeroItem/PacketEntries.h"
#include "Packet.h"

class CGReplaceFightHeroPacket final : public RequestPacketOf<CGReplaceFightHeroPacket, 63> {
public:
    static constexpr int kEquipCapacity = 6;

    // The second hero argument travels first. A count above six is refused rather than sent with six
    // entries, which a receiver would misread.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_secondPosition);
        io.Guid(m_second);
        io.Int(m_firstPosition);
        io.Guid(m_first);
        io.Int(m_matrixType);
        io.List(m_equipCount, m_equips);
    }

    std::int32_t m_secondPosition = -1;
    X_GUID m_second;
    std::int32_t m_firstPosition = -1;
    X_GUID m_first;
    std::int32_t m_matrixType = -1;  // EN_HUMAN_MATRIX_TYPE
    std::int32_t m_equipCount = 0;
    BagPlaceGuid m_equips[kEquipCapacity];  // the first hero's worn pieces in slot order
};
