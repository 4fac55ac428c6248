// GCSendVIPDataPacket (446): the player's VIP state; each value travels only under its mask bit.
#pragma once

#include <cstdint>

#include "Packet.h"

// Carries VIP values in a packet of variable length: the mask travels first, and a value follows
// only when its bit is set. Reading and writing share one Transfer, so both sides agree on the
// order as long as the tests stay in their sequence. A field whose bit is clear keeps its earlier
// value, 0 in a fresh packet, so the mask alone tells an absent value from a received 0.
class GCSendVIPDataPacket final : public PacketOf<GCSendVIPDataPacket, 446> {
public:
    static constexpr std::uint32_t kMaskLevel = 0x1;
    static constexpr std::uint32_t kMaskExp = 0x2;
    static constexpr std::uint32_t kMaskAdventureTimes = 0x4;
    static constexpr std::uint32_t kMaskPhysicalTimes = 0x8;
    static constexpr std::uint32_t kMaskArenaTimes = 0x10;
    static constexpr std::uint32_t kMaskMakeFortuneTimes = 0x20;
    static constexpr std::uint32_t kMaskGiftData = 0x40;
    static constexpr std::uint32_t kMaskGainPowerTimes = 0x80;
    static constexpr std::uint32_t kMaskLockeyTimes = 0x100;
    static constexpr std::uint32_t kMaskBuyRuneTimes = 0x200;
    // The bits above, from 0x400 to 0x10000, carry values the client does not use.
    static constexpr int kUnusedCount = 7;
    static constexpr std::uint32_t kFirstUnusedBit = 0x400;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        // Must come first, since the tests below use it during a read as well. A mask of 0x5 is
        // followed by the level and the adventure count.
        io.Int(m_mask);
        if (m_mask & kMaskLevel) io.Int(m_vipLevel);
        if (m_mask & kMaskExp) io.Int(m_vipExp);
        if (m_mask & kMaskAdventureTimes) io.Int(m_adventureTimes);
        if (m_mask & kMaskPhysicalTimes) io.Int(m_physicalTimes);
        if (m_mask & kMaskArenaTimes) io.Int(m_arenaTimes);
        if (m_mask & kMaskMakeFortuneTimes) io.Int(m_makeFortuneTimes);
        if (m_mask & kMaskGiftData) io.Int(m_giftData);
        if (m_mask & kMaskGainPowerTimes) io.Int(m_gainPowerTimes);
        if (m_mask & kMaskLockeyTimes) io.Int(m_lockeyTimes);
        if (m_mask & kMaskBuyRuneTimes) io.Int(m_buyRuneTimes);
        // Tests 0x400 for i = 0 up to 0x10000 for i = 6; the values are transferred so that the
        // packet is consumed to its end.
        for (int i = 0; i < kUnusedCount; ++i) {
            if (m_mask & (kFirstUnusedBit << i)) io.Int(m_unused[i]);
        }
    }

    std::uint32_t m_mask = 0;
    std::int16_t m_vipLevel = 0;
    std::int16_t m_vipExp = 0;
    std::int32_t m_adventureTimes = 0;
    std::int32_t m_physicalTimes = 0;  // action-point purchases
    std::int32_t m_arenaTimes = 0;
    std::int32_t m_makeFortuneTimes = 0;
    std::int32_t m_giftData = 0;
    std::int32_t m_gainPowerTimes = 0;
    std::int32_t m_lockeyTimes = 0;   // lucky draws
    std::int32_t m_buyRuneTimes = 0;  // rune-loot purchases
    std::int32_t m_unused[kUnusedCount] = {};
};
