// The rune facts the rune screens share.
#include "RuneRules.h"

#include <algorithm>

#include "DataPool.h"
#include "Item.h"
#include "ItemStone.h"
#include "ObjectHero.h"
#include "SelfBagData.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"

namespace runerules {

namespace {

// Turns a rune's table row, the experience table and the player's bag into the values, orders and
// yes-or-no answers the rune screens need. The column getters feed the sort orders, the wear test,
// the feed experience and the value text. Materials() supplies the ids for both compose functions,
// so the test and the item list work from the same four materials. Nothing is kept between calls;
// the bag is looked up anew through DataPool.
int Column(const ItemStone& rune, int column) {
    return rune.GetTableData().GetInt(column, 0);
}

const SelfBagData* Bag() {
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getSelfBagData() : nullptr;
}

Item* FirstInGoods(const SelfBagData& bag, int tableId) {
    const unsigned size = bag.GetBagSize(EM_ITEM_CONTAINER_GOODS);
    for (unsigned i = 0; i < size; ++i) {
        Item* item = bag.getItem(i, EM_ITEM_CONTAINER_GOODS);
        if (item && item->GetTableId() == tableId) return item;
    }
    return nullptr;
}

}  // namespace

int Quality(const ItemStone& rune) { return Column(rune, kColQuality); }
int Type(const ItemStone& rune) { return Column(rune, kColType); }
int ValuePerLevel(const ItemStone& rune) { return Column(rune, kColValue); }
int ShownValue(const ItemStone& rune) { return ValuePerLevel(rune) * rune.GetLevel(); }

std::string ValueText(int type, int value) {
    int text = 0;
    switch (type) {
        case 1: text = 10811; break;
        case 2: text = 10812; break;
        case 3: text = 10912; break;
        case 4: text = 10805; break;
        default: return {};
    }
    return TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(text, 1), value);
}

std::string ValueText(const ItemStone& rune, int value) { return ValueText(Type(rune), value); }

int ExpTableValue(int level, int column, int quality) {
    // The lists start at quality 2, so quality 4 reads index 2, the third number. Quality 1 gives
    // -1 and returns 0 before any row is looked up.
    const int index = quality - 2;
    if (index < 0 || level < 1 || level >= kMaxLevel) return 0;
    const DBRecord row = TableRowByKey(kRuneExpTable, level);
    if (!row) return 0;
    std::vector<int> values;
    UtilTools::ConvertStringToIntVector(row.GetText(column, ""), values, "|");
    return index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)] : 0;
}

bool CanWear(const ObjectHero& hero, const ItemStone& rune) {
    if (rune.isUsed()) return false;
    const int type = Type(rune);
    if (type == kExpRuneType) return false;
    for (int slot = 0; slot < ObjectHero::kRuneSlots; ++slot) {
        const ItemStone* worn = hero.GetRuneStone(slot, false);
        if (worn && Type(*worn) == type) return false;
    }
    return true;
}

int FeedExp(const ItemStone& rune) {
    const int level = rune.GetLevel();
    // A level 1 rune takes its base from its own row, a higher one from the experience table by
    // level and quality. The rune's own GetExp() is added in both cases.
    if (level <= 1) return Column(rune, kColFeedExp) + rune.GetExp();
    return rune.GetExp() + ExpTableValue(level, kExpColFed, Quality(rune));
}

// This must stay a strict ordering for std::sort: two runes equal in quality, table id and level
// compare false both ways, and their order in the list is then unspecified.
bool ComposeBefore(const ItemStone* a, const ItemStone* b) {
    if (Quality(*a) != Quality(*b)) return Quality(*a) > Quality(*b);
    if (a->GetTableId() != b->GetTableId()) return a->GetTableId() > b->GetTableId();
    return a->GetLevel() > b->GetLevel();
}

bool OwnedBefore(const ItemStone* a, const ItemStone* b) {
    if (a->isUsed() != b->isUsed()) return a->isUsed();
    return ComposeBefore(a, b);
}

void SortOwned(std::vector<ItemStone*>& runes) { std::sort(runes.begin(), runes.end(), OwnedBefore); }

void SortCompose(std::vector<ItemStone*>& runes) { std::sort(runes.begin(), runes.end(), ComposeBefore); }

bool FeederBefore(const ItemStone* a, const ItemStone* b) {
    const bool expA = Type(*a) == kExpRuneType;
    const bool expB = Type(*b) == kExpRuneType;
    if (expA != expB) return expA;
    if (Quality(*a) != Quality(*b)) return Quality(*a) < Quality(*b);
    return a->GetLevel() < b->GetLevel();
}

void SortFeeders(std::vector<ItemStone*>& runes) { std::sort(runes.begin(), runes.end(), FeederBefore); }

std::vector<int> Materials(const ItemStone& rune) {
    std::vector<int> ids;
    UtilTools::ConvertStringToIntVector(rune.GetTableData().GetText(kColMaterials, ""), ids, "|");
    // This only cuts: a list of six ids becomes four, while a list of three stays three and is
    // refused by the size tests of the compose functions.
    if (ids.size() > static_cast<std::size_t>(kMaterialCount)) ids.resize(kMaterialCount);
    return ids;
}

bool CanCompose(const ItemStone& rune) {
    const SelfBagData* bag = Bag();
    const std::vector<int> ids = Materials(rune);
    // The size test has to come before all_of, which is true for an empty list and would let a
    // rune without materials pass.
    if (!bag || ids.size() != static_cast<std::size_t>(kMaterialCount)) return false;
    return std::all_of(ids.begin(), ids.end(), [bag](int id) { return bag->getItemNumByTableId(id) >= 1; });
}

std::vector<Item*> ComposeItems(const ItemStone& rune) {
    const SelfBagData* bag = Bag();
    const std::vector<int> ids = Materials(rune);
    if (!bag || ids.size() != static_cast<std::size_t>(kMaterialCount)) return {};
    std::vector<Item*> items;
    for (int id : ids) {
        Item* item = FirstInGoods(*bag, id);
        // One missing material discards those already found, so the caller gets four items or
        // none.
        if (!item) return {};
        items.push_back(item);
    }
    return items;
}

}  // namespace runerules

std::string ConvertMillisecondToTime4String(unsigned ms, const char* dayWord) {
    const unsigned s = ms / 1000;
    const unsigned h = s / 3600;
    const unsigned m = s % 3600 / 60;
    // 90,061,000 ms are 25 h 1 min 1 s and give "1", the day word and "01:01:01"; 86,400,000 ms
    // still read "24:00:00". Fractions of a second are cut off.
    if (h <= 24) return TextFormat::Format("%02u:%02u:%02u", h, m, s % 60);
    return TextFormat::Format("%u%s %02u:%02u:%02u", h / 24, dayWord ? dayWord : "", h % 24, m, s % 60);
}
