// CGBoxItemOpenPacket (30): opens a box item.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGBoxItemOpenPacket final : public RequestPacketOf<CGBoxItemOpenPacket, 30> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_flag);
        io.Int(m_openType);
    }

    std::int32_t m_flag = 0;       // 1 when the request's integer argument is non-zero, else 0
    std::int32_t m_openType = -1;  // EM_ITEM_BOX_OPEN_TYPE
};
