// A rune stone (class 13) with its Rune.tab row, level, use flag and slot on its hero.
#pragma once

#include "Item.h"

class ObjectHero;

class ItemStone : public Item {
public:
    explicit ItemStone(X_GUID guid) : Item(guid) {}

    void Release() override {}
    void SetItemData(const ItemData* data) override;
    void SetTableId(int id) override;
    std::string GetIcon() const override;
    std::string GetName() const override;
    std::string GetColor() const override { return {}; }
    std::string GetType() const override { return {}; }
    std::string GetInfo() const override;
    int GetMaxCount() const override { return -1; }
    int GetSalePrice() const override { return 0; }
    DBRecord GetTableData() const override { return m_row; }

    // The name, from level 10 on behind text 10917.
    std::string getname() const;
    bool isUsed() const { return m_used != 0; }
    void setIsUsed(int used) { m_used = used; }
    int getPos() const { return m_pos; }
    void setPos(int pos) { m_pos = pos; }
    // The signed-in player's hero with this stone, null when not in use.
    ObjectHero* getOwnerHero() const;

private:
    DBRecord m_row;  // inside the rune table
    int m_used = 0;
    int m_pos = 0;
};
