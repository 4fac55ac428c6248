// The store of the last gain (amounts, goods records and awards); filled by its packet handlers, read and
// emptied by the reward pop-ups.
#pragma once

#include <cstdint>
#include <vector>

#include "Item/UseItemAward.h"

// One goods record: two values of the packet, the item table id and a count.
struct NewGoodsItem {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t tableId = 0;
    std::int32_t count = 0;
};

class NewGoodsData {
public:
    void setHeroEvolv(int value) { m_heroEvolve = value; }
    int getHeroEvolv() const { return m_heroEvolve; }
    void setHerolv(int value) { m_heroLevel = value; }
    int getHerolv() const { return m_heroLevel; }
    void setEquipEvolv(int value) { m_equipEvolve = value; }
    int getEquipEvolv() const { return m_equipEvolve; }
    void setEquiplv(int value) { m_equipLevel = value; }
    int getEquiplv() const { return m_equipLevel; }
    void setTableId(int value) { m_tableId = value; }
    int getTableId() const { return m_tableId; }
    // Each add raises the count too; the reward screens read it as the number of records.
    void setCount(int value) { m_count = value; }
    int getCount() const { return m_count; }
    void setGemNum(int value) { m_gems = value; }
    int getGemNum() const { return m_gems; }
    void setGoldNum(int value) { m_gold = value; }
    int getGoldNu() const { return m_gold; }
    void setHzNum(int value) { m_honour = value; }
    int getHzNum() const { return m_honour; }
    void setType(int value) { m_type = value; }
    int getType() const { return m_type; }
    void setPoint(int value) { m_points = value; }
    int getPoint() const { return m_points; }

    // Appends (a, b, c, d) and raises the count, unless d is negative.
    void addGoosItem(const int& a, const int& b, const int& c, const int& d);
    // Appends the award (kind, count, table id, extra) and raises the count, unless count is negative.
    void addUseItem(const int& tableId, const int& count, const int& kind, int extra);
    // Record n of that list; all zeros (an award of kind 255) when n is negative, not below the count or
    // outside the list.
    NewGoodsItem getGoosItem(int n) const;
    Use_Item_Award getUseItem(int n) const;

    // Every value 0 and both lists emptied.
    void Release();

private:
    std::int32_t m_heroEvolve = 0;
    std::int32_t m_heroLevel = 0;
    std::int32_t m_equipEvolve = 0;
    std::int32_t m_equipLevel = 0;
    std::int32_t m_tableId = 0;
    std::int32_t m_count = 0;
    std::int32_t m_gems = 0;
    std::int32_t m_gold = 0;
    std::int32_t m_honour = 0;
    std::int32_t m_type = 0;
    std::int32_t m_points = 0;
    std::vector<NewGoodsItem> m_goods;
    std::vector<Use_Item_Award> m_awards;
};
