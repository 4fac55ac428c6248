// CGAskShopItemDataPacket (67): asks for a shop's goods or a refresh (EN_BLACK_SHOP_UPDATA_TYPE).
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskShopItemDataPacket final : public RequestPacketOf<CGAskShopItemDataPacket, 67> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
    }

    std::int32_t m_kind = -1;
};
