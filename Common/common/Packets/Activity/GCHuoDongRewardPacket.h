// GCHuoDongRewardPacket (214): what an activity reward gave, each part under its mask value.
#pragma once

#include <cstdint>

#include "HeroItem/PacketEntries.h"
#include "Packet.h"

// One rewarded item; an id of -1 is an empty slot.
using HuoDongRewardItem = TableIdCount;

class GCHuoDongRewardPacket final : public PacketOf<GCHuoDongRewardPacket, 214> {
public:
    static constexpr std::uint16_t kMaskPoints = 0x1;
    static constexpr std::uint16_t kMaskGold = 0x2;
    static constexpr std::uint16_t kMaskGems = 0x4;
    static constexpr std::uint16_t kMaskBadges = 0x8;
    static constexpr std::uint16_t kMaskItems = 0x10;
    static constexpr int kItemSlots = 3;

    int Execute(Player* player) override;

    // The parts travel from the highest mask value down.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_mask);
        if (m_mask & kMaskItems) io.Array(m_items);
        if (m_mask & kMaskBadges) io.Int(m_badges);
        if (m_mask & kMaskGems) io.Int(m_gems);
        if (m_mask & kMaskGold) io.Int(m_gold);
        if (m_mask & kMaskPoints) io.Int(m_points);
    }

    std::uint16_t m_mask = 0;
    HuoDongRewardItem m_items[kItemSlots];
    std::int32_t m_badges = 0;
    std::int32_t m_gems = 0;
    std::int32_t m_gold = 0;
    std::int32_t m_points = 0;
};
