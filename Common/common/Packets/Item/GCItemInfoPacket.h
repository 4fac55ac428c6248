// GCItemInfoPacket (25): the changed fields of one bag item under a 16-bit mask; the item's class
// decides which fields the mask can name.
#pragma once

#include <cstdint>

#include "ItemData.h"
#include "Packet.h"

class GCItemInfoPacket final : public PacketOf<GCItemInfoPacket, 25> {
public:
    // Mask values.
    static constexpr std::uint16_t kBind = 0x2;
    static constexpr std::uint16_t kOwner = 0x4;     // the wearing hero, or the count of counted goods
    static constexpr std::uint16_t kEquipped = 0x8;  // equipped, or a stone in use
    static constexpr std::uint16_t kFlagB = 0x10;    // the second flag byte, and the stars of equipment
    static constexpr std::uint16_t kLevel = 0x20;
    static constexpr std::uint16_t kExp = 0x40;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_container);
        io.Guid(m_item);
        io.Int(m_mask);
        io.Int(m_tableId);
        io.Int(m_place);
        if (Has(kBind)) io.Int(m_bind);
        switch (ItemClass()) {
            case ITEM_CLASS_EQUIP:
                if (Has(kOwner)) io.Guid(m_owner);
                if (Has(kEquipped)) io.Int(m_flagA);
                if (Has(kFlagB)) io.Int(m_flagB);
                if (Has(kFlagB)) io.Int(m_stars);  // one bit governs both
                if (Has(kLevel)) io.Int(m_level);
                if (Has(kExp)) io.Int(m_exp);
                break;
            case ITEM_CLASS_STONE:
                if (Has(kOwner)) io.Guid(m_owner);
                if (Has(kEquipped)) io.Int(m_flagA);
                if (Has(kFlagB)) io.Int(m_flagB);
                if (Has(kLevel)) io.Int(m_level);
                if (Has(kExp)) io.Int(m_exp);
                break;
            case ITEM_CLASS_GOODS:
            case ITEM_CLASS_GOODS_OTHER:
                if (Has(kOwner)) io.Int(m_count);
                break;
            default:
                io.Fail();
                break;
        }
    }

    bool Has(std::uint16_t bit) const { return (m_mask & bit) != 0; }
    int ItemClass() const { return m_tableId / 1000000; }
    // The count of counted goods; 0xFFFF for any other class.
    std::uint16_t GetCommonItemCount() const {
        const int itemClass = ItemClass();
        return itemClass == ITEM_CLASS_GOODS || itemClass == ITEM_CLASS_GOODS_OTHER ? m_count : 0xFFFF;
    }

    std::uint8_t m_container = 0xFF;
    X_GUID m_item;
    std::uint16_t m_mask = 0;
    std::int32_t m_tableId = -1;
    std::int16_t m_place = -1;
    std::uint8_t m_bind = 0;
    X_GUID m_owner;             // the hero that wears the piece or the stone
    std::uint8_t m_flagA = 0;   // equipped; a stone in use
    std::uint8_t m_flagB = 0;   // the second flag byte
    std::int32_t m_stars = 0;   // equipment only
    std::int32_t m_level = 0;   // equipment: completion level; stones: level
    std::int32_t m_exp = 0;     // equipment: completion experience; stones: experience
    std::uint16_t m_count = 0;  // counted goods
};
