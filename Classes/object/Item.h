// The base of every item: its location, count, table id, price with its discount window, level and exp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DBRecord.h"
#include "Object.h"

struct ItemData;

// Item containers of the bag.
enum EM_ITEM_CONTAINER_TYPE : int {
    EM_ITEM_CONTAINER_INVALID = -1,
    EM_ITEM_CONTAINER_GOODS = 0,
    EM_ITEM_CONTAINER_EQUIP = 1,
    EM_ITEM_CONTAINER_RUNE = 2,
};

// Item attribute kinds of the equipment's extra attributes (3 is the speed the heroes add up).
enum EM_ATTRIBUTE : int {
    EM_ATTRIBUTE_SPEED = 3,
};

// Use rules of an item; every rule holds on the client.
enum RULE : int {
    RULE_NONE = 0,
};

class Item : public Object {
public:
    explicit Item(X_GUID guid);
    ~Item() override;

    // The manager files items by GUID: a filed item changes its GUID through ObjectManager::SetItemGUID.
    void SetGUID(X_GUID guid) = delete;

    virtual void SetItemData(const ItemData* data);
    virtual void SetTableId(int id) = 0;
    virtual std::string GetIcon() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetColor() const = 0;
    virtual std::string GetType() const = 0;
    virtual std::string GetInfo() const = 0;
    virtual int GetLevel() const { return m_level; }
    virtual int GetMaxCount() const { return 1; }
    virtual int GetSalePrice() const { return 0; }
    // The table row the item was made from (a null record without one).
    virtual DBRecord GetTableData() const = 0;

    // Table id = class x 1000000 + type x 10000 + n.
    int GetTableId() const { return m_tableId; }
    int GetClass() const { return m_tableId / 1000000; }
    int GetTableType() const { return (m_tableId % 1000000) / 10000; }

    void SetItemIndex(int index);
    int GetItemIndex() const;
    void SetItemVectorType(EM_ITEM_CONTAINER_TYPE type);
    // The container that holds the item; invalid when it lies in none.
    EM_ITEM_CONTAINER_TYPE GetItemVectorType() const;
    void SetItemVectorPos(int pos);
    int GetItemVectorPos() const;
    void SetItemOwnerGUID(X_GUID guid);
    X_GUID GetItemOwnerGUID() const;
    void SetBind(std::uint8_t bind) { m_bind = bind; }
    bool isBindEquip() const { return m_bind == 1; }
    void SetCount(int count) { m_count = count; }
    int GetCount() const { return m_count; }
    void SetLevel(int level) { m_level = level; }
    void SetExp(int exp) { m_exp = exp; }
    int GetExp() const { return m_exp < 0 ? 0 : m_exp; }
    bool Rule(RULE rule) const {
        (void)rule;
        return true;
    }
    void SetRule(int rule) { (void)rule; }
    bool IsFake() const { return m_isFake; }
    void SetFake(bool fake) { m_isFake = fake; }

    // The discount price while the server date (yyyymmdd) lies in a set window, else the price.
    int GetPrice() const;
    void SetPrice(int price) { m_price = price; }
    // No client packet sets the window; start 0 means none.
    void SetDiscount(int price, int startDate, int endDate);

    // Equip.tab texts of an id: first = cell 1, third = cell 3, level = cell 31 (second untouched).
    static bool getEquipInfoById(int id, std::string& first, std::string& second, std::string& third,
                                 int& level);
    // CommonItem.tab cells 1, 2 and 3 of an id; all three emptied first.
    static bool getCommonItemInfoById(int id, std::string& first, std::string& second, std::string& third);

protected:
    void StoreTableId(int id) { m_tableId = id; }
    void StorePrice(int price) { m_price = price; }

private:
    struct Location {
        int index = -1;
        X_GUID owner;
        EM_ITEM_CONTAINER_TYPE container = EM_ITEM_CONTAINER_INVALID;
        int pos = -1;
    };

    std::unique_ptr<Location> m_location;
    std::uint8_t m_bind = 0;
    int m_count = 1;
    int m_tableId = -1;
    int m_price = 0;
    bool m_isFake = false;
    int m_discountPrice = 0;
    int m_discountStart = 0;
    int m_discountEnd = 0;
    int m_level = 1;
    int m_exp = 0;
};
