// Files objects and items, makes the previews, and frees everything once at release.
#include "ObjectManager.h"

#include "DataBaseSystem.h"
#include "DataPool.h"
#include "GameLog.h"
#include "Item.h"
#include "ItemCommon.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "ObjectFarm.h"
#include "ObjectHero.h"
#include "ObjectMonster.h"
#include "ObjectPlayer.h"
#include "ObjectSelf.h"
#include "ObjectSkill.h"

namespace {

// Hero and item previews carry this GUID. They can share it because the preview maps are keyed by
// table id, and previews never enter the maps keyed by GUID.
constexpr X_GUID kNoGuid{};
// The GUID of an item that is no one's (what CreateItem(id, -1) gives).
constexpr X_GUID kTemplateGuid{~std::uint64_t{0}};
// The class of an id is the id divided by 1000000 with the remainder dropped, so 13000000 to
// 13999999 count as runes.
constexpr int kRuneClass = 13;

Object* FindIn(const std::map<X_GUID, Object*>& map, X_GUID guid) {
    auto found = map.find(guid);
    return found == map.end() ? nullptr : found->second;
}

Object* FindIn(const std::map<std::uint64_t, Object*>& map, std::uint64_t key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// Erases the entry only when it files this very object.
template <class Map, class Key>
void EraseIfSame(Map& map, const Key& key, const Object* object) {
    // A key can be filed again for a newer object after the old one was taken out. Comparing the
    // pointer keeps a second destroy of the old object from hiding the new one.
    auto found = map.find(key);
    if (found != map.end() && found->second == object) map.erase(found);
}

}  // namespace

ObjectManager::ObjectManager() = default;

ObjectManager::~ObjectManager() {
    // After an explicit Release every container is empty, so this second pass does nothing.
    Release();
}

void ObjectManager::Initial() {
    // Starting from empty makes a repeated Initial possible. The running indices are not reset, so
    // new items, skills and farms keep counting upward.
    Release();
    m_factoryManager = std::make_unique<ObjectFactoryManager>();
    m_factoryManager->RegisterFactory(ObjectPlayer::__getFactory());
    m_factoryManager->RegisterFactory(ObjectMonster::__getFactory());
    m_factoryManager->RegisterFactory(ObjectSelf::__getFactory());
    m_factoryManager->RegisterFactory(ObjectHero::__getFactory());
    m_factoryManager->RegisterFactory(ObjectSkill::__getFactory());
    m_factoryManager->RegisterFactory(ObjectFarm::__getFactory());
}

void ObjectManager::Release() {
    // Every Release first, while every object and item is alive: players and the self hand their
    // heroes back, heroes their skills, and nothing they touch is gone yet.
    for (auto& entry : m_fakeHeroes) entry.second->Release();
    // Previews and rune templates live in their own maps and not in m_objects or m_items, so the
    // walks further down would miss them.
    for (auto& entry : m_fakeEquips) entry.second->Release();
    for (auto& entry : m_fakeCommons) entry.second->Release();
    for (auto& entry : m_runeTemplates) entry.second->Release();
    // Holders come before what they hold. A DestroyObject call made from one of these Releases
    // erases only look-up entries and leaves m_objects alone, so the walk stays valid.
    const int order[] = {OBJECT_TYPE_PLAYER, OBJECT_TYPE_SELF,  OBJECT_TYPE_MONSTER,
                         OBJECT_TYPE_HERO,   OBJECT_TYPE_SKILL, OBJECT_TYPE_FARM};
    for (int type : order) {
        // By index: a Release may not add objects, but must not invalidate the walk if it did.
        for (std::size_t i = 0; i < m_objects.size(); ++i) {
            // An object whose type is not in the order list is freed without its Release being
            // called, so a new object type needs an entry there.
            if (m_objects[i]->GetObjectType() == type) m_objects[i]->Release();
        }
    }
    // Items already taken out by DestroyItem are still in m_items and are released a second time
    // here, so an item's Release has to bear being called twice.
    for (std::size_t i = 0; i < m_items.size(); ++i) m_items[i]->Release();

    // Then each is freed once.
    m_players.clear();
    m_monsters.clear();
    m_heroes.clear();
    m_skills.clear();
    m_farms.clear();
    m_itemMap.clear();
    m_itemsByGuid.clear();
    m_self = nullptr;
    m_curPlayer = nullptr;
    m_fakeHeroes.clear();
    m_fakeEquips.clear();
    m_fakeCommons.clear();
    m_runeTemplates.clear();
    m_objects.clear();
    m_items.clear();
    // This goes last because DestroyObject returns at once without a factory manager. Reset
    // earlier, it would turn the calls made by the Releases above into no-ops.
    m_factoryManager.reset();
}

void ObjectManager::Tick(unsigned elapsedMs) {
    if (m_self) m_self->Tick(elapsedMs);
    // A player's Tick must not pass that same player to DestroyObject, since erasing the current
    // entry would invalidate this loop's iterator.
    for (auto& entry : m_players) entry.second->Tick(elapsedMs);
}

Object* ObjectManager::Own(Object* object) {
    // Ownership starts here, so an object may be handed in only once; a second entry would free it
    // twice.
    m_objects.emplace_back(object);
    return object;
}

Object* ObjectManager::CreateObject(OBJECT_TYPE type, X_GUID guid) {
    // For skills and farms the GUID's value is looked up as a running index. With skills 0 to 4
    // filed and 5 next, value 3 returns the existing skill 3, while value 9 makes a new skill
    // filed under 5.
    if (Object* existing = FindInstance(type, guid)) return existing;
    if (!m_factoryManager) return nullptr;
    Object* object = m_factoryManager->CreateInstance(type, guid);
    if (!object) return nullptr;
    Own(object);
    // DestroyObject and Release both choose their path by this type, so it must be set before the
    // object is handed out.
    object->SetObjectType(type);
    switch (type) {
        case OBJECT_TYPE_PLAYER:
            m_players[guid] = object;
            break;
        case OBJECT_TYPE_SELF:
            m_self = static_cast<ObjectSelf*>(object);
            break;
        case OBJECT_TYPE_HERO:
            m_heroes[guid] = object;
            break;
        case OBJECT_TYPE_MONSTER:
            m_monsters[guid] = object;
            break;
        case OBJECT_TYPE_SKILL:
            // The skill and its map entry must carry the same number, because DestroyObject finds
            // the entry through GetSkillIndex. The counter therefore moves on only in the next
            // statement.
            static_cast<ObjectSkill*>(object)->SetSkillIndex(sm_skillIndex);
            m_skills[sm_skillIndex++] = object;
            break;
        case OBJECT_TYPE_FARM:
            static_cast<ObjectFarm*>(object)->SetFarmIndex(static_cast<int>(sm_farmIndex));
            m_farms[sm_farmIndex++] = object;
            break;
        default:
            break;
    }
    return object;
}

Object* ObjectManager::FindInstance(OBJECT_TYPE type, X_GUID guid) const {
    switch (type) {
        case OBJECT_TYPE_PLAYER:
            return FindIn(m_players, guid);
        case OBJECT_TYPE_SELF:
            return m_self;
        case OBJECT_TYPE_HERO:
            return FindIn(m_heroes, guid);
        case OBJECT_TYPE_MONSTER:
            return FindIn(m_monsters, guid);
        case OBJECT_TYPE_SKILL:
            return FindIn(m_skills, guid.Value());
        case OBJECT_TYPE_FARM:
            return FindIn(m_farms, guid.Value());
        default:
            return nullptr;
    }
}

// Unlike DestroyItem, this does not call the object's Release.
void ObjectManager::DestroyObject(Object* object) {
    if (!object || !m_factoryManager) return;
    switch (object->GetObjectType()) {
        case OBJECT_TYPE_PLAYER:
            EraseIfSame(m_players, object->GetGUID(), object);
            if (m_curPlayer == object) m_curPlayer = nullptr;
            break;
        case OBJECT_TYPE_SELF:
            if (m_self == object) m_self = nullptr;
            break;
        case OBJECT_TYPE_HERO:
            EraseIfSame(m_heroes, object->GetGUID(), object);
            break;
        case OBJECT_TYPE_MONSTER:
            EraseIfSame(m_monsters, object->GetGUID(), object);
            break;
        case OBJECT_TYPE_SKILL:
            EraseIfSame(m_skills,
                        static_cast<std::uint64_t>(static_cast<ObjectSkill*>(object)->GetSkillIndex()),
                        object);
            break;
        case OBJECT_TYPE_FARM:
            // The farm holds its index as an int. Going through unsigned first restores the filed
            // key: index 2147483648 is held as a negative number, and widening that directly would
            // give a different 64-bit key.
            EraseIfSame(m_farms,
                        static_cast<std::uint64_t>(
                            static_cast<unsigned>(static_cast<ObjectFarm*>(object)->GetFarmIndex())),
                        object);
            break;
        default:
            break;
    }
}

Item* ObjectManager::CreateItem(int tableId, X_GUID guid) {
    std::unique_ptr<Item> item;
    // An id of 10000123 gives 10 and becomes equipment. No look-up comes first, so each call with
    // a known class makes a new item, even for a GUID already in use.
    switch (tableId / 1000000) {
        case 10:
            item = std::make_unique<ItemEquip>(guid);
            break;
        case 12:
        case 14:
            item = std::make_unique<ItemCommon>(guid);
            break;
        case 13:
            item = std::make_unique<ItemStone>(guid);
            break;
        default:
            return nullptr;
    }
    const unsigned index = sm_itemIndex++;
    // SetItemGUID and DestroyItem rebuild the map keys from the item's own index and GUID, so both
    // must match what is filed below.
    item->SetItemIndex(static_cast<int>(index));
    item->SetTableId(tableId);
    Item* raw = item.get();
    m_itemMap[index] = raw;
    m_itemsByGuid[{guid, index}] = raw;
    m_items.push_back(std::move(item));
    return raw;
}

Item* ObjectManager::FindItem(unsigned index) const {
    auto found = m_itemMap.find(index);
    return found == m_itemMap.end() ? nullptr : found->second;
}

Item* ObjectManager::FindItem(X_GUID guid) const {
    // Index 0 is the lowest possible, so this lands on the GUID's first entry: with (G, 4) and (G,
    // 9) filed it finds 4. If G has no entry it lands on a later GUID or the end, hence the check
    // that follows.
    auto found = m_itemsByGuid.lower_bound({guid, 0u});
    return found == m_itemsByGuid.end() || found->first.first != guid ? nullptr : found->second;
}

void ObjectManager::SetItemGUID(Item& item, X_GUID guid) {
    const auto index = static_cast<unsigned>(item.GetItemIndex());
    // The old entry must be found before the GUID changes, because the GUID is part of its key.
    auto filed = m_itemsByGuid.find({item.GetGUID(), index});
    const bool isFiled = filed != m_itemsByGuid.end() && filed->second == &item;
    if (isFiled) m_itemsByGuid.erase(filed);
    // The qualified name runs Object's own SetGUID, whatever a derived class overrides.
    item.Object::SetGUID(guid);
    // An item that was not filed, such as a preview or one already destroyed, gets the new GUID
    // but does not enter the look-ups.
    if (isFiled) m_itemsByGuid[{guid, index}] = &item;
}

void ObjectManager::DestroyItem(Item* item) {
    if (!item) return;
    const auto index = static_cast<unsigned>(item->GetItemIndex());
    // Both entries go before Release, while the item still has the index and GUID that form its
    // keys.
    EraseIfSame(m_itemMap, index, item);
    EraseIfSame(m_itemsByGuid, std::make_pair(item->GetGUID(), index), item);
    item->Release();
    if (DataPool* pool = DataPool::GetSingletonPtr()) {
        if (pool->selectItem == item) pool->selectItem = nullptr;
        if (pool->selectEquip && static_cast<Item*>(pool->selectEquip) == item) pool->selectEquip = nullptr;
    }
}

ObjectHero* ObjectManager::CreateFakeHero(unsigned tableId) {
    // All callers asking for one table id share a single preview, so a change made through one
    // pointer shows for the others.
    if (ObjectHero* existing = FindFakeHero(tableId)) return existing;
    auto hero = std::make_unique<ObjectHero>(kNoGuid);
    hero->SetObjectType(OBJECT_TYPE_HERO);
    // The result is not checked, so a non-null preview does not prove that the id has a table row.
    hero->SetTableID(static_cast<int>(tableId));
    ObjectHero* raw = hero.get();
    m_fakeHeroes[tableId] = std::move(hero);
    return raw;
}

ObjectHero* ObjectManager::FindFakeHero(unsigned tableId) const {
    auto found = m_fakeHeroes.find(tableId);
    return found == m_fakeHeroes.end() ? nullptr : found->second.get();
}

Item* ObjectManager::CreateFakeItem(unsigned tableId, commonOrEquip kind) {
    if (Item* existing = FindFakeItem(tableId, kind)) return existing;
    if (kind != common && kind != equipment) return nullptr;
    std::unique_ptr<Item> item;
    // Here the caller's kind picks the class, not the id's leading digits as in CreateItem, so the
    // caller must pass a kind that fits the id.
    if (kind == equipment)
        item = std::make_unique<ItemEquip>(kNoGuid);
    else
        item = std::make_unique<ItemCommon>(kNoGuid);
    item->SetTableId(static_cast<int>(tableId));
    item->SetFake(true);
    Item* raw = item.get();
    (kind == equipment ? m_fakeEquips : m_fakeCommons)[tableId] = std::move(item);
    return raw;
}

Item* ObjectManager::FindFakeItem(unsigned tableId, commonOrEquip kind) const {
    const std::map<unsigned, std::unique_ptr<Item>>* map = nullptr;
    if (kind == equipment)
        map = &m_fakeEquips;
    else if (kind == common)
        map = &m_fakeCommons;
    if (!map) return nullptr;
    auto found = map->find(tableId);
    return found == map->end() ? nullptr : found->second.get();
}

ItemStone* ObjectManager::CreateRuneTemplate(int tableId) {
    if (ItemStone* existing = FindRuneTemplate(tableId)) return existing;
    if (tableId / 1000000 != kRuneClass) {
        GAME_LOG(0, "no rune template for item %d: not a rune id", tableId);
        return nullptr;
    }
    // Made directly and not through CreateItem, the template takes no running index and is not
    // part of OwnedCount.
    auto rune = std::make_unique<ItemStone>(kTemplateGuid);
    rune->SetTableId(tableId);
    ItemStone* raw = rune.get();
    m_runeTemplates[tableId] = std::move(rune);
    return raw;
}

ItemStone* ObjectManager::FindRuneTemplate(int tableId) const {
    auto found = m_runeTemplates.find(tableId);
    return found == m_runeTemplates.end() ? nullptr : found->second.get();
}

bool ObjectManager::getItemInfoById(int id, std::string& name, std::string& icon, std::string& desc,
                                    int& extra) const {
    // Cleared up front because only the equipment branch passes it on; goods and unknown classes
    // leave it at 0. For an unknown class the three strings keep what the caller had in them.
    extra = 0;
    switch (id / 1000000) {
        case 10:
            return Item::getEquipInfoById(id, name, icon, desc, extra);
        case 12:
        case 14:
            return Item::getCommonItemInfoById(id, name, icon, desc);
        default:
            return false;
    }
}
