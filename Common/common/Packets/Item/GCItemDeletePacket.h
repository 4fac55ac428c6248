// GCItemDeletePacket (27): items removed from one container.
#pragma once

#include <cstdint>

#include "Packet.h"

// Names one container and then lists the place and guid of each item removed from it, so a message
// cannot span two containers. Loops over m_items should be bounded by ItemCount(), since m_count
// is the raw received number.
class GCItemDeletePacket final : public PacketOf<GCItemDeletePacket, 27> {
public:
    static constexpr int kItemCapacity = 512;

    struct Entry {
        template <class IO>
        void Transfer(IO& io) {
            io.Int(m_place);
            io.Guid(m_item);
        }

        // Two bytes on the wire, signed so that -1 can mean no place.
        std::int16_t m_place = -1;
        X_GUID m_item;
    };

    int Execute(Player* player) override;

    // The items listed: the received count within 0..512.
    int ItemCount() const { return ReceivedCount(m_count, kItemCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_container);
        io.List(m_count, m_items);
    }

    std::uint8_t m_container = 0xFF;
    std::int32_t m_count = 0;
    Entry m_items[kItemCapacity];
};
