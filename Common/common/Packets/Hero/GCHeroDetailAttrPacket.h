// GCHeroDetailAttrPacket (82): the changed attributes of one hero under a 64-bit presence mask.
#pragma once

#include <cstdint>

#include "BitFlag64.h"
#include "Packet.h"

// Transfers a partial update: the mask and two guids are unconditional, and each later field
// travels only when its bit is set. Nothing else on the wire marks which fields are there, so both
// ends must test the same bits in the same order with the same field widths. With only bits 3 and
// 34 set, the level follows the guids directly and the fight value comes right after it. A reader
// of the packet has to consult m_mask before using an optional field.
class GCHeroDetailAttrPacket final : public PacketOf<GCHeroDetailAttrPacket, 82> {
public:
    static constexpr int kSkillCapacity = 2;
    static constexpr int kEquipSlots = 6;
    static constexpr int kRuneSlots = 4;

    int Execute(Player* player) override;

    // The skills carried and usable: the received count within 0..2.
    int SkillCount() const { return ReceivedCount(m_skillCount, kSkillCapacity); }

    // The mask's high word travels first; the optional fields follow in bit order, so the colour
    // (bit 22) comes after the rune stones.
    template <class IO>
    void Transfer(IO& io) {
        // Both mask words must be in place before the first isSetBit call, since on reading they
        // decide which of the later fields are taken from the stream.
        io.Int(m_mask.m_words[1]);
        io.Int(m_mask.m_words[0]);
        io.Guid(m_owner);
        io.Guid(m_hero);
        // There is no else branch here or below: a field whose bit is clear keeps what the object
        // held, on a fresh packet its default. A level of 0 can therefore mean either "now 0" or
        // "not sent", and only the mask tells which.
        if (m_mask.isSetBit(0)) io.Int(m_tableId);
        if (m_mask.isSetBit(1)) io.Int(m_containerType);
        if (m_mask.isSetBit(2)) io.Int(m_position);
        if (m_mask.isSetBit(3)) io.Int(m_level);
        if (m_mask.isSetBit(4)) io.Int(m_exp);
        // Bits 5 and 6 still occupy the stream when set; without these two lines the quality would
        // be read from their bytes.
        if (m_mask.isSetBit(5)) io.Int(m_unused5);
        if (m_mask.isSetBit(6)) io.Int(m_unused6);
        if (m_mask.isSetBit(7)) io.Int(m_quality);
        if (m_mask.isSetBit(8)) io.Int(m_status);
        if (m_mask.isSetBit(9)) io.Int(m_physicalAttack);
        if (m_mask.isSetBit(10)) io.Int(m_magicAttack);
        if (m_mask.isSetBit(11)) io.Int(m_physicalDefence);
        if (m_mask.isSetBit(12)) io.Int(m_magicDefence);
        if (m_mask.isSetBit(13)) io.Int(m_hp);
        if (m_mask.isSetBit(14)) io.Int(m_unused14);
        if (m_mask.isSetBit(15)) io.Int(m_energy);
        if (m_mask.isSetBit(16)) io.Int(m_maxEnergy);
        if (m_mask.isSetBit(17)) io.Int(m_hit);
        if (m_mask.isSetBit(18)) io.Int(m_dodge);
        // The count travels under the same bit as the ids. With the bit clear on a fresh packet
        // SkillCount() is 0, just as for a list sent empty.
        if (m_mask.isSetBit(19)) io.List(m_skillCount, m_skills);
        // The equipment and the rune stones have no count: one set bit brings all six or all four
        // guids, even if a single slot changed.
        if (m_mask.isSetBit(20)) io.Array(m_equips);
        if (m_mask.isSetBit(21)) io.Array(m_runeStones);
        if (m_mask.isSetBit(22)) io.Int(m_color);
        if (m_mask.isSetBit(23)) io.Int(m_growRate);
        if (m_mask.isSetBit(24)) io.Int(m_dowerAttack);
        if (m_mask.isSetBit(25)) io.Int(m_dowerHp);
        if (m_mask.isSetBit(26)) io.Int(m_armour);
        if (m_mask.isSetBit(27)) io.Int(m_penetration);
        if (m_mask.isSetBit(28)) io.Int(m_critical);
        if (m_mask.isSetBit(29)) io.Int(m_toughness);
        if (m_mask.isSetBit(30)) io.Int(m_vampire);
        if (m_mask.isSetBit(31)) io.Int(m_rebound);
        // From bit 32 on the flags lie in the high word: bit 34 is bit 2 of m_words[1].
        if (m_mask.isSetBit(32)) io.Int(m_stun);
        if (m_mask.isSetBit(33)) io.Int(m_stunResistance);
        if (m_mask.isSetBit(34)) io.Int(m_fightValue);
        if (m_mask.isSetBit(35)) io.Int(m_awakeLevel);
    }

    BitFlag64 m_mask;
    X_GUID m_owner;  // the player's own guid also raises the hero-update events
    X_GUID m_hero;
    std::int32_t m_tableId = -1;
    std::uint8_t m_containerType = 0xFF;
    std::int32_t m_position = -1;
    std::int32_t m_level = 0;
    std::int32_t m_exp = 0;
    std::int32_t m_unused5 = 0;
    std::int32_t m_unused6 = 0;
    std::int32_t m_quality = 0;
    std::uint32_t m_status = 0;
    std::int64_t m_physicalAttack = 0;
    std::int64_t m_magicAttack = 0;
    std::int32_t m_physicalDefence = 0;
    std::int32_t m_magicDefence = 0;
    std::int64_t m_hp = 0;
    // Its 64-bit type matters although the name says unused: a narrower one would shift the energy
    // and all that follows.
    std::int64_t m_unused14 = 0;
    std::int32_t m_energy = 0;
    std::int32_t m_maxEnergy = 0;
    std::int32_t m_hit = 0;
    std::int32_t m_dodge = 0;
    std::int32_t m_skillCount = 0;
    std::int32_t m_skills[kSkillCapacity] = {-1, -1};
    X_GUID m_equips[kEquipSlots];
    X_GUID m_runeStones[kRuneSlots];  // the client uses the first three
    std::int32_t m_color = -1;        // EM_HERO_COLOR_TYPE
    std::int32_t m_growRate = 0;
    std::int32_t m_dowerAttack = 0;  // applied as a float when not negative
    std::int32_t m_dowerHp = 0;      // as the dower attack
    std::int32_t m_armour = 0;
    std::int32_t m_penetration = 0;
    std::int32_t m_critical = 0;
    std::int32_t m_toughness = 0;
    std::int32_t m_vampire = 0;
    std::int32_t m_rebound = 0;
    std::int32_t m_stun = 0;
    std::int32_t m_stunResistance = 0;
    std::int64_t m_fightValue = 0;
    std::int32_t m_awakeLevel = 0;
};
