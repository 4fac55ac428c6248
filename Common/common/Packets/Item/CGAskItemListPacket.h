// CGAskItemListPacket (20): asks for the content of one item container.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskItemListPacket final : public RequestPacketOf<CGAskItemListPacket, 20> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_containerType);
    }

    std::int32_t m_containerType = -1;  // EM_ITEM_CONTAINER_TYPE: 0 goods, 1 equipment, 2 runes
};
