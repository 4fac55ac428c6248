// GCGameAnnouncementPacket (448): one scrolling announcement; its type decides what follows the
// 52-byte fixed part.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

// Moves a fixed set of fields first and then a tail chosen by the type just moved, so one Transfer
// defines the layout for whatever io object it is given. Types that name a single hero or equip
// use slot 0 of the same arrays that the list types fill. Members outside the chosen tail are left
// untouched.
class GCGameAnnouncementPacket final : public PacketOf<GCGameAnnouncementPacket, 448> {
public:
    static constexpr int kHeroCapacity = 5;
    static constexpr int kEquipCapacity = 3;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_templateId);
        io.Int(m_type);
        io.Int(m_third);
        io.Text(m_playerName);
        io.Int(m_fourth);
        io.Int(m_listCount);
        // The type has to move before this switch, which branches on it; type 3 adds three 4-byte
        // values, 52 + 12 = 64 bytes.
        switch (m_type) {
            case 1:
                io.Int(m_heroIds[0]);
                io.Int(m_number);
                break;
            case 2:
                io.Int(m_equipIds[0]);
                io.Int(m_number);
                break;
            case 3:
                io.Int(m_heroIds[0]);
                // Here the second number goes ahead of m_number, the reverse of their declaration
                // order.
                io.Int(m_secondNumber);
                io.Int(m_number);
                break;
            case 4:
                io.Int(m_equipIds[0]);
                io.Int(m_secondNumber);
                break;
            case 5:
                io.Int(m_equipIds[0]);
                break;
            case 6:
                // The count already moved in the fixed part, so only the elements follow.
                io.Elements(m_heroIds, m_listCount);
                break;
            case 7:
                io.Elements(m_equipIds, m_listCount);
                break;
            case 8:
                io.Int(m_itemId);
                io.Int(m_equipIds[0]);
                break;
            case 9:
            case 10:
            case 11:
            case 13:
                io.Int(m_itemId);
                break;
            default:  // 12 and any other type carry the fixed part only
                break;
        }
    }

    std::int32_t m_templateId = -1;  // key of the announcement table
    std::int32_t m_type = -1;        // 1..13
    std::int32_t m_third = 0;
    FixedText<32> m_playerName;
    std::int32_t m_fourth = 0;
    std::int32_t m_listCount = 0;  // for types 6 and 7
    // Each -1 is spelled out because slots without an initializer would become 0.
    std::int32_t m_heroIds[kHeroCapacity] = {-1, -1, -1, -1, -1};
    std::int32_t m_equipIds[kEquipCapacity] = {-1, -1, -1};
    std::int32_t m_itemId = -1;
    std::int32_t m_number = 0;
    std::int32_t m_secondNumber = 0;
};
