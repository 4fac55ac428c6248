// A hero: row values, the server's record, equipment, runes, skills and the values computed from them.
#include "ObjectHero.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "DataBaseSystem.h"
#include "DataPool.h"
#include "GameHelper.h"
#include "GameUtil.h"
#include "HeroAttrData.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "ModelValues.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "ObjectSkill.h"
#include "PlayerData.h"
#include "TableRow.h"

namespace {

// Fills a hero from its hero table row and then from the server record, and derives base values,
// equipment sums, fight value, texts and limits from the two. SetTableID loads the row;
// setServerData runs it first and writes the received values over it. Items and skills are reached
// through the object manager, and the hero keeps plain pointers to them in slots. Equipment has a
// second view ordered by equip point, rebuilt on demand after a slot changes. Nearly all setters
// ignore negative values, so -1 stands for "no value" throughout.
constexpr int kHeroTable = 1;
constexpr int kHeroExpTable = 11;
constexpr int kHeroStarUpCostTable = 54;
constexpr int kRuneItemType = 13;

ObjectManager* Objects() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getObjectManager() : nullptr;
}

// Truncates toward zero; a value outside the target's range (a corrupt table) saturates instead of
// being undefined.
template <class T>
T TruncateTo(double value) {
    // NaN is handled first because it fails both range tests below and would reach the cast. The
    // 64-bit maximum rounds up to 2^63 as a double, so the test has to be >= to catch that value
    // too. In range, -2.7 becomes -2.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

// Gives the setters their common rule: a negative value leaves the member as it was, while 0 is
// stored. The table reads pass -1 as their default, so a missing cell does not wipe an earlier
// value. A float NaN fails the comparison and is ignored as well.
template <class T>
void StoreIfNotNegative(T& member, T value) {
    if (value >= 0) member = value;
}

// The 32-bit sums and products of the fight value wrap; unsigned arithmetic keeps that defined.
std::int32_t Wrap32(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

// a x b / divisor with the product taken in 64 bits (wrapping) and the division truncating.
std::int64_t ProductOver(std::int64_t a, std::int32_t b, std::int64_t divisor) {
    // b is widened as a signed number before it turns unsigned, so a negative factor still gives
    // the right product modulo 2^64. The product goes back to signed before the division, which
    // would otherwise treat a negative result as a huge positive one.
    const std::uint64_t product =
        static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(static_cast<std::int64_t>(b));
    return static_cast<std::int64_t>(product) / divisor;
}

// B x (level + 9) x 0.1 x 1.071^grow, in the float and double steps the server uses.
std::int64_t GrowthFormula(double base, int level, int growRate) {
    // A base of 0, which getBaseHP and getBaseAttack pass without a row, ends here. The mix of
    // float and double matters to the last digit: base 1000 at level 1 gives 1000 for grow rate 0,
    // but 1070 and not 1071 for grow rate 1, because 1.071f lies just below 1.071 and the result
    // is truncated.
    if (base < 0.01) return 0;
    double t = base * static_cast<double>(static_cast<float>(level) + 9.0f);
    t = t * static_cast<double>(0.1f);
    t = 0.0 + t * std::pow(static_cast<double>(1.071f), static_cast<double>(static_cast<float>(growRate)));
    return TruncateTo<std::int64_t>(t);
}

}  // namespace

GameObjectFactory* ObjectHero::__getFactory() {
    static Factory factory;
    return &factory;
}

ObjectHero::ObjectHero(X_GUID guid)
    : Object(guid),
      m_skills(kSkillSlots, nullptr),
      m_equips(kEquipSlots, nullptr),
      m_runes(kRuneSlots, nullptr),
      m_equipsByPoint(kEquipSlots, nullptr) {}

void ObjectHero::Release() {
    // The items belong to the manager's item map (the player's bag, or pieces made for another
    // player's hero): only the hero's views of them go.
    if (ObjectManager* objects = Objects()) {
        for (ObjectSkill* skill : m_skills) {
            if (skill) objects->DestroyObject(skill);
        }
    }
    // These two vectors end up with size 0, while the two below keep their full length. That is
    // why the slot methods compare the index with the vector size as well as with the slot
    // constant, and why a released hero ignores further SetEquip and SetSkill calls.
    m_equips.clear();
    m_skills.clear();
    m_equipsByPoint.assign(kEquipSlots, nullptr);
    m_runes.assign(kRuneSlots, nullptr);
    m_row = DBRecord();
    m_dataReady = false;
    m_equipSumsDirty = true;
    m_equipListDirty = true;
}

// Falls back to a lookup by m_tableId while no row is kept. The result is not stored, so each such
// call searches the table again.
DBRecord ObjectHero::Row() const {
    if (m_row) return m_row;
    const DataBase* table = TableByIndex(kHeroTable);
    return table ? table->GetRecordByIndexKey(m_tableId) : DBRecord();
}

bool ObjectHero::SetTableID(int id) {
    if (id < 0) return false;
    // The id is kept even when the lookup below fails, which lets Row() try again later. In that
    // case the method returns false and the other members stay unchanged.
    m_tableId = id;
    const DataBase* table = TableByIndex(kHeroTable);
    const DBRecord row = table ? table->GetRecordByIndexKey(id) : DBRecord();
    if (!row) return false;
    m_row = row;
    SetLevel(row.GetInt(6, -1));
    SetAwakeLevel(0);
    SetExp(row.GetInt(11, -1));
    SetGrowRate(row.GetInt(9, -1));
    SetQuality(row.GetInt(5, -1));
    SetHP(row.GetInt64(12, -1));
    SetMP(row.GetInt(14, -1));
    SetPhysicAttack(row.GetInt64(15, -1));
    SetMagicAttack(row.GetInt(17, -1));
    SetPhysicDefense(row.GetInt(18, -1));
    SetMagicDefense(row.GetInt(19, -1));
    SetHit(row.GetInt(21, -1));
    SetDodge(row.GetInt(22, -1));
    // Must come before the SetSkill calls, which ignore a slot at or beyond the skill count.
    SetSkillCount(2);
    SetSkill(0, row.GetInt(43, -1));
    SetSkill(1, row.GetInt(44, -1));
    SetArmor(row.GetInt(32, -1));
    SetPenetra(row.GetInt(33, -1));
    SetCrit(row.GetInt(34, -1));
    SetToughness(row.GetInt(35, -1));
    SetVampire(row.GetInt(36, -1));
    SetRebound(row.GetInt(37, -1));
    SetStun(row.GetInt(38, -1));
    SetResStun(row.GetInt(39, -1));
    SetEnergy(row.GetInt(40, -1));
    SetEnergyMax(row.GetInt(41, -1));
    SetBatter(row.GetInt(24, -1));
    SetFightBack(row.GetInt(25, -1));
    SetReduce(row.GetInt(30, -1));
    SetMagicReduce(row.GetInt(31, -1));
    m_equipSumsDirty = true;
    return true;
}

void ObjectHero::setServerData(const HeroAttrData* data, bool isSelf, bool isOther) {
    if (!data) return;
    // Has to come first, because it writes the table's level, attributes and skills, which the
    // server's values then replace. Quality, batter, fight back, reduce and magic reduce are not
    // set from the record, so they keep what the table row gave them. The same goes for any field
    // the server sends as a negative number.
    SetTableID(data->m_tableId);
    SetLevel(data->m_level);
    SetAwakeLevel(data->m_awakeLevel);
    SetExp(data->m_exp);
    SetGrowRate(data->m_growRate);
    SetStatus(data->m_status);
    SetPhysicAttack(data->m_physicalAttack);
    // The record's value is wider than the member. Clamping turns 5,000,000,000 into 2,147,483,647
    // instead of cutting off its high bits, and the lower bound of -1 keeps any negative number
    // negative so that the setter still ignores it.
    SetMagicAttack(
        static_cast<int>(std::clamp<std::int64_t>(data->m_magicAttack, -1, std::numeric_limits<int>::max())));
    SetPhysicDefense(data->m_physicalDefence);
    SetMagicDefense(data->m_magicDefence);
    SetHP(data->m_hp);
    SetMP(data->m_energy);
    SetHit(data->m_hit);
    SetDodge(data->m_dodge);
    SetSkillCount(data->m_skillCount);
    // Bounds the count from the server by the capacity of the record's skill array, so the loop
    // cannot read past its end; a negative count reads nothing.
    const int skills = std::clamp(data->m_skillCount, 0, HeroAttrData::kSkillCapacity);
    for (int i = 0; i < skills; ++i) SetSkill(i, data->m_skills[i]);
    for (int slot = 0; slot < HeroAttrData::kEquipSlots; ++slot) {
        // For another player's hero the record also carries two values per piece, which are passed
        // on as its star and completion level.
        if (isOther)
            SetEquip(slot, data->m_equipGuid[slot], data->m_equipValue1[slot], data->m_equipValue2[slot],
                     isSelf);
        else
            SetEquip(slot, data->m_equipGuid[slot], isSelf);
    }
    for (int slot = 0; slot < kRuneSlots; ++slot) SetRuneStone(slot, data->m_runeStones[slot], 1, 0, isSelf);
    setDowerAtk(static_cast<float>(data->m_dowerAttack));
    setDowerHp(static_cast<float>(data->m_dowerHp));
    SetArmor(data->m_armour);
    SetPenetra(data->m_penetration);
    SetCrit(data->m_critical);
    SetToughness(data->m_toughness);
    SetVampire(data->m_vampire);
    SetRebound(data->m_rebound);
    SetStun(data->m_stun);
    SetResStun(data->m_stunResistance);
    SetEnergy(data->m_energy);
    SetEnergyMax(data->m_maxEnergy);
    setNewHeroFightValue(data->m_fightValue);
    // The base values are computed last because they depend on the row, level and grow rate set
    // above. getBaseDefense reads the level and grow rate from the members rather than from its
    // arguments.
    m_selfBaseMP = getBaseMP(m_level, m_growRate, m_formStatus);
    m_selfBaseHP = getBaseHP(m_level, m_growRate, m_formStatus);
    m_selfBaseAttack = getBaseAttack(m_level, m_growRate, m_formStatus);
    m_selfBaseDefense = getBaseDefense(m_level, m_growRate, m_formStatus);
    m_dataReady = true;
}

EM_HERO_COLOR_TYPE ObjectHero::GetColor() const {
    return m_color >= 1 && m_color <= 6 ? static_cast<EM_HERO_COLOR_TYPE>(m_color) : EM_HERO_COLOR_WHITE;
}

void ObjectHero::SetPos(int pos) {
    StoreIfNotNegative(m_pos, pos);
}
void ObjectHero::SetLevel(int level) {
    StoreIfNotNegative(m_level, level);
}
void ObjectHero::SetAwakeLevel(int level) {
    StoreIfNotNegative(m_awakeLevel, level);
}
void ObjectHero::SetExp(int exp) {
    StoreIfNotNegative(m_exp, exp);
}
void ObjectHero::SetQuality(int quality) {
    StoreIfNotNegative(m_quality, quality);
}
void ObjectHero::SetFormStatus(int status) {
    StoreIfNotNegative(m_formStatus, status);
}
void ObjectHero::setDowerAtk(float value) {
    StoreIfNotNegative(m_dowerAttack, value);
}
void ObjectHero::setDowerHp(float value) {
    StoreIfNotNegative(m_dowerHp, value);
}
void ObjectHero::setNewHeroFightValue(std::int64_t value) {
    StoreIfNotNegative(m_newFightValue, value);
}
void ObjectHero::SetHP(std::int64_t value) {
    StoreIfNotNegative(m_hp, value);
}
void ObjectHero::SetMP(int value) {
    StoreIfNotNegative(m_mp, value);
}
void ObjectHero::SetPhysicAttack(std::int64_t value) {
    StoreIfNotNegative(m_physicAttack, value);
}
void ObjectHero::SetMagicAttack(int value) {
    StoreIfNotNegative(m_magicAttack, value);
}
void ObjectHero::SetPhysicDefense(int value) {
    StoreIfNotNegative(m_physicDefense, value);
}
void ObjectHero::SetMagicDefense(int value) {
    StoreIfNotNegative(m_magicDefense, value);
}
void ObjectHero::SetHit(int value) {
    StoreIfNotNegative(m_hit, value);
}
void ObjectHero::SetDodge(int value) {
    StoreIfNotNegative(m_dodge, value);
}
void ObjectHero::SetCrit(int value) {
    StoreIfNotNegative(m_crit, value);
}
void ObjectHero::SetBatter(int value) {
    StoreIfNotNegative(m_batter, value);
}
void ObjectHero::SetFightBack(int value) {
    StoreIfNotNegative(m_fightBack, value);
}
void ObjectHero::SetArmor(int value) {
    StoreIfNotNegative(m_armor, value);
}
void ObjectHero::SetPenetra(int value) {
    StoreIfNotNegative(m_penetra, value);
}
void ObjectHero::SetReduce(int value) {
    StoreIfNotNegative(m_reduce, value);
}
void ObjectHero::SetMagicReduce(int value) {
    StoreIfNotNegative(m_magicReduce, value);
}
void ObjectHero::SetToughness(int value) {
    StoreIfNotNegative(m_toughness, value);
}
void ObjectHero::SetVampire(int value) {
    StoreIfNotNegative(m_vampire, value);
}
void ObjectHero::SetRebound(int value) {
    StoreIfNotNegative(m_rebound, value);
}
void ObjectHero::SetStun(int value) {
    StoreIfNotNegative(m_stun, value);
}
void ObjectHero::SetResStun(int value) {
    StoreIfNotNegative(m_resStun, value);
}
void ObjectHero::SetEnergy(int value) {
    StoreIfNotNegative(m_energy, value);
}
void ObjectHero::SetEnergyMax(int value) {
    StoreIfNotNegative(m_energyMax, value);
}

// The count is not stored as given: any value of 0 or more opens all kSkillSlots slots, and a
// negative one changes nothing.
void ObjectHero::SetSkillCount(int count) {
    if (count >= 0) m_skillCount = kSkillSlots;
}

// Also derives the form status from column 2 of the grow rate's row, so the two change together. A
// later SetFormStatus call overrides the derived value until the next grow rate is set.
void ObjectHero::SetGrowRate(int g) {
    if (g < 0) return;
    m_growRate = g;
    m_formStatus = GameHelper::getVectorInt(g, 2);
}

bool ObjectHero::HeroCanRecruit() const {
    return IsUpdateFlagSet(m_status, 0);
}

bool ObjectHero::HeroIsSprite() const {
    return IsUpdateFlagSet(m_status, 1);
}

// Flags 3 and 4 count as in use either way. Flag 5 is added when the argument is 0, and flag 2
// when it is anything else.
bool ObjectHero::IsUseHero(int flag) const {
    if (flag == 0)
        return IsUpdateFlagSet(m_status, 3) || IsUpdateFlagSet(m_status, 4) || IsUpdateFlagSet(m_status, 5);
    return IsUpdateFlagSet(m_status, 2) || IsUpdateFlagSet(m_status, 3) || IsUpdateFlagSet(m_status, 4);
}

// Callers must have checked the slot, since it is used as an index unchecked. The by-point entry
// is written at once, but an entry left by the previous piece goes only when sortEquipList
// rebuilds the view, which the dirty flag requests.
void ObjectHero::PlaceEquip(int slot, ItemEquip* piece) {
    m_equips[static_cast<std::size_t>(slot)] = piece;
    if (piece) {
        const int point = piece->getEquipPoint();
        if (point >= 1 && point <= kEquipSlots) m_equipsByPoint[static_cast<std::size_t>(point - 1)] = piece;
    }
    m_equipListDirty = true;
    m_equipSumsDirty = true;
}

void ObjectHero::SetEquip(int slot, X_GUID guid, bool isSelf) {
    if (slot < 0 || slot >= kEquipSlots || static_cast<std::size_t>(slot) >= m_equips.size()) return;
    if (guid.IsNone()) {
        PlaceEquip(slot, nullptr);
        return;
    }
    ObjectManager* objects = Objects();
    ItemEquip* piece = nullptr;
    if (objects) {
        // An own piece is looked up among the existing items by its GUID. For another player's
        // hero the low 32 bits of the GUID go to CreateItem as its first argument, and the new
        // piece gets an empty GUID.
        Item* item = isSelf ? objects->FindItem(guid)
                            : objects->CreateItem(static_cast<int>(static_cast<std::uint32_t>(guid.Value())),
                                                  X_GUID());
        // The cast gives null for a missing item and for one that is not equipment, so the slot is
        // then emptied rather than left with its former piece.
        piece = dynamic_cast<ItemEquip*>(item);
    }
    PlaceEquip(slot, piece);
}

void ObjectHero::SetEquip(int slot, X_GUID guid, int star, int completion, bool isSelf) {
    if (slot < 0 || slot >= kEquipSlots || static_cast<std::size_t>(slot) >= m_equips.size()) return;
    SetEquip(slot, guid, isSelf);
    // Star and completion are written only to pieces created for another player's hero. An own
    // piece is the shared item from the item map, and its levels are left alone here.
    if (isSelf || guid.IsNone()) return;
    if (ItemEquip* piece = m_equips[static_cast<std::size_t>(slot)]) {
        piece->SetStar(star);
        piece->SetCompletionLvl(completion);
    }
}

void ObjectHero::SetRuneStone(int slot, X_GUID guid, int, int, bool isSelf) {
    if (slot < 0 || slot >= kRuneSlots || static_cast<std::size_t>(slot) >= m_runes.size()) return;
    // Both a zero value and the "none" GUID mean an empty slot. This comes before the isSelf test,
    // so a slot can be emptied for any hero, while a stone is placed only for the player's own.
    if (guid.Value() == 0 || guid.IsNone()) {
        m_runes[static_cast<std::size_t>(slot)] = nullptr;
        return;
    }
    if (!isSelf) return;
    ObjectManager* objects = Objects();
    Item* item = objects ? objects->FindItem(guid) : nullptr;
    if (!item || !item->GetTableData()) return;
    // The item type in column 5 is checked as well as the class. An item that fails either test
    // leaves the slot empty.
    ItemStone* stone =
        item->GetTableData().GetInt(5, -1) == kRuneItemType ? dynamic_cast<ItemStone*>(item) : nullptr;
    m_runes[static_cast<std::size_t>(slot)] = stone;
    if (stone) stone->setPos(slot);
}

void ObjectHero::SetSkill(int slot, int skillId) {
    if (skillId < 0 || slot < 0 || slot >= m_skillCount || static_cast<std::size_t>(slot) >= m_skills.size())
        return;
    ObjectSkill*& held = m_skills[static_cast<std::size_t>(slot)];
    // A hero detail resends the skills it has: keep the object rather than park another one.
    if (held && held->GetTableId() == skillId) return;
    ObjectManager* objects = Objects();
    if (!objects) return;
    // The old pointer is kept after the object is handed to DestroyObject, but from then on it
    // serves only as an address to compare with the pool's selection.
    ObjectSkill* old = held;
    if (old) objects->DestroyObject(old);
    auto* skill = static_cast<ObjectSkill*>(objects->CreateObject(OBJECT_TYPE_SKILL, X_GUID()));
    if (skill) {
        // The owner is set before the table id, so the skill already knows its hero while it loads
        // its row.
        skill->SetOwner(this);
        if (!skill->SetTableId(skillId)) {
            // Still filed in the skill map: the manager takes it out and frees it at its release.
            objects->DestroyObject(skill);
            skill = nullptr;
        }
    }
    held = skill;
    DataPool* pool = DataPool::GetSingletonPtr();
    // If the replaced skill was the selected one, the selection moves to its successor, or to null
    // when the new skill could not be made. Without this the pool would go on pointing at a
    // destroyed skill.
    if (old && pool && pool->selectSkill == old) pool->selectSkill = held;
}

ObjectSkill* ObjectHero::GetSkill(int slot) const {
    if (slot < 0 || slot >= m_skillCount || static_cast<std::size_t>(slot) >= m_skills.size()) return nullptr;
    return m_skills[static_cast<std::size_t>(slot)];
}

bool ObjectHero::IsSkillMasterSchool() const {
    for (int i = 0; i < m_skillCount; ++i) {
        const ObjectSkill* skill = GetSkill(i);
        if (skill && skill->GetLevel() >= 4 && skill->GetLevel() <= 6) return true;
    }
    return false;
}

ItemEquip* ObjectHero::GetEquip(int slot, bool byPoint) {
    if (slot < 0 || slot >= kEquipSlots) return nullptr;
    // With byPoint the slot is the equip point minus 1, so slot 0 returns the piece with point 1.
    // The view is brought up to date first, which is why this getter is not const.
    if (byPoint) {
        sortEquipList();
        return m_equipsByPoint[static_cast<std::size_t>(slot)];
    }
    return static_cast<std::size_t>(slot) < m_equips.size() ? m_equips[static_cast<std::size_t>(slot)]
                                                            : nullptr;
}

ItemStone* ObjectHero::GetRuneStone(int slot, bool) const {
    if (slot < 0 || slot >= kRuneSlots || static_cast<std::size_t>(slot) >= m_runes.size()) return nullptr;
    return m_runes[static_cast<std::size_t>(slot)];
}

// Rebuilds the view from the slots, but only after a change. Pieces without a table row or with a
// point outside 1 to kEquipSlots are left out, and if two pieces share a point, the one in the
// higher slot wins.
void ObjectHero::sortEquipList() {
    if (!m_equipListDirty) return;
    m_equipsByPoint.assign(kEquipSlots, nullptr);
    for (ItemEquip* piece : m_equips) {
        if (!piece || !piece->GetTableData()) continue;
        const int point = piece->getEquipPoint();
        if (point >= 1 && point <= kEquipSlots) m_equipsByPoint[static_cast<std::size_t>(point - 1)] = piece;
    }
    m_equipListDirty = false;
}

// Sums the pieces afresh on every call, and the getEquipAdd methods each call it first. A piece's
// star or completion can change through the item itself, which does not mark this hero's sums as
// dirty.
void ObjectHero::__CalculateEquipAdd() {
    std::int64_t attack = 0, hp = 0, defense = 0, mp = 0, speed = 0;
    for (const ItemEquip* piece : m_equips) {
        if (!piece) continue;
        attack += piece->getTAttackP();
        defense += piece->getTDefenseP();
        hp += piece->getTHpP();
        mp += piece->getTMpP();
        speed += piece->getAddAttr(EM_ATTRIBUTE_SPEED);
    }
    // The sums are built in 64 bits and narrowed once at the end: 3,000,000,000 becomes
    // 2,147,483,647 and -5 becomes 0.
    auto narrow = [](std::int64_t sum) {
        return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    };
    m_equipAttack = attack < 0 ? 0 : attack;
    m_equipHP = hp < 0 ? 0 : hp;
    m_equipDefense = narrow(defense);
    m_equipMP = narrow(mp);
    m_equipSpeed = narrow(speed);
    m_equipSumsDirty = false;
}

std::int64_t ObjectHero::getEquipAddAttack() {
    __CalculateEquipAdd();
    return m_equipAttack;
}

int ObjectHero::getEquipAddDefense() {
    __CalculateEquipAdd();
    return m_equipDefense;
}

int ObjectHero::getEquipAddMP() {
    __CalculateEquipAdd();
    return m_equipMP;
}

std::int64_t ObjectHero::getEquipAddHP() {
    __CalculateEquipAdd();
    return m_equipHP;
}

int ObjectHero::getEquipAddSpeed() {
    __CalculateEquipAdd();
    return m_equipSpeed;
}

std::int64_t ObjectHero::getBaseHP(int level, int growRate, int) const {
    return GrowthFormula(m_row ? static_cast<double>(m_row.GetInt64(12, 0)) : 0.0, level, growRate);
}

std::int64_t ObjectHero::getBaseAttack(int level, int growRate, int) const {
    return GrowthFormula(m_row ? static_cast<double>(m_row.GetInt64(15, 0)) : 0.0, level, growRate);
}

int ObjectHero::getBaseMP(int, int, int) const {
    return Row().GetInt(14, 0);
}

int ObjectHero::getBaseDefense(int, int, int) const {
    const DBRecord row = Row();
    const double d = static_cast<double>(row.GetInt(18, 0));
    // This percentage follows the grow rate. With a table defense of 100, level 1, a percentage of
    // 20 and an additive term of 5, the result is 100 x 1.2 + 5 = 125.
    const int c = GameHelper::getHeroColorCostTable(m_growRate).GetInt(5, 0);
    // The additive term comes from the HeroStarUp row with key 0, whatever the grow rate.
    const int s = GameHelper::getVectorInt(0, 5);
    const double t = d * static_cast<double>(static_cast<float>(m_level) + 9.0f) * static_cast<double>(0.1f) *
                     std::pow(static_cast<double>(1.071f), 0.0);
    const double r = static_cast<double>(static_cast<float>(s)) +
                     t * static_cast<double>(static_cast<float>(c) / 100.0f + 1.0f) + 0.0;
    const float v = static_cast<float>(r);
    // A negative result is replaced by the plain table value, without level or percentage.
    if (v < 0) return TruncateTo<int>(d);
    return TruncateTo<int>(static_cast<double>(v));
}

std::int64_t ObjectHero::getHeroFightValue() const {
    auto u = [](int value) { return static_cast<std::uint32_t>(value); };
    // With all secondary attributes at 0 this factor is 400 x 200 = 80,000, so the attack counts
    // for 80,000 / 160,000, or one half. The health factor is then also 80,000 and counts for one
    // twelfth. Attack 1000 and HP 1200 thus give 500 + 100 = 600.
    const std::int32_t p =
        Wrap32((u(m_armor) + u(m_penetra) + 400u + 2u * (u(m_fightBack) + u(m_resStun) + u(m_hit))) *
               (u(m_crit) + 200u));
    const std::int32_t q =
        Wrap32((u(m_reduce) + u(m_magicDefense) + 400u + 2u * (u(m_vampire) + u(m_toughness))) *
               (u(m_stun) + u(m_dodge) + 200u));
    // Each quotient is truncated on its own before the addition. The sum is taken unsigned so that
    // an overflow wraps, and a total that comes out negative is reported as 0.
    const std::uint64_t sum = static_cast<std::uint64_t>(ProductOver(m_physicAttack, p, 160000)) +
                              static_cast<std::uint64_t>(ProductOver(m_hp, q, 960000));
    const auto value = static_cast<std::int64_t>(sum);
    return value < 0 ? 0 : value;
}

std::int64_t ObjectHero::getHeroFightValue(levelType, int) const {
    return getHeroFightValue();
}

int ObjectHero::GetShowGrowRate(int g) const {
    return GameHelper::getVectorInt(g < 0 ? m_growRate : g, 6);
}

int ObjectHero::getGrowRateMax() const {
    return Row().GetInt(10, 9);
}

std::string ObjectHero::GetName(int g) const {
    const DBRecord row = Row();
    if (!row) return {};
    std::string name = row.GetText(2, "");
    const int grow = g < 0 ? m_growRate : g;
    // The grow rate is capped at the hero's maximum before it is turned into the displayed number.
    // With a maximum of 9, a grow rate of 12 shows the same suffix as 9, and a displayed number of
    // 0 or less adds no suffix.
    const int shown = GetShowGrowRate(std::min(grow, getGrowRateMax()));
    if (shown > 0) name += "+" + std::to_string(shown);
    return name;
}

std::string ObjectHero::GetDesc() const {
    return Row().GetText(3, "");
}

std::string ObjectHero::GetHeadIcon() const {
    const DBRecord row = Row();
    return row ? std::string("zhf_") + row.GetText(50, "") : std::string();
}

std::string ObjectHero::GetBody() const {
    const DBRecord row = Row();
    return row ? ArtFileName("zhp_", row.GetText(50, ""), "png") : std::string();
}

int ObjectHero::getHeroMaxLevel() const {
    const DBRecord row = Row();
    ObjectManager* objects = Objects();
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    const PlayerData* player = self ? self->GetPlayerData() : nullptr;
    // Without a signed-in player the limit is the fixed one in column 7. Otherwise it moves with
    // the player: level 30 and a column 8 value of 5 allow hero level 35.
    if (!player) return row.GetInt(7, 100);
    return player->GetLevel() + row.GetInt(8, 0);
}

int ObjectHero::GetMaxExpWithLevel(int level) const {
    const DataBase* table = TableByIndex(kHeroExpTable);
    if (!table) return 1;
    const DBRecord row = table->GetRecordByIndexKey(level == -1 ? m_level : level);
    // The hero's quality selects the column. Quality 0 reads column 1, like quality 1, and a level
    // of -1 above stands for the hero's current level.
    return row.GetInt(std::max(m_quality, 1), 1);
}

int ObjectHero::GetEvolveNeedGold(int target) const {
    const DataBase* table = TableByIndex(kHeroStarUpCostTable);
    if (!table) return 0;
    const int g = m_growRate;
    const int end = std::max(g, target);
    int k = end - g - 1;
    if (k <= g) k = g;
    std::int64_t sum = 0;
    do {
        // The cost key joins quality and step, so quality 3 and step 12 read row 312. It is
        // computed in 64 bits and checked before the cast, so an oversized quality skips the row
        // instead of wrapping onto another key.
        const std::int64_t key = static_cast<std::int64_t>(m_quality) * 100 + k;
        if (key >= std::numeric_limits<int>::min() && key <= std::numeric_limits<int>::max())
            sum += table->GetRecordByIndexKey(static_cast<int>(key)).GetInt(1, 0);
        ++k;
    } while (k < end);
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
