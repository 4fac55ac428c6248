// Counted goods: the CommonItem.tab texts, counts and prices.
#include "ItemCommon.h"

#include "DataBaseSystem.h"
#include "ItemData.h"
#include "TableRow.h"

namespace {

// Answers questions about counted goods from one table row, which SetTableId looks up and keeps.
// Texts, limits and skill values are read from that row at each call, while the price is copied
// into the base and the count comes from the item data.
constexpr int kCommonItemTable = 4;

}  // namespace

void ItemCommon::SetItemData(const ItemData* data) {
    if (!data) return;
    Item::SetItemData(data);
    // Only the low 16 bits hold the count, so it ranges from 0 to 65535; 0x10005 gives 5.
    SetCount(static_cast<int>(data->m_value64 & 0xFFFFu));
}

void ItemCommon::SetTableId(int id) {
    StoreTableId(id);
    m_row = TableRowByKey(kCommonItemTable, id);
    // Without a row the id is still stored, but the price keeps its earlier value.
    if (m_row) StorePrice(m_row.GetInt(15, 0));
}

std::string ItemCommon::GetName() const {
    return m_row.GetText(1, "");
}
std::string ItemCommon::GetColor() const {
    return m_row.GetText(2, "");
}
std::string ItemCommon::GetIcon() const {
    return m_row.GetText(3, "");
}
std::string ItemCommon::GetType() const {
    return m_row.GetText(4, "");
}
std::string ItemCommon::GetInfo() const {
    return m_row.GetText(5, "");
}
int ItemCommon::GetMaxCount() const {
    return m_row.GetInt(14, -1);
}
int ItemCommon::GetSalePrice() const {
    return m_row.GetInt(17, 0);
}

int ItemCommon::getSkillRate() const {
    const int rate = m_row.GetInt(12, 0);
    // A cell of -1 stands for no rate and is turned into 0, so callers do not get the marker as a
    // number.
    return rate == -1 ? 0 : rate;
}

int ItemCommon::getSkillDoubleGroup() const {
    return m_row.GetInt(13, 0);
}

bool ItemCommon::isHeroCard() const {
    return m_row.GetInt(23, 0) == 1;
}
