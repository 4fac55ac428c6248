// FightRecordWriter: small fight records built fighter by fighter and round by round.
#include "FightRecordWriter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace fightkit {
namespace {

// Builds a fight record in place inside one heap-allocated cFightInfo, with m_fighters remembering
// each fighter's side, index and start values. Fighters come first, then rounds; states and
// attacks go into the last round, skill uses into an attack and impacts into a skill use. Array
// slots for these entries are claimed through Next, which checks capacity, and Build hands out a
// copy.
constexpr std::uint64_t kFirstGuid = 0x4600000000ull;

// Claims the next free slot of a fixed array and cleans it before the caller fills it. The check
// comes before the count changes, so a throw leaves this array as it was. The slot lies inside the
// record, so the reference stays valid as more entries are added.
template <class T>
T& Next(T* items, std::int32_t& count, int capacity, const char* what) {
    if (count < 0 || count >= capacity)
        throw std::length_error(std::string("fight record: too many ") + what);
    T& item = items[count++];
    item.CleanUp();
    return item;
}

}  // namespace

RecordWriter::RecordWriter() : m_record(std::make_unique<cFightInfo>()) {
    // A record counts as won unless SetWin(false) is called.
    m_record->result = 1;
}

X_GUID RecordWriter::AddFighter(bool attackSide, int position, const FighterArgs& args) {
    // Both numbers come from the fighters added so far, over both sides: the first gets
    // 0x4600000001 and 9100, the second 0x4600000002 and 9101.
    return AddFighter(attackSide, position, args, X_GUID(kFirstGuid + m_fighters.size() + 1),
                      kFirstTableId + static_cast<int>(m_fighters.size()));
}

X_GUID RecordWriter::AddFighter(bool attackSide, int position, const FighterArgs& args, const X_GUID& guid,
                                int tableId) {
    // AddRound writes one state per known fighter, so a later one would have no state in the
    // rounds already made.
    if (m_record->roundCount > 0) throw std::logic_error("fight record: fighters come before the rounds");
    cFObjectData& data =
        attackSide
            ? Next(m_record->attackers, m_record->attackerCount, cFightInfo::kSideCapacity, "attackers")
            : Next(m_record->defenders, m_record->defenderCount, cFightInfo::kSideCapacity, "defenders");
    // Next has already raised the side's count, so the third attacker sees 3 and gets index 2. The
    // art and name in args are kept here only, not in the record entry.
    Fighter fighter{attackSide, (attackSide ? m_record->attackerCount : m_record->defenderCount) - 1, args,
                    guid, tableId};
    data.guid = fighter.guid;
    data.tableId = fighter.tableId;
    data.quality = args.quality;
    data.color = args.color;
    data.profession = args.profession;
    data.level = args.level;
    data.position = position;
    m_fighters.push_back(fighter);
    return fighter.guid;
}

int RecordWriter::AddRound() {
    // Taken before Next raises roundCount; -1 marks the first round.
    const int previous = m_record->roundCount - 1;
    cFightRoundInfo& round =
        Next(m_record->rounds, m_record->roundCount, cFightInfo::kRoundCapacity, "rounds");
    // Walking in the order of adding makes each side's states line up with Fighter::index.
    // Attacker, defender, attacker fill attackerInfos[0], defenderInfos[0] and attackerInfos[1].
    for (const Fighter& f : m_fighters) {
        cFObjectInfo* infos = f.attackSide ? round.attackerInfos : round.defenderInfos;
        std::int32_t& count = f.attackSide ? round.attackerInfoCount : round.defenderInfoCount;
        cFObjectInfo& info = Next(infos, count, cFightRoundInfo::kInfoCapacity, "round states");
        if (previous >= 0) {
            const cFightRoundInfo& before = m_record->rounds[previous];
            // Changes made through State carry over: hp set to 750 in one round is where the next
            // begins. AddImpact does not touch hp, so the caller lowers it. Zeroing the count is
            // what ends the lasting impacts.
            info = (f.attackSide ? before.attackerInfos : before.defenderInfos)[f.index];
            info.impactCount = 0;
            continue;
        }
        info.guid = f.guid;
        info.hp = f.args.hp;
        info.maxHp = f.args.maxHp;
        info.mp = f.args.mp;
        info.maxMp = f.args.maxMp;
        info.fightDistance = 1;
        info.attackSpeed = 1;
    }
    return m_record->roundCount - 1;
}

const RecordWriter::Fighter& RecordWriter::Find(const X_GUID& guid) const {
    // The first match wins, so GUIDs passed in by a caller must be unique.
    for (const Fighter& f : m_fighters) {
        if (f.guid == guid) return f;
    }
    throw std::invalid_argument("fight record: no such fighter");
}

cFObjectInfo& RecordWriter::State(const X_GUID& fighter) {
    if (m_record->roundCount == 0) throw std::logic_error("fight record: no round yet");
    const Fighter& f = Find(fighter);
    cFightRoundInfo& round = m_record->rounds[m_record->roundCount - 1];
    return (f.attackSide ? round.attackerInfos : round.defenderInfos)[f.index];
}

void RecordWriter::AddLastingImpact(const X_GUID& fighter, int impactId, std::int64_t hurt,
                                    std::int64_t magic) {
    cFObjectInfo& info = State(fighter);
    if (info.impactCount >= cFObjectInfo::kImpactCapacity)
        throw std::length_error("fight record: too many impacts");
    // The three arrays are parallel: one index describes one impact, and the count rises once all
    // are written.
    info.impactIds[info.impactCount] = impactId;
    info.impactHurt[info.impactCount] = hurt;
    info.magicDelta[info.impactCount] = magic;
    ++info.impactCount;
}

cAttackInfo& RecordWriter::AddAttack(const X_GUID& attacker, const X_GUID& target) {
    if (m_record->roundCount == 0) throw std::logic_error("fight record: no round yet");
    cFightRoundInfo& round = m_record->rounds[m_record->roundCount - 1];
    cAttackInfo& attack = Next(round.attacks, round.attackCount, cFightRoundInfo::kAttackCapacity, "attacks");
    attack.attacker = attacker;
    attack.target = target;
    return attack;
}

cSkillAttack& RecordWriter::AddSkillUse(cAttackInfo& attack, int skillId, const X_GUID& target) {
    cSkillAttack& use = Next(attack.skills, attack.skillCount, cAttackInfo::kSkillCapacity, "skill uses");
    use.skillId = skillId;
    use.target = target;
    return use;
}

cImpactInfo& RecordWriter::AddImpact(cSkillAttack& use, int impactId, const std::vector<Hit>& hits) {
    if (hits.size() > static_cast<std::size_t>(cImpactInfo::kTargetCapacity))
        throw std::length_error("fight record: too many targets");
    // All hits are checked before Next claims a slot, so a rejected list leaves the skill use
    // unchanged.
    for (const Hit& hit : hits) {
        if (hit.hp.empty() || hit.hp.size() > static_cast<std::size_t>(cImpactInfo::kMaxExtraHits + 1))
            throw std::length_error("fight record: one to four hits per target");
    }
    cImpactInfo& impact = Next(use.impacts, use.impactCount, cSkillAttack::kImpactCapacity, "impacts");
    impact.impactId = impactId;
    impact.targetCount = static_cast<std::int32_t>(hits.size());
    int extra = 0;
    for (std::size_t t = 0; t < hits.size(); ++t) {
        const Hit& hit = hits[t];
        impact.targets[t] = hit.target;
        for (std::size_t k = 0; k < hit.hp.size(); ++k) impact.hpDelta[t][k] = hit.hp[k];
        // One value serves all targets, the largest number of hits beyond the first: targets with
        // 1 and 3 hits give 2.
        extra = std::max(extra, static_cast<int>(hit.hp.size()) - 1);
        impact.bigNumber[t] = hit.big ? 1 : 0;
        impact.stunned[t] = hit.stunned ? 1 : 0;
        // The record stores the opposite of the flag: 1 for a hit that landed, 0 for a dodge.
        impact.hit[t] = hit.dodged ? 0 : 1;
    }
    impact.extraHits = extra;
    return impact;
}

std::unique_ptr<cFightInfo> RecordWriter::Build() const {
    return std::make_unique<cFightInfo>(*m_record);
}

}  // namespace fightkit
