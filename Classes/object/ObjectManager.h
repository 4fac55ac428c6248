// Files every game object and item of the model, and one preview hero, item or rune per table id.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Object.h"
#include "ObjectFactoryManager.h"

class Item;
class ItemStone;
class ObjectHero;
class ObjectPlayer;
class ObjectSelf;

// The manager owns every object and item it makes, previews included, until its own Release: taking
// one out of a map (DestroyObject, DestroyItem) only hides it from the look-ups, so a line-up, a
// selection or a screen that still points at it reads a live record until the whole model goes.
class ObjectManager {
public:
    // Which preview map an item goes to.
    enum commonOrEquip : int { common = 0, equipment = 1 };

    ObjectManager();
    ~ObjectManager();
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;

    // Registers the object factories and empties every map.
    void Initial();
    // Releases every object and item while all are alive, then frees each once.
    void Release();
    // The self, then every other player in GUID order.
    void Tick(unsigned elapsedMs);

    // The existing object, else a new one filed by its type; null without a factory for the type.
    Object* CreateObject(OBJECT_TYPE type, X_GUID guid);
    // Players, heroes, monsters by GUID; skills and farms by their running index (the GUID's value);
    // the self whatever the GUID.
    Object* FindInstance(OBJECT_TYPE type, X_GUID guid) const;
    // Takes the object out of its map; it stays alive until Release.
    void DestroyObject(Object* object);

    // A new item of the table id's class (10 equipment, 12 and 14 goods, 13 stones), filed under the
    // next running index; null for any other class, which takes no index.
    Item* CreateItem(int tableId, X_GUID guid);
    Item* FindItem(unsigned index) const;
    // The filed item with that GUID; of two sharing one, the older (lower index).
    Item* FindItem(X_GUID guid) const;
    // Gives a filed item another GUID and files it under that one.
    void SetItemGUID(Item& item, X_GUID guid);
    // Takes the item out of the item map, releases it and clears the pool's selections of it; it
    // stays readable until Release.
    void DestroyItem(Item* item);

    ObjectHero* CreateFakeHero(unsigned tableId);
    ObjectHero* FindFakeHero(unsigned tableId) const;
    Item* CreateFakeItem(unsigned tableId, commonOrEquip kind);
    Item* FindFakeItem(unsigned tableId, commonOrEquip kind) const;
    // One rune (class 13) per table id for screens that only show what a rune looks like: made on
    // first use with its Rune.tab row, never filed among the player's items; null for another class.
    ItemStone* CreateRuneTemplate(int tableId);
    ItemStone* FindRuneTemplate(int tableId) const;

    // Name, icon and description texts of an item id from its table; false for another class or a
    // missing row.
    bool getItemInfoById(int id, std::string& name, std::string& icon, std::string& desc, int& extra) const;

    ObjectSelf* getSelf() const { return m_self; }
    // Objects and items owned now (found or taken out): what a long session watches for growth.
    std::size_t OwnedCount() const { return m_objects.size() + m_items.size(); }
    ObjectPlayer* getCurPlayer() const { return m_curPlayer; }

private:
    Object* Own(Object* object);

    std::unique_ptr<ObjectFactoryManager> m_factoryManager;
    // The look-up maps hold views of what m_objects and m_items own.
    std::map<X_GUID, Object*> m_players;
    std::map<X_GUID, Object*> m_monsters;
    std::map<X_GUID, Object*> m_heroes;
    ObjectSelf* m_self = nullptr;
    ObjectPlayer* m_curPlayer = nullptr;  // only ever cleared
    std::map<unsigned, Item*> m_itemMap;
    // The same items by (GUID, index): a GUID's first entry is its oldest item. A GUID may repeat
    // (pieces of other players' heroes carry none), so the index is part of the key.
    std::map<std::pair<X_GUID, unsigned>, Item*> m_itemsByGuid;
    std::map<std::uint64_t, Object*> m_skills;
    std::map<std::uint64_t, Object*> m_farms;
    std::map<unsigned, std::unique_ptr<ObjectHero>> m_fakeHeroes;
    std::map<unsigned, std::unique_ptr<Item>> m_fakeEquips;
    std::map<unsigned, std::unique_ptr<Item>> m_fakeCommons;
    std::map<int, std::unique_ptr<ItemStone>> m_runeTemplates;
    // Everything made, in order of making, found or taken out.
    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<std::unique_ptr<Item>> m_items;

    // Running indices of items, skills and farms: process-wide and never reset.
    static inline unsigned sm_itemIndex = 0;
    static inline unsigned sm_skillIndex = 0;
    static inline unsigned sm_farmIndex = 0;
};
