// GCNewItemListPacket (21): the content of one item container.
#pragma once

#include <cstdint>

#include "ItemData.h"
#include "Packet.h"

class GCNewItemListPacket final : public PacketOf<GCNewItemListPacket, 21> {
public:
    static constexpr int kItemCapacity = 512;

    // One item of the list: its place in the container, then its record (15, 31 or 35 bytes by class).
    struct Entry {
        template <class IO>
        void Transfer(IO& io) {
            io.Int(m_place);
            io.Field(m_item);
        }

        std::int16_t m_place = -1;
        ItemData m_item;
    };

    int Execute(Player* player) override;

    // The items listed: the received count within 0..512.
    int ItemCount() const { return ReceivedCount(m_count, kItemCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_owner);
        io.Int(m_containerType);
        io.Int(m_containerSize);
        io.List(m_count, m_items);
    }

    X_GUID m_owner;
    std::uint8_t m_containerType = 0xFF;
    std::int32_t m_containerSize = 0;  // the bag size the store takes for this container
    std::int32_t m_count = 0;
    Entry m_items[kItemCapacity];
};
