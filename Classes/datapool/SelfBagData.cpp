// The bag: checked slot operations over three containers of items the ObjectManager owns.
#include "SelfBagData.h"

#include <climits>
#include <utility>

#include "DataPool.h"
#include "GameLog.h"
#include "ObjectManager.h"

namespace {

// Keeps item pointers in three slot vectors and changes them through range-checked calls. An
// operation that takes a container number first turns it into a vector through Slots, and a null
// there ends the call. Slots must exist before an item can be placed, so SetBagSize has to run
// before AddItemToBag. Destroy finds the ObjectManager through the DataPool on each call and does
// nothing without it, while Place keeps the position stored in an item equal to its slot.
void Destroy(Item* item) {
    if (!item) return;
    DataPool* pool = DataPool::GetSingletonPtr();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    if (objects) objects->DestroyItem(item);
}

// Accepts null because AddItemToBag may store an empty slot and SwapItem may move one.
void Place(Item* item, unsigned index, EM_ITEM_CONTAINER_TYPE container) {
    if (!item) return;
    item->SetItemVectorPos(static_cast<int>(index));
    item->SetItemVectorType(container);
}

}  // namespace

std::vector<Item*>* SelfBagData::Slots(EM_ITEM_CONTAINER_TYPE container) {
    // The range test must precede the indexing: container 3 would already read past the array.
    if (container < 0 || container >= kContainerCount) return nullptr;
    return &m_containers[container];
}

const std::vector<Item*>* SelfBagData::Slots(EM_ITEM_CONTAINER_TYPE container) const {
    if (container < 0 || container >= kContainerCount) return nullptr;
    return &m_containers[container];
}

void SelfBagData::Initial() {
    m_containers[EM_ITEM_CONTAINER_GOODS].clear();
    m_containers[EM_ITEM_CONTAINER_EQUIP].clear();
}

void SelfBagData::Release() {
    // Clearing also drops the size to 0, so SetBagSize must run again before items can be added.
    for (std::vector<Item*>& slots : m_containers) slots.clear();
}

unsigned SelfBagData::GetBagSize(EM_ITEM_CONTAINER_TYPE container) const {
    const std::vector<Item*>* slots = Slots(container);
    return slots ? static_cast<unsigned>(slots->size()) : 0;
}

void SelfBagData::SetBagSize(EM_ITEM_CONTAINER_TYPE container, unsigned n) {
    std::vector<Item*>* slots = Slots(container);
    if (!slots) return;
    if (n > kMaxBagSize) {
        GAME_LOG(0, "bag size %u of container %d refused (at most %u)", n, static_cast<int>(container),
                 kMaxBagSize);
        return;
    }
    // With 30 slots, n = 20 changes nothing and n = 40 appends ten nulls. Growing may move the
    // storage, so no reference to a slot may be kept across this call.
    if (slots->size() < n) slots->resize(n, nullptr);
}

Item* SelfBagData::getItem(unsigned index, EM_ITEM_CONTAINER_TYPE container) const {
    const std::vector<Item*>* slots = Slots(container);
    if (!slots || index >= slots->size()) return nullptr;
    return (*slots)[index];
}

int SelfBagData::AddItemToBag(unsigned index, EM_ITEM_CONTAINER_TYPE container, Item* item, bool destroyOld) {
    std::vector<Item*>* slots = Slots(container);
    if (!slots || index >= slots->size()) return 0;
    Item*& slot = (*slots)[index];
    // Adding an item to the slot it already occupies must not destroy it, or the slot would then
    // point at a dead item.
    if (destroyOld && slot != item) Destroy(slot);
    slot = item;
    Place(item, index, container);
    return 1;
}

int SelfBagData::DelItemFromBag(int index, EM_ITEM_CONTAINER_TYPE container, bool destroy) {
    std::vector<Item*>* slots = Slots(container);
    if (!slots || index < 0 || static_cast<unsigned>(index) >= slots->size()) return 0;
    // The slot is emptied before the item is destroyed, so it never holds a pointer to a destroyed
    // item. An already empty slot still counts as success.
    Item* item = std::exchange((*slots)[static_cast<unsigned>(index)], nullptr);
    if (destroy) Destroy(item);
    return 1;
}

int SelfBagData::SwapItem(unsigned indexA, EM_ITEM_CONTAINER_TYPE containerA, unsigned indexB,
                          EM_ITEM_CONTAINER_TYPE containerB) {
    std::vector<Item*>* slotsA = Slots(containerA);
    std::vector<Item*>* slotsB = Slots(containerB);
    if (!slotsA || !slotsB || indexA >= slotsA->size() || indexB >= slotsB->size()) return 0;
    std::swap((*slotsA)[indexA], (*slotsB)[indexB]);
    // Runs after the swap, so each call reads the item that has just arrived in that slot.
    Place((*slotsA)[indexA], indexA, containerA);
    Place((*slotsB)[indexB], indexB, containerB);
    return 1;
}

void SelfBagData::ClearBag(EM_ITEM_CONTAINER_TYPE container, bool destroy) {
    std::vector<Item*>* slots = Slots(container);
    if (!slots) return;
    for (Item*& slot : *slots) {
        Item* item = std::exchange(slot, nullptr);
        if (destroy) Destroy(item);
    }
}

int SelfBagData::getItemNumByTableId(int tableId) const {
    // Counts come from the server: add in 64 bits so a hostile stack cannot overflow the sum.
    long long total = 0;
    for (const std::vector<Item*>& slots : m_containers) {
        for (const Item* item : slots) {
            if (item && item->GetTableId() == tableId) total += item->GetCount();
        }
    }
    // Two stacks of 2,000,000,000 add up to 4,000,000,000 and come back as INT_MAX instead of
    // wrapping to a negative number.
    if (total > INT_MAX) return INT_MAX;
    if (total < INT_MIN) return INT_MIN;
    return static_cast<int>(total);
}
