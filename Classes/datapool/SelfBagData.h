// The store of the player's bag of goods, equipment and runes; filled by its packet handlers, read by the
// screens.
#pragma once

#include <vector>

#include "Item.h"

// Three containers of slots (0 goods, 1 equipment, 2 runes); a slot's index is its item's position. The
// items belong to the ObjectManager: the bag only points at them, and destroying one goes through
// ObjectManager::DestroyItem. A container number above 2, or an index outside the container, gives 0
// or null and changes nothing.
class SelfBagData {
public:
    static constexpr int kContainerCount = 3;
    // Far above any real bag: the size comes from the server, and each slot is a pointer.
    static constexpr unsigned kMaxBagSize = 10000;

    // Empties the goods and equipment containers.
    void Initial();
    // Empties every container without destroying any item.
    void Release();

    unsigned GetBagSize(EM_ITEM_CONTAINER_TYPE container) const;
    // Appends empty slots until the container has n; never shrinks. A size above kMaxBagSize is refused.
    void SetBagSize(EM_ITEM_CONTAINER_TYPE container, unsigned n);
    Item* getItem(unsigned index, EM_ITEM_CONTAINER_TYPE container) const;
    // Places the item in the slot (destroying the one there when destroyOld); the item records the slot.
    int AddItemToBag(unsigned index, EM_ITEM_CONTAINER_TYPE container, Item* item, bool destroyOld);
    // Empties the slot, destroying its item when asked.
    int DelItemFromBag(int index, EM_ITEM_CONTAINER_TYPE container, bool destroy);
    // Exchanges two slots, across containers if needed; both items record their new slots.
    int SwapItem(unsigned indexA, EM_ITEM_CONTAINER_TYPE containerA, unsigned indexB,
                 EM_ITEM_CONTAINER_TYPE containerB);
    // Empties every slot of the container, destroying the items when asked; the size stays.
    void ClearBag(EM_ITEM_CONTAINER_TYPE container, bool destroy);
    // The stacks of every item of all three containers with that table id, added up.
    int getItemNumByTableId(int tableId) const;

private:
    std::vector<Item*>* Slots(EM_ITEM_CONTAINER_TYPE container);
    const std::vector<Item*>* Slots(EM_ITEM_CONTAINER_TYPE container) const;

    std::vector<Item*> m_containers[kContainerCount];  // owned by the ObjectManager
};
