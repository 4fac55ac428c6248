// The last gain: goods records and awards with their shared count.
#include "NewGoodsData.h"

#include <limits>

namespace {

// Keeps what was last gained in two lists that raise one shared count; reads go through At, and
// Release starts over with a fresh object.
void Raise(std::int32_t& count) {
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

template <class Record>
Record At(const std::vector<Record>& list, int n, int count) {
    // Both bounds are needed: the count covers the two lists together and setCount can replace it.
    // After one goods record and two awards the count is 3, yet index 1 is outside the goods list.
    if (n < 0 || n >= count || n >= static_cast<int>(list.size())) return Record{};
    return list[static_cast<std::size_t>(n)];
}

}  // namespace

void NewGoodsData::addGoosItem(const int& a, const int& b, const int& c, const int& d) {
    if (d < 0) return;
    m_goods.push_back(NewGoodsItem{a, b, c, d});
    Raise(m_count);
}

void NewGoodsData::addUseItem(const int& tableId, const int& count, const int& kind, int extra) {
    if (count < 0) return;
    Use_Item_Award award;
    award.m_kind = static_cast<std::uint8_t>(kind);
    award.m_count = count;
    award.m_tableId = tableId;
    award.m_value = extra;
    m_awards.push_back(award);
    Raise(m_count);
}

NewGoodsItem NewGoodsData::getGoosItem(int n) const {
    return At(m_goods, n, m_count);
}

Use_Item_Award NewGoodsData::getUseItem(int n) const {
    return At(m_awards, n, m_count);
}

void NewGoodsData::Release() {
    *this = NewGoodsData{};
}
