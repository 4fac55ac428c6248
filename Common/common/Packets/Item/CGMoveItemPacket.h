// CGMoveItemPacket (22): moves an item onto another place or item.
#pragma once

#include <cstdint>

#include "Item/ItemPlace.h"
#include "Packet.h"

class CGMoveItemPacket final : public RequestPacketOf<CGMoveItemPacket, 22> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_from);
        io.Guid(m_item);
        io.Field(m_to);
        io.Guid(m_unusedGuid);
        io.Guid(m_target);
    }

    ItemPlace m_from;  // the moved item's container (255 when it has none) and place
    X_GUID m_item;
    ItemPlace m_to;       // the target item's container (255 when there is none) and place
    X_GUID m_unusedGuid;  // not set by the client
    X_GUID m_target;
};
