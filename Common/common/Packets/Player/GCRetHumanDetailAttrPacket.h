// GCRetHumanDetailAttrPacket (61): the changed parts of the player's record under a 64-bit mask.
#pragma once

#include <cstdint>

#include "BitFlag64.h"
#include "FixedText.h"
#include "Packet.h"

class GCRetHumanDetailAttrPacket final : public PacketOf<GCRetHumanDetailAttrPacket, 61> {
public:
    static constexpr int kLineUpSize = 6;
    static constexpr int kBlockSize = 1024;
    // Where the client reads its values in the block of player values.
    static constexpr int kRechargedFlagCount = 15;
    static constexpr int kRechargedFlagsOffset = 8;
    static constexpr int kTimesNumberOffset = 208;
    static constexpr int kTimeNumberOffset = 212;
    static constexpr int kExtraValueOffsets[2] = {284, 296};
    static constexpr int kUnusedTailCount = 7;  // bits 51..57

    int Execute(Player* player) override;

    // The guid comes ahead of the mask, whose high word travels first. Optional fields follow their bit
    // order except bit 60, which travels between bits 41 and 43.
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_player);
        io.Int(m_mask.m_words[1]);
        io.Int(m_mask.m_words[0]);
        if (m_mask.isSetBit(0)) io.Text(m_name);
        if (m_mask.isSetBit(1)) io.Int(m_level);
        if (m_mask.isSetBit(3)) io.Int(m_exp);
        if (m_mask.isSetBit(5)) io.Int(m_badge);
        if (m_mask.isSetBit(6)) io.Int(m_gold);
        if (m_mask.isSetBit(7)) io.Int(m_gems);
        if (m_mask.isSetBit(8)) io.Int(m_badgeRank);
        if (m_mask.isSetBit(9)) io.Int(m_actionPoints);
        if (m_mask.isSetBit(10)) io.Int(m_actionPointCountdown);
        if (m_mask.isSetBit(13)) io.Int(m_adventureTimes);
        if (m_mask.isSetBit(14)) io.Int(m_rockTimeLeft);
        if (m_mask.isSetBit(20)) io.Int(m_rechargeState);
        if (m_mask.isSetBit(26)) io.Int(m_value26);
        if (m_mask.isSetBit(27)) io.Array(m_mainLineUp);
        if (m_mask.isSetBit(28)) io.Array(m_friendTroops);
        if (m_mask.isSetBit(29)) io.Array(m_secondLineUp);
        if (m_mask.isSetBit(30)) io.Int(m_figureHeroId);
        if (m_mask.isSetBit(31)) io.Int(m_bagSize);
        if (m_mask.isSetBit(32)) io.Int(m_equipBagSize);
        if (m_mask.isSetBit(33)) io.Int(m_heroBagSize);
        if (m_mask.isSetBit(34)) io.Bytes(m_block);
        if (m_mask.isSetBit(41)) io.Int(m_value41);
        if (m_mask.isSetBit(60)) io.Int(m_value60);
        if (m_mask.isSetBit(43)) io.Int(m_tipGroup);
        if (m_mask.isSetBit(44)) io.Int(m_headIconId);
        if (m_mask.isSetBit(45)) io.Int(m_unused45);
        if (m_mask.isSetBit(46)) io.Int(m_value46);
        if (m_mask.isSetBit(47)) io.Int(m_unused47);
        if (m_mask.isSetBit(48)) io.Int(m_runeTimes);
        if (m_mask.isSetBit(49)) io.Int(m_unused49);
        if (m_mask.isSetBit(50)) io.Int(m_value50);
        for (int i = 0; i < kUnusedTailCount; ++i) {
            if (m_mask.isSetBit(51 + i)) io.Int(m_unused51To57[i]);
        }
        if (m_mask.isSetBit(58)) io.Int(m_maxHardGroups);
        if (m_mask.isSetBit(59)) io.Int(m_maxNormalGroup);
    }

    // The little-endian int32 at `offset` of the block of player values; 0 outside the block.
    std::int32_t BlockInt32(int offset) const {
        if (offset < 0 || offset > kBlockSize - 4) return 0;
        std::uint32_t bits = 0;
        for (int i = 3; i >= 0; --i) bits = (bits << 8) | m_block[offset + i];
        return static_cast<std::int32_t>(bits);
    }
    // Recharged flag `index` 0..14 (non-zero: recharged); 0 for any other index.
    std::int32_t RechargedFlag(int index) const {
        if (index < 0 || index >= kRechargedFlagCount) return 0;
        return BlockInt32(kRechargedFlagsOffset + 4 * index);
    }

    X_GUID m_player;  // the handler ignores a record that is not the player's own
    BitFlag64 m_mask;
    FixedText<32> m_name;
    std::int16_t m_level = 0;
    std::int32_t m_exp = 0;
    std::uint32_t m_badge = 0;
    std::int32_t m_gold = 0;
    std::uint32_t m_gems = 0;
    std::uint32_t m_badgeRank = 0;
    std::int32_t m_actionPoints = 0;
    std::int32_t m_actionPointCountdown = 0;  // seconds
    std::int32_t m_adventureTimes = 0;
    std::int32_t m_rockTimeLeft = 0;   // seconds
    std::int32_t m_rechargeState = 0;  // bit 1 first recharge done, bit 2 its reward taken
    std::int32_t m_value26 = 0;
    X_GUID m_mainLineUp[kLineUpSize];
    X_GUID m_friendTroops[kLineUpSize];
    X_GUID m_secondLineUp[kLineUpSize];
    std::int32_t m_figureHeroId = -1;  // hero table id of the player's own figure
    std::int32_t m_bagSize = 0;
    std::int32_t m_equipBagSize = 0;
    std::int32_t m_heroBagSize = 0;
    std::uint8_t m_block[kBlockSize] = {};  // read through BlockInt32 at its offsets
    std::uint64_t m_value41 = 0;
    std::uint64_t m_value60 = 0;
    std::int32_t m_tipGroup = 0;
    std::int32_t m_headIconId = -1;
    std::int32_t m_unused45 = 0;
    std::int32_t m_value46 = 0;
    std::int32_t m_unused47 = 0;
    std::uint32_t m_runeTimes = 0;  // applied only when non-zero
    std::int32_t m_unused49 = 0;
    std::int32_t m_value50 = 0;
    std::int32_t m_unused51To57[kUnusedTailCount] = {};
    std::int32_t m_maxHardGroups = 0;  // the two harder campaigns' highest chapter groups, packed
    std::int32_t m_maxNormalGroup = 0;
};
