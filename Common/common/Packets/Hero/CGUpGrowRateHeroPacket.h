// CGUpGrowRateHeroPacket (93): evolves or advances a hero, with heroes or items as materials.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGUpGrowRateHeroPacket final : public RequestPacketOf<CGUpGrowRateHeroPacket, 93> {
public:
    static constexpr int kMaterialCapacity = 512;

    // What the evolve request asks for; the advance leaves it 0.
    enum OperationType : std::int32_t {
        OPERATION_NONE = 0,
        OPERATION_REVERT = 1,  // one growth step back
    };

    // Material kinds, of the list and of each entry.
    static constexpr std::int32_t kMaterialHeroes = 0;
    static constexpr std::int32_t kMaterialItems = 1;
    static constexpr std::int32_t kEntryItem = 1;
    static constexpr std::int32_t kEntryHero = -1;

    struct Material {
        template <class IO>
        void Transfer(IO& io) {
            io.Int(m_position);
            io.Guid(m_guid);
            io.Int(m_kind);
        }

        std::int32_t m_position = -1;  // a hero's position or an item's place in the bag
        X_GUID m_guid;
        std::int32_t m_kind = -1;  // 1 an item, -1 a hero
    };

    // The material count travels ahead of the list's kind, apart from its entries.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
        io.Guid(m_hero);
        io.Int(m_materialCount);
        io.Int(m_materialKind);
        io.Elements(m_materials, m_materialCount);
        io.Int(m_operation);
    }

    std::int32_t m_value = -1;
    X_GUID m_hero;
    std::int32_t m_materialCount = 0;
    std::int32_t m_materialKind = 0;  // 0 heroes, 1 items
    Material m_materials[kMaterialCapacity];
    std::int32_t m_operation = OPERATION_NONE;
};
