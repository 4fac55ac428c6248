// GCStairPrizePacket (362): the prize of a tower floor: values, up to six items, a flag and the
// next floor's values; 45 bytes and 4 per item carried.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCStairPrizePacket final : public PacketOf<GCStairPrizePacket, 362> {
public:
    static constexpr int kItemCapacity = 6;
    static constexpr int kClosingValues = 3;

    int Execute(Player* player) override;

    // The items carried and usable: the received count within 0..6.
    int ItemCount() const { return ReceivedCount(m_itemCount, kItemCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_prizeValue0);
        io.Int(m_prizeValue1);  // sent twice: a read keeps the second copy, a write repeats the value
        io.Int(m_prizeValue1);
        io.Int(m_prizeValue2);
        io.Int(m_prizeValue3);
        io.Int(m_itemCount);  // kept as received: a larger count is valid, only six items travel
        for (int i = 0; i < ItemCount(); ++i) io.Int(m_items[i]);
        io.Int(m_prizeFlag);
        io.Int(m_prizeValue4);
        io.Int(m_prizeValue5);
        io.Array(m_closingValues);
    }

    std::int32_t m_prizeValue0 = 0;  // also value 0 of the enter record
    std::int32_t m_prizeValue1 = 0;  // also value 1 of the enter record
    std::int32_t m_prizeValue2 = 0;
    std::int32_t m_prizeValue3 = -1;  // also value 3 of the enter record
    std::int32_t m_itemCount = -1;    // as received; use ItemCount()
    std::int32_t m_items[kItemCapacity] = {-1, -1, -1, -1, -1, -1};
    std::uint8_t m_prizeFlag = 0;
    std::int32_t m_prizeValue4 = -1;
    std::int32_t m_prizeValue5 = -1;
    // Also values 6, 7 and 8 of the enter record.
    std::int32_t m_closingValues[kClosingValues] = {-1, -1, -1};
};
