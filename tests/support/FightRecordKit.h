// Fight records for tests and benchmarks: every count at its capacity, every field distinct.
#pragma once

#include <cstdint>
#include <memory>

#include "FightInfo.h"

namespace fightkit {

// Distinct values for every field, so that a field read into the wrong place shows.
class Values {
public:
    // All the kinds draw from one counter, so the order of calls decides each value: the first
    // draw gives 8, a second I32 gives 15.
    std::int32_t I32() { return static_cast<std::int32_t>(m_next++ * 7 + 1); }
    // Starts above 2 to the power of 40, so a field cut to 32 bits on its way no longer matches.
    std::int64_t I64() { return static_cast<std::int64_t>(m_next++) * 1000003 + (1ll << 40); }
    // Runs from 1 to 250 and is never zero, but repeats after 250 steps of the counter; bytes are
    // distinct only within that span.
    std::uint8_t U8() { return static_cast<std::uint8_t>(m_next++ % 250 + 1); }
    X_GUID Guid() { return X_GUID(0x5000000000ull + static_cast<std::uint64_t>(m_next++)); }
    // The half shows up a float that was read or stored as an integer: counter 3 gives 3.5.
    float F32() { return static_cast<float>(m_next++) + 0.5f; }

private:
    std::int64_t m_next = 1;
};

inline void FillFighter(cFObjectData& f, Values& v) {
    f.guid = v.Guid();
    f.tableId = v.I32();
    f.quality = v.I32();
    f.color = v.I32();
    f.profession = v.U8();
    f.level = v.I32();
    f.position = v.I32();
    f.extra = v.I32();
}

// The caller keeps impacts within cObjectInfo's array capacity, as nothing is checked here.
// Entries beyond the count are left as they were.
inline void FillInfo(cFObjectInfo& info, Values& v, int impacts) {
    info.guid = v.Guid();
    info.hp = v.I64();
    info.maxHp = v.I64();
    info.mp = v.I32();
    info.maxMp = v.I32();
    info.fightDistance = v.I32();
    info.attackSpeed = v.I32();
    info.spare = v.I32();
    info.impactCount = impacts;
    for (int i = 0; i < impacts; ++i) {
        info.impactIds[i] = v.I32();
        info.impactHurt[i] = v.I64();
        info.magicDelta[i] = v.I64();
    }
    info.resurrection = v.I32();
    info.stun = v.I32();
}

// Only the GUID list follows the target count, which must not exceed kTargetCapacity.
inline void FillImpact(cImpactInfo& impact, Values& v, int targets) {
    impact.source = v.I32();
    impact.impactId = v.I32();
    impact.targetCount = targets;
    for (int t = 0; t < targets; ++t) impact.targets[t] = v.Guid();
    impact.extraHits = cImpactInfo::kMaxExtraHits;
    // All six places travel, whatever the target count.
    for (int t = 0; t < cImpactInfo::kTargetCapacity; ++t) {
        for (auto& delta : impact.hpDelta[t]) delta = v.I64();
        impact.targetValue[t] = v.I64();
        impact.bigNumber[t] = v.I32();
        impact.stunned[t] = v.I32();
        impact.hit[t] = v.I32();
    }
}

// Every skill gets the same number of impacts and every impact the same number of targets, so the
// work grows with the product of the three. Each count must fit its array.
inline void FillAttack(cAttackInfo& attack, Values& v, int skills, int impacts, int targets) {
    attack.attacker = v.Guid();
    attack.skillOnly = v.I32();
    attack.skillCount = skills;
    for (int s = 0; s < skills; ++s) {
        cSkillAttack& skill = attack.skills[s];
        skill.skillId = v.I32();
        skill.target = v.Guid();
        skill.param = v.I32();
        skill.impactCount = impacts;
        for (int i = 0; i < impacts; ++i) FillImpact(skill.impacts[i], v, targets);
    }
    attack.target = v.Guid();
    attack.hitLabel = v.I32();
    attack.hitDamage = v.I64();
    attack.reboundDamage = v.I64();
    attack.lifeGain = v.I64();
    attack.noHit = v.I32();
    attack.spare = v.I32();
}

// Every count at its capacity, every field that travels distinct.
inline std::unique_ptr<cFightInfo> FullRecord() {
    auto record = std::make_unique<cFightInfo>();
    // One generator serves the whole record, so both sides and all rounds continue the same
    // sequence, and each run produces the same record.
    Values v;
    record->attackerCount = cFightInfo::kSideCapacity;
    for (auto& f : record->attackers) FillFighter(f, v);
    record->defenderCount = cFightInfo::kSideCapacity;
    for (auto& f : record->defenders) FillFighter(f, v);
    record->defenderKind = v.U8();
    record->roundCount = cFightInfo::kRoundCapacity;
    for (auto& round : record->rounds) {
        round.attackerInfoCount = cFightRoundInfo::kInfoCapacity;
        for (auto& info : round.attackerInfos) FillInfo(info, v, cFObjectInfo::kImpactCapacity);
        round.defenderInfoCount = cFightRoundInfo::kInfoCapacity;
        for (auto& info : round.defenderInfos) FillInfo(info, v, cFObjectInfo::kImpactCapacity);
        round.attackCount = cFightRoundInfo::kAttackCapacity;
        for (auto& attack : round.attacks) {
            FillAttack(attack, v, cAttackInfo::kSkillCapacity, cSkillAttack::kImpactCapacity,
                       cImpactInfo::kTargetCapacity);
        }
    }
    record->duration = v.F32();
    // A fixed value, not one drawn from the generator.
    record->result = 1;
    return record;
}

// Names the record's fighters in every round: the i-th info of a side gets the i-th fighter's GUID,
// so that a replay finds each fighter's state in each round.
inline void NameFightersInRounds(cFightInfo& record) {
    for (auto& round : record.rounds) {
        // Goes over the full capacity and ignores the counts, which suits a record from
        // FullRecord. The fighter arrays must be at least as long as the info arrays.
        for (int i = 0; i < cFightRoundInfo::kInfoCapacity; ++i) {
            round.attackerInfos[i].guid = record.attackers[i].guid;
            round.defenderInfos[i].guid = record.defenders[i].guid;
        }
    }
}

}  // namespace fightkit
