// HeroAttrData: the server's full record of one hero, shared by the hero list and fight packets.
#pragma once

#include <cstdint>

#include "XGuid.h"

// Holds one hero's identity, stats, skills, equipment and runes, and moves them to or from a
// packet body. Transfer names the fields once and the IO passed in decides the direction, so
// reading and writing share one order. The record itself checks no values.
struct HeroAttrData {
    static constexpr int kSkillCapacity = 2;
    static constexpr int kEquipSlots = 6;
    static constexpr int kRuneSlots = 4;

    // 288 bytes plus 4 per skill.
    template <class IO>
    void Transfer(IO& io) {
        // The call order is the wire layout. Two guids and four 32-bit fields fill 32 bytes, so
        // m_unused32 starts at offset 32; dropping an unused field would shift all that follows.
        io.Guid(m_guid);
        io.Guid(m_ownerGuid);
        io.Int(m_tableId);
        io.Int(m_level);
        io.Int(m_exp);
        io.Int(m_growRate);
        io.Int(m_unused32);
        io.Int(m_status);
        io.Int(m_physicalAttack);
        io.Int(m_magicAttack);
        io.Int(m_physicalDefence);
        io.Int(m_magicDefence);
        io.Int(m_hp);
        io.Int(m_unused72);
        io.Int(m_energy);
        io.Int(m_maxEnergy);
        io.Int(m_hit);
        io.Int(m_dodge);
        // The count travels before its entries, so later offsets vary: the equipment starts at
        // byte 100 with no skills and at 108 with two.
        io.List(m_skillCount, m_skills);
        // The slots travel interleaved: guid and both values of slot 0, then slot 1, ...
        for (int slot = 0; slot < kEquipSlots; ++slot) {
            // A slot takes 16 bytes, 96 for all six; moving the three arrays one after another
            // would break the format.
            io.Guid(m_equipGuid[slot]);
            io.Int(m_equipValue1[slot]);
            io.Int(m_equipValue2[slot]);
        }
        // All four guids travel, even the one the client does not use.
        io.Array(m_runeStones);
        io.Int(m_unusedAfterRunes);
        io.Int(m_dowerAttack);
        io.Int(m_unusedAfterDower);
        io.Int(m_dowerHp);
        io.Int(m_armour);
        io.Int(m_penetration);
        io.Int(m_critical);
        io.Int(m_toughness);
        io.Int(m_vampire);
        io.Int(m_rebound);
        io.Int(m_stun);
        io.Int(m_stunResistance);
        io.Int(m_fightValue);
        io.Int(m_awakeLevel);
    }

    X_GUID m_guid;
    X_GUID m_ownerGuid;
    std::int32_t m_tableId = -1;
    std::int32_t m_level = 0;
    std::int32_t m_exp = 0;
    std::int32_t m_growRate = 0;
    std::int32_t m_unused32 = 1;
    std::uint32_t m_status = 0;
    // The declared type sets the width on the wire: this attack takes 8 bytes, a defence 4.
    std::int64_t m_physicalAttack = 0;
    std::int64_t m_magicAttack = 0;
    std::int32_t m_physicalDefence = 0;
    std::int32_t m_magicDefence = 0;
    std::int64_t m_hp = 0;
    std::int64_t m_unused72 = 0;
    std::int32_t m_energy = 0;  // also taken as MP
    std::int32_t m_maxEnergy = 0;
    std::int32_t m_hit = 0;
    std::int32_t m_dodge = 0;
    std::int32_t m_skillCount = 0;
    // Both entries are spelled out as -1; with a larger capacity the added ones would start at 0.
    std::int32_t m_skills[kSkillCapacity] = {-1, -1};
    X_GUID m_equipGuid[kEquipSlots];
    std::int32_t m_equipValue1[kEquipSlots] = {};
    std::int32_t m_equipValue2[kEquipSlots] = {};
    X_GUID m_runeStones[kRuneSlots];  // the client uses the first three
    std::int32_t m_unusedAfterRunes = 0;
    std::int32_t m_dowerAttack = 0;
    std::int32_t m_unusedAfterDower = 0;
    std::int32_t m_dowerHp = 0;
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
