// ItemData: the server's record of one item; which fields follow the guid depends on its class.
#pragma once

#include <cstdint>

#include "Assert.h"
#include "XGuid.h"

// Item classes (table id / 1000000).
enum ITEM_CLASS {
    ITEM_CLASS_EQUIP = 10,
    ITEM_CLASS_GOODS = 12,
    ITEM_CLASS_STONE = 13,
    ITEM_CLASS_GOODS_OTHER = 14,
};

struct ItemData {
    int GetItemClass() const { return m_tableId / 1000000; }
    // True for the four classes a body may carry.
    bool IsValid() const {
        const int itemClass = GetItemClass();
        return itemClass == ITEM_CLASS_EQUIP || itemClass == ITEM_CLASS_GOODS ||
               itemClass == ITEM_CLASS_STONE || itemClass == ITEM_CLASS_GOODS_OTHER;
    }
    X_GUID GetOwnerGuid() const { return m_ownerGuid; }
    // The count: 1 for equipment and stones, the carried count (the low 16 bits of the 64-bit value)
    // for counted goods. Any other class raises the assertion.
    int GetCount() const {
        switch (GetItemClass()) {
            case ITEM_CLASS_EQUIP:
            case ITEM_CLASS_STONE:
                return 1;
            case ITEM_CLASS_GOODS:
            case ITEM_CLASS_GOODS_OTHER:
                return static_cast<int>(m_value64 & 0xFFFFu);
            default:
                X_ASSERT(IsValid());
                return 0;
        }
    }
    // One more / one less of counted goods: true when the count changed. Equipment and stones always
    // count 1 (false); any other class raises the assertion. The count stays within 0..65535.
    bool IncCount() { return AddCount(1); }
    bool DecCount() { return AddCount(-1); }
    // Sets the count of counted goods (1..65535): true when set. Equipment and stones refuse (false);
    // any other class raises the assertion.
    bool SetItemCount(int count) {
        if (!IsCounted()) return false;
        if (count <= 0 || count > 0xFFFF) return false;
        SetCountBits(static_cast<std::uint16_t>(count));
        return true;
    }

    // 13 bytes, then by class: equipment 22 more (35), stones 18 (31), counted goods 2 (15); any
    // other class fails the transfer after the first 13.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_tableId);
        io.Int(m_bind);
        io.Guid(m_guid);
        switch (GetItemClass()) {
            case ITEM_CLASS_EQUIP:
                io.Int(m_value64);  // the wearing hero's guid
                io.Int(m_flagA);    // equipped
                io.Int(m_flagB);
                io.Int(m_number1);  // stars
                io.Int(m_number2);  // completion level
                io.Int(m_number3);  // completion experience
                break;
            case ITEM_CLASS_STONE:
                io.Int(m_value64);  // stone value
                io.Int(m_flagA);    // in use
                io.Int(m_flagB);
                io.Int(m_number1);  // level
                io.Int(m_number2);  // experience
                break;
            case ITEM_CLASS_GOODS:
            case ITEM_CLASS_GOODS_OTHER:
                io.Low16(m_value64);  // the count
                break;
            default:
                io.Fail();
                break;
        }
    }

    // True for counted goods, false for equipment and stones; the assertion for any other class.
    bool IsCounted() const {
        switch (GetItemClass()) {
            case ITEM_CLASS_GOODS:
            case ITEM_CLASS_GOODS_OTHER:
                return true;
            case ITEM_CLASS_EQUIP:
            case ITEM_CLASS_STONE:
                return false;
            default:
                X_ASSERT(IsValid());
                return false;
        }
    }
    bool AddCount(int delta) {
        if (!IsCounted()) return false;
        const int count = static_cast<int>(m_value64 & 0xFFFFu) + delta;
        if (count < 0 || count > 0xFFFF) return false;
        SetCountBits(static_cast<std::uint16_t>(count));
        return true;
    }
    void SetCountBits(std::uint16_t count) {
        m_value64 = (m_value64 & ~static_cast<std::uint64_t>(0xFFFFu)) | count;
    }

    std::int32_t m_tableId = -1;
    std::uint8_t m_bind = 0;
    X_GUID m_guid;
    X_GUID m_ownerGuid;  // kept in memory only, never transferred
    std::uint64_t m_value64 = ~static_cast<std::uint64_t>(0);
    std::uint8_t m_flagA = 0;
    std::uint8_t m_flagB = 0;
    std::int32_t m_number1 = 0;
    std::int32_t m_number2 = 0;
    std::int32_t m_number3 = 0;
};
