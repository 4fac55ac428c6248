// GCSwapItemPacket (24): two items changed places.
#pragma once

#include "Item/ItemPlace.h"
#include "Packet.h"

// Carries two place and guid pairs, m_from with m_item and m_to with m_secondItem; the first three
// fields match the layout of GCItemPosChangePacket, and the second guid follows them.
class GCSwapItemPacket final : public PacketOf<GCSwapItemPacket, 24> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_from);
        io.Guid(m_item);
        io.Field(m_to);
        io.Guid(m_secondItem);
    }

    ItemPlace m_from;
    X_GUID m_item;
    ItemPlace m_to;
    X_GUID m_secondItem;
};
