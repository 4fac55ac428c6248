// CGUseItemPacket (28): uses items, optionally on a hero.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGUseItemPacket final : public RequestPacketOf<CGUseItemPacket, 28> {
public:
    static constexpr int kItemCapacity = 512;

    struct Entry {
        template <class IO>
        void Transfer(IO& io) {
            io.Int(m_place);
            io.Guid(m_item);
            io.Int(m_useCount);
        }

        std::int32_t m_place = -1;
        X_GUID m_item;
        std::int32_t m_useCount = -1;  // how many to use
    };

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_container);
        io.List(m_count, m_items);
        io.Guid(m_hero);
    }

    std::uint8_t m_container = 0xFF;  // of the last item, or 1
    std::int32_t m_count = 0;
    Entry m_items[kItemCapacity];
    X_GUID m_hero;  // the hero that receives the effect
};
