// CGSellItemPacket (74): sells items of one container.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class CGSellItemPacket final : public RequestPacketOf<CGSellItemPacket, 74> {
public:
    static constexpr int kCapacity = 512;

    // One item sold: its place, its guid and how many.
    struct Entry {
        template <class IO>
        void Transfer(IO& io) {
            io.Int(m_place);
            io.Guid(m_item);
            io.Int(m_count);
        }

        std::int32_t m_place = -1;
        X_GUID m_item;
        std::int32_t m_count = -1;
    };

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_container);
        io.List(m_count, m_entries);
    }

    std::uint8_t m_container = 255;
    std::int32_t m_count = 0;
    Entry m_entries[kCapacity];
};
