// The store of the shop lists, built from the shop table; read by the screens.
#pragma once

#include <map>
#include <vector>

class Item;

// A shop kind: cell 1 of the shop table.
enum EM_SHOP_IDTYPE : int {
    EM_SHOP_IDTYPE_FIRST = 1,  // Clear destroys the items of kinds FIRST to LAST
    EM_SHOP_IDTYPE_LAST = 3,
};

class ShopData {
public:
    // Builds the lists from the shop table (Initial).
    ShopData();

    // Empties every list, then makes one item per usable row of the shop table and files it under its
    // kind, in table order.
    void Initial();
    // Drops the lists; the items stay with the ObjectManager.
    void Release();

    int GetShopSize(EM_SHOP_IDTYPE kind) const;
    // Null for a kind without a list or an index out of range.
    Item* getItem(EM_SHOP_IDTYPE kind, unsigned index) const;
    // Replaces the item at index, or appends it when index is the list's length (a kind met for the
    // first time starts a list); 0 for a null item or an index beyond the length.
    int AddItem(EM_SHOP_IDTYPE kind, unsigned index, Item* item);
    // Destroys the items of kinds 1 to 3 through the ObjectManager and drops their lists.
    void Clear();

private:
    std::map<EM_SHOP_IDTYPE, std::vector<Item*>> m_shops;  // items owned by the ObjectManager
};
