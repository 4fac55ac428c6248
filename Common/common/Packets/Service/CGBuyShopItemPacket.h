// CGBuyShopItemPacket (66): buys goods of a shop, 16 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

// Four 32-bit values make up the 16 bytes, in the order of the fields. One the sender leaves unset
// travels as -1.
class CGBuyShopItemPacket final : public RequestPacketOf<CGBuyShopItemPacket, 66> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_shop);
        io.Int(m_goodsId);
        io.Int(m_count);
        io.Int(m_slot);
    }

    std::int32_t m_shop = -1;  // EN_SHOP_TYPE
    std::int32_t m_goodsId = -1;
    std::int32_t m_count = -1;
    std::int32_t m_slot = -1;
};
