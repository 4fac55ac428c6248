// Fighters of the replay: their values from the record and the tables, their round states, and the
// pool that reuses them across fights.
#include "BattleObject.h"

#include "ModelValues.h"
#include "TableRow.h"

namespace {

// Fighters are filled from the fight record and from the hero or monster table, then reused from
// fight to fight. The pool's m_fighters owns the objects, while the two side lists only borrow
// them. The free flag drives the reuse: __GetFighter picks a free object, PrepareFighter marks it
// used, and DestroyBattleData cleans them all, which frees them again. Round states are pointers
// into the record, so objects must be cleaned before that record goes.
constexpr int kHeroTable = 1;
constexpr int kHeroArtCell = 50;
constexpr int kHeroNameCell = 2;
constexpr int kMonsterTable = 15;
constexpr int kMonsterArtCell = 29;
constexpr int kMonsterNameCell = 1;

}  // namespace

void BattleObject::CleanUp() {
    m_guid.Reset();
    m_deadShown = false;
    m_info = nullptr;
    m_impacts.clear();
    m_impactHurt.clear();
    // The next state too: it points into a record that may be gone before this object is used again.
    m_nextInfo = nullptr;
    m_tableId = -1;
    m_profession = 255;
    m_level = -1;
    m_position = -1;
    // Cleaning is what returns an object to the pool, so whoever takes one must mark it used
    // afterwards.
    m_free = true;
    m_monster = false;
    m_attackSide = true;
    m_index = -1;
    m_extra = 0;
    m_isResurrection = 0;
}

void BattleObject::SetData(const cFObjectData& data, bool monster) {
    m_guid = data.guid;
    m_tableId = data.tableId;
    m_quality = data.quality;
    m_color = data.color;
    m_profession = data.profession;
    m_level = data.level;
    m_position = data.position;
    m_extra = data.extra;
    m_monster = monster;
    // The monster flag picks the table and the cells together: a monster reads cells 29 and 1 of
    // table 15, a hero cells 50 and 2 of table 1. The same id may exist in both, so the flag has
    // to be right.
    const DBRecord row = TableRowByKey(monster ? kMonsterTable : kHeroTable, m_tableId);
    m_art = row.GetText(monster ? kMonsterArtCell : kHeroArtCell, "");
    m_name = row.GetText(monster ? kMonsterNameCell : kHeroNameCell, "");
}

void BattleObject::SetRoundInfo(cFObjectInfo* info, const cFObjectInfo* next) {
    m_info = info;
    m_nextInfo = next ? next : info;
    // Without a state the value getters fall back to their defaults, but the lists below keep
    // their earlier contents.
    if (!info) return;
    m_impacts.clear();
    const int impacts = HeldCount(info->impactCount, cFObjectInfo::kImpactCapacity);
    for (int i = 0; i < impacts; ++i) m_impacts.emplace_back(info->impactIds[i]);
    m_impactHurt.clear();
    m_magicDelta.clear();
    // Scans the full capacity, not just impactCount, and drops zeros: 0, 40, 0, 7 becomes 40, 7.
    // Positions in these lists therefore do not match those in m_impacts.
    for (int i = 0; i < cFObjectInfo::kImpactCapacity; ++i) {
        if (info->impactHurt[i] != 0) m_impactHurt.push_back(info->impactHurt[i]);
        if (info->magicDelta[i] != 0) m_magicDelta.push_back(info->magicDelta[i]);
    }
}

std::string BattleObject::GetBody() const {
    return ArtFileName("zhp_", m_art, "png");
}

std::string BattleObject::GetHeadIcon() const {
    return "zhf_" + m_art;
}

std::string BattleObject::GetSmallIcon() const {
    return ArtFileName("zht_", m_art, "png");
}

void BattleObjectPool::Init() {
    m_attackFighters.clear();
    m_defenseFighters.clear();
    m_fighters.clear();
}

void BattleObjectPool::Release() {
    // The borrowing lists are emptied before the owner deletes the objects. Fighter pointers kept
    // elsewhere dangle after this.
    m_attackFighters.clear();
    m_defenseFighters.clear();
    m_fighters.clear();
}

// Clears the side lists but does not free the fighters in them. DestroyBattleData has to come
// first, or the old fighters stay marked used and the pool grows.
void BattleObjectPool::PrepareFighter(const cFightInfo* record) {
    m_attackFighters.clear();
    m_defenseFighters.clear();
    if (!record) return;
    const int attackers = HeldCount(record->attackerCount, cFightInfo::kSideCapacity);
    for (int i = 0; i < attackers; ++i) {
        BattleObject* fighter = __GetFighter();
        fighter->SetData(record->attackers[i], false);
        // Must happen before the next __GetFighter call, which would otherwise hand out this same
        // object again.
        fighter->SetFree(false);
        fighter->SetAttackSide(true);
        m_attackFighters.push_back(fighter);
        fighter->SetIndex(i);
    }
    // Kind 0 means the defenders are monsters; attackers are read as heroes in either case.
    const bool monsters = record->defenderKind == 0;
    const int defenders = HeldCount(record->defenderCount, cFightInfo::kSideCapacity);
    for (int i = 0; i < defenders; ++i) {
        BattleObject* fighter = __GetFighter();
        fighter->SetData(record->defenders[i], monsters);
        fighter->SetFree(false);
        fighter->SetAttackSide(false);
        m_defenseFighters.push_back(fighter);
        // The index restarts at 0 for the defenders, so it identifies a fighter only together with
        // its side.
        fighter->SetIndex(i);
    }
}

// Creates an object only when none is free, so after a fight of 5 against 5 a later one of 3
// against 3 still finds 10 objects and adds none. Objects are held by pointer, so growth of
// m_fighters does not disturb the side lists.
BattleObject* BattleObjectPool::__GetFighter() {
    for (const auto& fighter : m_fighters) {
        if (!fighter->isFree()) continue;
        fighter->CleanUp();
        return fighter.get();
    }
    m_fighters.push_back(std::make_unique<BattleObject>());
    BattleObject* fighter = m_fighters.back().get();
    fighter->CleanUp();
    return fighter;
}

BattleObject* BattleObjectPool::__FindAttackFighterByGUID(const X_GUID& guid) const {
    for (BattleObject* fighter : m_attackFighters) {
        if (fighter->GetGUID() == guid) return fighter;
    }
    return nullptr;
}

BattleObject* BattleObjectPool::__FindDefenseFighterByGUID(const X_GUID& guid) const {
    for (BattleObject* fighter : m_defenseFighters) {
        if (fighter->GetGUID() == guid) return fighter;
    }
    return nullptr;
}

BattleObject* BattleObjectPool::FindFighterByGUID(const X_GUID& guid) const {
    BattleObject* fighter = __FindAttackFighterByGUID(guid);
    return fighter ? fighter : __FindDefenseFighterByGUID(guid);
}

void BattleObjectPool::DestroyBattleData() {
    m_attackFighters.clear();
    m_defenseFighters.clear();
    for (const auto& fighter : m_fighters) fighter->CleanUp();
}
