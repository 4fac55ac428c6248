// Gained goods: entries merged by table id.
#include "GetGoods.h"

#include "GameLog.h"

void GetGoods::addResolveItem(Item* item, const int& count, const EM_ITEM_CONTAINER_TYPE& container) {
    if (count < 0) return;
    if (!item) {
        GAME_LOG(0, "gained goods: a null item was refused");
        return;
    }
    const int tableId = item->GetTableId();
    for (mResolveItem& entry : m_entries) {
        if (entry.tableId != -1 && entry.tableId == tableId) {
            entry.count += count;
            return;
        }
    }
    m_entries.push_back(mResolveItem{item, container, count, tableId});
    ++m_entryCount;
}

mResolveItem GetGoods::getResolveItem(int i) const {
    if (i < 0 || i >= m_entryCount || i >= static_cast<int>(m_entries.size())) return mResolveItem{};
    return m_entries[static_cast<std::size_t>(i)];
}

void GetGoods::Release() {
    m_entries.clear();
    m_entryCount = 0;
}
