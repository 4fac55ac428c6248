// The shop lists: one item per row of the shop table, filed by shop kind.
#include "ShopData.h"

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "GameLog.h"
#include "Item.h"
#include "ObjectManager.h"

namespace {

// Turns the rows of the shop table into items and keeps pointers to them in one list per shop
// kind. The constructor runs Initial, so the tables and the ObjectManager must exist by then, or
// the lists stay empty until Initial runs again. Release only forgets the pointers, while Clear
// also has the ObjectManager destroy the items of the kinds it walks.
constexpr int kShopTable = 14;  // "Shopnew.tab"
constexpr int kKindCell = 1;
constexpr int kItemCell = 2;
constexpr int kPriceCell = 5;
constexpr int kSecondPriceCell = 6;

ObjectManager* Objects() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getObjectManager() : nullptr;
}

}  // namespace

ShopData::ShopData() {
    Initial();
}

void ShopData::Initial() {
    // Comes before the checks, so a missing table leaves empty lists rather than old ones.
    m_shops.clear();
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(kShopTable) : nullptr;
    ObjectManager* objects = Objects();
    if (!table || !objects) return;
    const int lines = table->GetRecordsNum();
    for (int line = 0; line < lines; ++line) {
        const DBRecord row = table->GetRecordByLineNum(line);
        const int tableId = row.GetInt(kItemCell, -1);
        // An unreadable item cell gives the default -1, so such a row is skipped here too.
        if (tableId < 0) continue;
        Item* item = objects->CreateItem(tableId, X_GUID());
        if (!item) {
            GAME_LOG(0, "shop row %d: item %d cannot be made, skipped", line, tableId);
            continue;
        }
        item->SetPrice(row.GetInt(kPriceCell, 0));
        // A new item has no discount window, so this only fills the price the window would give.
        item->SetDiscount(row.GetInt(kSecondPriceCell, 0), 0, 0);
        m_shops[static_cast<EM_SHOP_IDTYPE>(row.GetInt(kKindCell, 0))].push_back(item);
    }
}

void ShopData::Release() {
    m_shops.clear();
}

int ShopData::GetShopSize(EM_SHOP_IDTYPE kind) const {
    // Uses find because indexing the map would create a list for each kind merely asked about.
    const auto shop = m_shops.find(kind);
    return shop == m_shops.end() ? 0 : static_cast<int>(shop->second.size());
}

Item* ShopData::getItem(EM_SHOP_IDTYPE kind, unsigned index) const {
    const auto shop = m_shops.find(kind);
    if (shop == m_shops.end() || index >= shop->second.size()) return nullptr;
    return shop->second[index];
}

int ShopData::AddItem(EM_SHOP_IDTYPE kind, unsigned index, Item* item) {
    if (!item) return 0;
    std::vector<Item*>& list = m_shops[kind];
    if (index < list.size()) {
        // The replaced item is not destroyed; it stays with the ObjectManager.
        list[index] = item;
        return 1;
    }
    if (index == list.size()) {
        list.push_back(item);
        return 1;
    }
    // Indexing the map above started a list if the kind was new. Index 2 on a new kind fails, so
    // that empty list is removed again.
    if (list.empty()) m_shops.erase(kind);
    return 0;
}

void ShopData::Clear() {
    ObjectManager* objects = Objects();
    for (int kind = EM_SHOP_IDTYPE_FIRST; kind <= EM_SHOP_IDTYPE_LAST; ++kind) {
        const auto shop = m_shops.find(static_cast<EM_SHOP_IDTYPE>(kind));
        if (shop == m_shops.end()) continue;
        if (objects) {
            for (Item* item : shop->second) objects->DestroyItem(item);
        }
        // Erased last, because the loop above still walks this list.
        m_shops.erase(shop);
    }
}
