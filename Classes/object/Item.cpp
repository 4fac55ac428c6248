// The item base: location record, discount window and the two table look-ups by id.
#include "Item.h"

#include "DataBaseSystem.h"
#include "ItemData.h"
#include "SystemTimer.h"
#include "TableRow.h"

namespace {

// Holds the state shared by all items and reads the two item tables for callers that have an id
// but no item. Position, owner and container live in a separate Location, whose getters fall back
// to -1, an empty GUID or the invalid container when it is absent. The price is chosen anew at
// each GetPrice call, so a discount starts and ends without any update.
constexpr int kCommonItemTable = 4;
constexpr int kEquipTable = 5;

}  // namespace

Item::Item(X_GUID guid) : Object(guid), m_location(std::make_unique<Location>()) {
    SetObjectType(0);
}

Item::~Item() = default;

void Item::SetItemData(const ItemData* data) {
    // The base takes only the bind flag; derived classes read the remaining fields they need.
    if (data) m_bind = data->m_bind;
}

void Item::SetItemIndex(int index) {
    if (m_location) m_location->index = index;
}

int Item::GetItemIndex() const {
    return m_location ? m_location->index : -1;
}

void Item::SetItemVectorType(EM_ITEM_CONTAINER_TYPE type) {
    if (m_location) m_location->container = type;
}

EM_ITEM_CONTAINER_TYPE Item::GetItemVectorType() const {
    return m_location ? m_location->container : EM_ITEM_CONTAINER_INVALID;
}

void Item::SetItemVectorPos(int pos) {
    if (m_location) m_location->pos = pos;
}

int Item::GetItemVectorPos() const {
    return m_location ? m_location->pos : -1;
}

void Item::SetItemOwnerGUID(X_GUID guid) {
    if (m_location) m_location->owner = guid;
}

X_GUID Item::GetItemOwnerGUID() const {
    return m_location ? m_location->owner : X_GUID();
}

void Item::SetDiscount(int price, int startDate, int endDate) {
    m_discountPrice = price;
    m_discountStart = startDate;
    m_discountEnd = endDate;
}

int Item::GetPrice() const {
    if (m_discountStart == 0) return m_price;
    const SystemTimer* timer = SystemTimer::GetSingletonPtr();
    // Without a timer there is no server date to compare, so the normal price applies.
    if (!timer) return m_price;
    const std::tm date = timer->GetServerDate();
    // Year, month and day fill separate decimal places, so comparing the integers compares the
    // dates. With tm_year 100, tm_mon 0 and tm_mday 9 this gives 20000109. Both ends of the window
    // count as inside.
    const int today = (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
    return m_discountStart <= today && today <= m_discountEnd ? m_discountPrice : m_price;
}

bool Item::getEquipInfoById(int id, std::string& first, std::string& second, std::string& third, int& level) {
    (void)second;
    const DBRecord row = TableRowByKey(kEquipTable, id);
    // An unknown id leaves the caller's strings and level as they were.
    if (!row) return false;
    first = row.GetText(1, "");
    third = row.GetText(3, "");
    level = row.GetInt(31, 0);
    return true;
}

bool Item::getCommonItemInfoById(int id, std::string& first, std::string& second, std::string& third) {
    first.clear();
    second.clear();
    third.clear();
    const DBRecord row = TableRowByKey(kCommonItemTable, id);
    if (!row) return false;
    first = row.GetText(1, "");
    second = row.GetText(2, "");
    third = row.GetText(3, "");
    return true;
}
