// GCSendShopItemDataPacket (68): the eight goods of a shop with their bought counts, 172 bytes.
#pragma once

#include <cstdint>

#include "GoodsData.h"
#include "Packet.h"

class GCSendShopItemDataPacket final : public PacketOf<GCSendShopItemDataPacket, 68> {
public:
    static constexpr int kSlots = 8;
    static constexpr std::int32_t kMysteryShop = 1;  // any other kind is the guild shop

    int Execute(Player* player) override;

    // Each slot's goods record is followed by its bought count.
    template <class IO>
    void Transfer(IO& io) {
        for (int slot = 0; slot < kSlots; ++slot) {
            io.Field(m_goods[slot]);
            io.Int(m_bought[slot]);
        }
        io.Int(m_secondsLeft);
        io.Int(m_currency);
        io.Int(m_shopKind);
    }

    GoodsData m_goods[kSlots];
    std::int32_t m_bought[kSlots] = {};
    std::int32_t m_secondsLeft = 0;  // until the next refresh
    std::int32_t m_currency = -1;
    std::int32_t m_shopKind = -1;
};
