// Counted goods (classes 12 and 14) with their CommonItem.tab row.
#pragma once

#include "Item.h"

// Represents an item that is a stack of equal goods. SetTableId must run before the row-backed
// getters have anything to report, whereas SetItemData supplies the bind flag and count and does
// not depend on the row.
class ItemCommon : public Item {
public:
    explicit ItemCommon(X_GUID guid) : Item(guid) {}

    void Release() override {}
    void SetItemData(const ItemData* data) override;
    void SetTableId(int id) override;
    std::string GetIcon() const override;
    std::string GetName() const override;
    std::string GetColor() const override;
    std::string GetType() const override;
    std::string GetInfo() const override;
    int GetMaxCount() const override;
    int GetSalePrice() const override;
    DBRecord GetTableData() const override { return m_row; }

    int getSkillRate() const;
    int getSkillDoubleGroup() const;
    bool isHeroCard() const;

private:
    DBRecord m_row;  // inside the common-item table
};
