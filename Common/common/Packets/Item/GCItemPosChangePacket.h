// GCItemPosChangePacket (23): an item moved to a new place.
#pragma once

#include "Item/ItemPlace.h"
#include "Packet.h"

class GCItemPosChangePacket final : public PacketOf<GCItemPosChangePacket, 23> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_from);
        io.Guid(m_item);
        io.Field(m_to);
    }

    ItemPlace m_from;
    X_GUID m_item;
    ItemPlace m_to;
};
