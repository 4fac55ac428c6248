// Equipment: table values, the star and completion formulas with their cache, prices and strengthening steps.
#include "ItemEquip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "DataBaseSystem.h"
#include "DataPool.h"
#include "ItemData.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "TableRow.h"
#include "UtilTools.h"

// Computes equipment values from a table row, a star and a completion level, and keeps the results
// for the current levels in a cache. SetTableId has to come before SetStar or SetCompletionLvl,
// because those two rebuild the cache from the table values. getSAddNum serves both the cached
// values and previews of other levels. Costs come from a second row, chosen by the quality grade.
// The assertion stops the build if the step structure changes size.
static_assert(sizeof(EquipStrenData) == 1804, "the strengthening steps keep their 1,804-byte layout");

namespace {

constexpr int kEquipTable = 5;
constexpr int kEquipRefineTable = 7;
constexpr int kTopCompletionText = 10917;
constexpr int kNoPrice = 99999;

// Truncates toward zero; a value beyond the range (a corrupt table) saturates.
template <class T>
T TruncateTo(double value) {
    // Converting NaN or an out-of-range double to an integer is undefined, so these cases are
    // settled before the cast. For 64 bits the maximum rounds up to 2^63 as a double, which is why
    // the test uses >= and not >.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int Narrow(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The "|"-separated refine costs of a row.
std::vector<int> RefineCosts(const DBRecord& row) {
    std::vector<int> costs;
    const std::string text = row.GetText(4, "");
    std::size_t from = 0;
    // The position in the list is the completion level, so an empty piece must still take a place:
    // "5||7" gives 5, 0, 7. A trailing bar adds a final 0, and an empty text gives no costs at
    // all.
    while (from <= text.size() && !text.empty()) {
        const std::size_t bar = text.find('|', from);
        const std::string piece =
            text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        costs.push_back(std::atoi(piece.c_str()));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return costs;
}

}  // namespace

ItemEquip::ItemEquip(X_GUID guid) : Item(guid) {}

ItemEquip::~ItemEquip() = default;

void ItemEquip::SetItemData(const ItemData* data) {
    if (!data) return;
    Item::SetItemData(data);
    SetStar(data->m_number1 & 0xFF);
    // For equipment the 64-bit field is the owner's GUID, while ItemCommon reads a count from the
    // same field.
    SetItemOwnerGUID(X_GUID(data->m_value64));
    m_equiped = data->m_flagA;
    SetCompletionLvl(data->m_number2);
    m_completionExp = static_cast<unsigned>(data->m_number3);
}

void ItemEquip::SetTableId(int id) {
    StoreTableId(id);
    m_row = TableRowByKey(kEquipTable, id);
    if (!m_row) return;
    m_tableAttack = std::max<std::int64_t>(m_row.GetInt64(6, 0), 0);
    m_tableDefense = std::max(m_row.GetInt(8, 0), 0);
    m_tableHP = std::max<std::int64_t>(m_row.GetInt64(9, 0), 0);
    m_tableMP = std::max(m_row.GetInt(11, 0), 0);
    SetQuality(std::max(m_row.GetInt(37, 0), 0));
    // Emptied first, so that setting an id again does not pile up attributes.
    m_extraAttrs.clear();
    // Four pairs of type and value in cells 12 to 19. A -1 in either half drops the pair.
    for (int cell = 12; cell < 20; cell += 2) {
        const int type = m_row.GetInt(cell, -1);
        const int value = m_row.GetInt(cell + 1, -1);
        if (type != -1 && value != -1) m_extraAttrs.emplace_back(type, value);
    }
    SetRule(m_row.GetInt(27, 0));
    StorePrice(m_row.GetInt(24, 0));
}

std::string ItemEquip::GetIcon() const {
    return m_row.GetText(3, "");
}
std::string ItemEquip::GetName() const {
    return m_row.GetText(1, "");
}
std::string ItemEquip::GetInfo() const {
    return m_row.GetText(2, "");
}
int ItemEquip::GetLevel() const {
    return m_row.GetInt(31, 0);
}
int ItemEquip::GetSalePrice() const {
    return m_row.GetInt(26, 0);
}

// The grade is the key of the refine row, so changing it also changes the refine costs and refine
// values. A negative grade is ignored.
void ItemEquip::SetQuality(int grade) {
    if (grade < 0) return;
    m_strengPinNum = grade;
    m_refineRow = TableRowByKey(kEquipRefineTable, grade);
}

void ItemEquip::SetStar(int star) {
    m_star = static_cast<std::uint8_t>(star);
    RefreshCache();
}

void ItemEquip::SetCompletionLvl(int level) {
    // A negative level keeps the old one, and a level above kMaxCompletion is cut to it.
    if (level < 0) return;
    m_completionLvl = std::min(level, kMaxCompletion);
    RefreshCache();
}

void ItemEquip::RefreshCache() {
    // While this flag is 1, getSAddNum skips the cache and calculates. Without it the four calls
    // below would just read back the old cached values. The value -1 selects the item's own star
    // and completion.
    m_recompute = 1;
    m_cachedHP = getSAddNum(HP, -1, 1);
    m_cachedMP = Narrow(getSAddNum(MP, -1, 1));
    m_cachedAttack = getSAddNum(ATTACK, -1, 1);
    m_cachedDefense = Narrow(getSAddNum(DEFENSE, -1, 1));
    m_recompute = 0;
}

// Each star adds a tenth of the base, and each completion level multiplies the result by 1.147.
// With base 1000, star 5 and completion 0 it is 1000 x 15 x 0.1 = 1500; completion 1 makes that
// 1720.5, cut to 1720. A base below 1 gives 0.
std::int64_t ItemEquip::EquipHPformula(std::int64_t base, int star, int completion, float) {
    if (base < 1) return 0;
    const double value = static_cast<double>(base) * static_cast<double>(static_cast<float>(star + 10)) *
                         static_cast<double>(0.1f) *
                         static_cast<double>(std::pow(1.147f, static_cast<float>(completion)));
    return TruncateTo<std::int64_t>(value);
}

std::int64_t ItemEquip::EquipAttrformula(std::int64_t base, int star, int completion, float refine) {
    return EquipHPformula(base, star, completion, refine);
}

// A value of 0 or more asks for a preview: mode 1 replaces the star, mode 2 the completion, and
// the other level stays the item's own. So (HP, 4, 1) is the HP at star 4 with the current
// completion. A negative value returns the cached number. MP and defense come straight from the
// table and do not grow with either level.
std::int64_t ItemEquip::getSAddNum(int type, int value, int mode) const {
    int star = m_star;
    int completion = m_completionLvl;
    if (value >= 0) {
        if (mode == 1)
            star = value;
        else if (mode == 2)
            completion = value;
    } else if (m_recompute != 1) {
        switch (type) {
            case HP:
                return m_cachedHP;
            case MP:
                return m_cachedMP;
            case ATTACK:
                return m_cachedAttack;
            case DEFENSE:
                return m_cachedDefense;
            default:
                return 0;
        }
    }
    const float refine = getRefineValue(type, completion);
    switch (type) {
        case MP:
            return m_tableMP;
        case DEFENSE:
            return m_tableDefense;
        case HP:
            return EquipHPformula(m_tableHP, star, completion, refine);
        case ATTACK:
            return EquipAttrformula(m_tableAttack, star, completion, refine);
        default:
            return 0;
    }
}

std::int64_t ItemEquip::getBEquipP(int type) const {
    switch (type) {
        case HP:
            return m_tableHP;
        case MP:
            return m_tableMP;
        case ATTACK:
            return m_tableAttack;
        case DEFENSE:
            return m_tableDefense;
        default:
            return 0;
    }
}

// The first matching entry wins; several entries of one type are not added up.
int ItemEquip::getAddAttr(EM_ATTRIBUTE attribute) const {
    for (const auto& [type, value] : m_extraAttrs) {
        if (type == attribute) return value;
    }
    return 0;
}

int ItemEquip::GetstrengPayNum(int star) const {
    // A star below the current one is priced as the current one. The 64-bit maximum keeps the +1
    // from overflowing.
    const double n = static_cast<double>(std::max<std::int64_t>(m_star, star) + 1);
    // For star 9 on an item with no higher star, n is 10 and the terms are 200 - 500 + 1200 - 200,
    // about 700 before the base cost. As 0.02f lies slightly below 0.02, the sum falls just short
    // of 700, and a base cost of 0 gives 699 after truncation.
    const double r = std::pow(n, 4) * static_cast<double>(0.02f) - std::pow(n, 3) * 0.5 + n * n * 12 -
                     20 * n + static_cast<double>(m_strengBaseCost);
    return TruncateTo<int>(r);
}

int ItemEquip::GetRefinePayNum(int material) const {
    if (!m_refineRow) return kNoPrice;
    const std::vector<int> costs = RefineCosts(m_refineRow);
    const int level = m_completionLvl;
    // Below 1 the question is the cost of a single step, the entry at the current level; a level
    // outside the list gives kNoPrice.
    if (material < 1) {
        return level >= 0 && static_cast<std::size_t>(level) < costs.size()
                   ? costs[static_cast<std::size_t>(level)]
                   : kNoPrice;
    }
    // Sums the entries from `start` up to but not including `end`. Level 2 with material 3 adds
    // entries 3, 4 and 5; level 6 with material 3 exceeds 8, so the end is fixed at 10 and entries
    // 6 to 9 are added. Positions beyond the list add nothing.
    const std::int64_t start = std::max(material, level);
    const std::int64_t end = static_cast<std::int64_t>(level) + material > 8 ? 10 : level + material + 1;
    std::int64_t sum = 0;
    for (std::int64_t k = start; k < end; ++k) {
        if (k >= 0 && static_cast<std::size_t>(k) < costs.size()) sum += costs[static_cast<std::size_t>(k)];
    }
    return Narrow(sum);
}

float ItemEquip::getRefineValue(int type, int level) const {
    if (!m_refineRow || (type != HP && type != ATTACK)) return 0.0f;
    // A level below 1 means the item's own completion. With k = 3, a cell of 50 and a divisor of
    // 100 the result is 1.5; the product is formed in 64 bits so that it cannot overflow an int.
    const int k = std::min(level < 1 ? m_completionLvl : level, kMaxCompletion);
    const int value = m_refineRow.GetInt(type == HP ? 1 : 2, 0);
    const int divisor = m_refineRow.GetInt(3, 0);
    // A row without divisor has no refine value (rather than an infinity that later becomes an int).
    if (divisor == 0) return 0.0f;
    return static_cast<float>(static_cast<std::int64_t>(k) * value) / static_cast<float>(divisor);
}

bool ItemEquip::HaveIsRefineAdd() const {
    // Cells 1 and 2 are the HP and attack factors that getRefineValue multiplies by the level.
    return m_refineRow && (m_refineRow.GetInt(1, 0) > 0 || m_refineRow.GetInt(2, 0) > 0);
}

std::string ItemEquip::GetEName(int completion) const {
    // Below 1 the item's own level is used, and if that is 0 too the plain name is returned. Level
    // 3 appends "+3"; from 10 on a language text replaces the number.
    const int c = completion < 1 ? m_completionLvl : completion;
    std::string name = GetName();
    if (c >= 1 && c <= 9) return name + "+" + std::to_string(c);
    if (c >= 10) return name + UtilTools::GET_TEXT_FROM_LANG(kTopCompletionText, 0);
    return name;
}

int ItemEquip::getEquipPoint() const {
    return m_row.GetInt(5, -1);
}

// The item keeps no link to its hero; the player's object is searched by this item's GUID at each
// call. The result is null when the item is not worn or there is no player object.
ObjectHero* ItemEquip::getOwnerHero() const {
    if (!isEquiped()) return nullptr;
    ObjectSelf* self = OwnSelf();
    return self ? self->getHeroWithEquip(GetGUID()) : nullptr;
}

void ItemEquip::setStrenData(const EquipStrenData& data) {
    // An empty set does not erase the steps stored earlier.
    if (data.m_count <= 0) return;
    if (!m_strenData) m_strenData = std::make_unique<EquipStrenData>();
    m_strenData->m_count = data.m_count;
    // Limits the copy to the size of the arrays, whatever count the data carries.
    const int n = std::min(data.m_count, EquipStrenData::kStepCapacity);
    for (int i = 0; i < n; ++i) {
        m_strenData->m_values1[i] = data.m_values1[i];
        m_strenData->m_values2[i] = data.m_values2[i];
        m_strenData->m_values3[i] = data.m_values3[i];
    }
}
