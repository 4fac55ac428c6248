// GCExplorePacket (215): the adventure state and its gains, each part under its mask value.
#pragma once

#include <cstdint>

#include "Packet.h"

// One gained item.
struct ExploreItem {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_tableId);
        io.Int(m_count);
    }

    std::int32_t m_tableId = -1;
    std::int32_t m_count = -1;
};

class GCExplorePacket final : public PacketOf<GCExplorePacket, 215> {
public:
    static constexpr std::uint16_t kMaskRestTime = 0x1;
    static constexpr std::uint16_t kMaskTimesLeft = 0x2;
    static constexpr std::uint16_t kMaskPurchases = 0x4;
    static constexpr std::uint16_t kMaskGold = 0x8;
    static constexpr std::uint16_t kMaskExp = 0x10;
    static constexpr std::uint16_t kMaskCriticals = 0x20;
    static constexpr std::uint16_t kMaskItems = 0x40;
    static constexpr int kItemCapacity = 512;

    int Execute(Player* player) override;

    // The items carried and usable: the received count within 0..512 (none without the item part).
    int ItemCount() const {
        if (!(m_mask & kMaskItems)) return 0;
        return ReceivedCount(m_itemCount, kItemCapacity);
    }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_mask);
        if (m_mask & kMaskRestTime) io.Int(m_restSeconds);
        if (m_mask & kMaskTimesLeft) io.Int(m_timesLeft);
        if (m_mask & kMaskPurchases) io.Int(m_purchases);
        if (m_mask & kMaskGold) io.Int(m_gold);
        if (m_mask & kMaskExp) io.Int(m_exp);
        if (m_mask & kMaskCriticals) io.Int(m_criticals);
        if (m_mask & kMaskItems) io.List(m_itemCount, m_items);
    }

    std::uint16_t m_mask = 0;
    std::int32_t m_restSeconds = -1;  // until the current rest ends
    std::int32_t m_timesLeft = -1;
    std::int32_t m_purchases = -1;
    std::int32_t m_gold = -1;
    std::int32_t m_exp = -1;
    std::int32_t m_criticals = -1;
    std::int32_t m_itemCount = -1;
    ExploreItem m_items[kItemCapacity];
};
