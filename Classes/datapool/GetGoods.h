// One gained-goods list: items with gold, gems and experience, handed from a handler to the reward screens.
#pragma once

#include <vector>

#include "Item.h"

// One gained item.
struct mResolveItem {
    Item* item = nullptr;  // owned by the ObjectManager (the item or the table's preview)
    int container = EM_ITEM_CONTAINER_INVALID;
    int count = 0;
    int tableId = -1;
};

class GetGoods {
public:
    GetGoods() = default;
    virtual ~GetGoods() = default;

    // A negative count is ignored. The first entry of the item's table id gets the count, whatever its
    // container; otherwise a new entry is appended. A null item is refused with a log line.
    void addResolveItem(Item* item, const int& count, const EM_ITEM_CONTAINER_TYPE& container);
    // A copy of entry i; the empty entry (null item, container -1, count 0, table id -1) outside
    // 0..entry count - 1.
    mResolveItem getResolveItem(int i) const;
    int getResolveCount() const { return m_entryCount; }
    // Every entry removed; the three amounts stay.
    void Release();

    int gold = 0;
    int gems = 0;
    int experience = 0;

private:
    int m_entryCount = 0;
    std::vector<mResolveItem> m_entries;
};
