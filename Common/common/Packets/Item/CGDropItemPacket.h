// CGDropItemPacket (26): drops an item, or picks up the drop box.
#pragma once

#include "Item/ItemPlace.h"
#include "Packet.h"

class CGDropItemPacket final : public RequestPacketOf<CGDropItemPacket, 26> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_at);
        io.Guid(m_item);
    }

    ItemPlace m_at;  // container 255 and place -1 for the drop box
    X_GUID m_item;   // none for the drop box
};
