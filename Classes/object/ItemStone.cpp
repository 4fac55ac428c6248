// A rune stone: its Rune.tab texts, level from the server record and the hero that wears it.
#include "ItemStone.h"

#include "DataBaseSystem.h"
#include "DataPool.h"
#include "ItemData.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "TableRow.h"
#include "UtilTools.h"

namespace {

// Reads a rune stone's count, level, experience and use flag from the server record and its texts
// from the rune table. SetTableId has to run before the text getters, since they read the row it
// keeps.
constexpr int kRuneTable = 68;
constexpr int kHighLevelText = 10917;
constexpr int kHighLevel = 10;

}  // namespace

void ItemStone::SetItemData(const ItemData* data) {
    if (!data) return;
    Item::SetItemData(data);
    // The count is the low 16 bits of the 64-bit value, so 0x20005 gives 5.
    SetCount(static_cast<int>(data->m_value64 & 0xFFFFu));
    SetLevel(data->m_number1);
    SetExp(data->m_number2);
    m_used = data->m_flagA;
}

void ItemStone::SetTableId(int id) {
    StoreTableId(id);
    m_row = TableRowByKey(kRuneTable, id);
}

std::string ItemStone::GetName() const {
    return m_row.GetText(1, "");
}
std::string ItemStone::GetInfo() const {
    return m_row.GetText(2, "");
}
std::string ItemStone::GetIcon() const {
    return m_row.GetText(3, "");
}

std::string ItemStone::getname() const {
    if (!m_row) return {};
    if (GetLevel() < kHighLevel) return m_row.GetText(1, "");
    return std::string(UtilTools::GET_TEXT_FROM_LANG(kHighLevelText, 0)) + m_row.GetText(1, "");
}

ObjectHero* ItemStone::getOwnerHero() const {
    // The hero search is skipped for a stone whose use flag is 0.
    if (!isUsed()) return nullptr;
    ObjectSelf* self = OwnSelf();
    return self ? self->getHeroWithStrone(GetGUID()) : nullptr;
}
