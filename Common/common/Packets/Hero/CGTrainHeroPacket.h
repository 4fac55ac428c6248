// CGTrainHeroPacket (90): rebirth or return to the previous form of a hero, with the equipment it wears.
#pragma once

#include <cstdint>

#include "HeroItem/PacketEntries.h"
#include "Packet.h"

class CGTrainHeroPacket final : public RequestPacketOf<CGTrainHeroPacket, 90> {
public:
    static constexpr int kEquipCapacity = 6;

    // The equipment count travels ahead of the hero's guid, apart from its entries.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_position);
        io.Int(m_equipCount);
        io.Guid(m_hero);
        io.Elements(m_equips, m_equipCount);
        io.Int(m_flag);
    }

    std::int32_t m_position = -1;
    std::int32_t m_equipCount = 0;
    X_GUID m_hero;
    BagPlaceGuid m_equips[kEquipCapacity];  // worn pieces in slot order
    std::int32_t m_flag = 0;                // 1 for the return to the previous form, else 0
};
