// CGCompoundPacket (442): composes heroes, equipment or runes from materials.
#pragma once

#include <cstdint>

#include "HeroItem/PacketEntries.h"
#include "Packet.h"

class CGCompoundPacket final : public RequestPacketOf<CGCompoundPacket, 442> {
public:
    static constexpr int kMaterialCapacity = 512;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Int(m_value);
        io.Int(m_unused);
        io.List(m_count, m_materials);
    }

    std::int32_t m_kind = -1;  // 0 heroes are the materials, 1 equipment, 2 none
    std::int32_t m_value = 0;
    std::int32_t m_unused = 0;  // not set by the client
    std::int32_t m_count = 0;
    PositionGuid m_materials[kMaterialCapacity];
};
