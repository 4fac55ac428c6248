// Files every game object and item of the model, and one preview hero or item per table id.
#pragma once

class ObjectHero;
class Item;

class ObjectManager {
public:
    // Which preview map an item goes to.
    enum commonOrEquip : int { common = 0, equipment = 1 };

    ObjectManager() = default;
    void Initial() {}
    void Release() {}
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }

    ObjectHero* CreateFakeHero(unsigned tableId) {
        (void)tableId;
        return nullptr;
    }
    Item* CreateFakeItem(unsigned tableId, commonOrEquip kind) {
        (void)tableId;
        (void)kind;
        return nullptr;
    }
};
