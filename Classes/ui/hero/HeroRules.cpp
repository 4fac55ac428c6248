// The hero screens' shared rules: star-bonus factors, bonus sums, set pieces, awakening lines, bonds.
#include "hero/HeroRules.h"

#include <vector>

#include "ItemEquip.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"

namespace heroui {
namespace {

// Index of the first entry: value 4 reads entry 0 of a factor table and value 8 reads entry 4.
constexpr int kFirstFactorValue = 4;
// By value 4..8.
constexpr float kHeroFactors[] = {0.2f, 0.5f, 1.5f, 3.0f, 4.5f};
constexpr float kEquipFactors[] = {0.3f, 1.0f, 4.0f, 12.0f, 24.0f};
static_assert(sizeof kHeroFactors == sizeof kEquipFactors, "both factor tables cover the same values");

constexpr int kSetCell = 43;         // Equip: set id
constexpr int kAwakeKindCell = 1;    // HeroAwake: hero kind
constexpr int kAwakeLevelCell = 2;   // HeroAwake: awakening level
constexpr int kDowerPartnerCell = 5; // HeroDower: "|" list, the second number names the partner
constexpr int kBonusGradeFloor = 3;  // grades up to this add nothing

// The range test comes before the read, so a value such as 3 or 9 yields 0 instead of indexing
// outside the table. HeroFactor(6, 3) reads entry 2 and gives 1.5 * 3 = 4.5.
float Factor(const float (&table)[5], int value, int multiplier) {
    const int at = value - kFirstFactorValue;
    if (at < 0 || at >= 5) return 0.0f;
    return table[at] * static_cast<float>(multiplier);
}

}  // namespace

float HeroFactor(int quality, int multiplier) {
    return Factor(kHeroFactors, quality, multiplier);
}

float EquipFactor(int grade, int multiplier) {
    return Factor(kEquipFactors, grade, multiplier);
}

// The fixed array is written by slot number, so kEquipSlots must stay within the six entries of
// Pieces.
Pieces PiecesOf(ObjectHero& hero, bool byPoint) {
    Pieces pieces{};
    for (int slot = 0; slot < ObjectHero::kEquipSlots; ++slot)
        pieces[static_cast<std::size_t>(slot)] = hero.GetEquip(slot, byPoint);
    return pieces;
}

double EquipBonusSum(const Pieces& pieces) {
    double sum = 0.0;
    for (const ItemEquip* piece : pieces) {
        // A grade 3 piece is skipped, while a grade 5 piece at completion 10 adds 1.0 * 10 = 10.
        if (!piece || piece->GetstrengPinNum() <= kBonusGradeFloor) continue;
        sum += EquipFactor(piece->GetstrengPinNum(), piece->GetCompletionLvl());
    }
    return sum;
}

double EquipBonusSum(ObjectHero& hero) {
    return EquipBonusSum(PiecesOf(hero, false));
}

int CompanionBonus() {
    const PlayerData* player = OwnPlayer();
    return player ? player->GetDetailInt(50) : 0;
}

std::string BonusLines(double value) {
    // The doubled percent signs print as one, so 12.34 becomes "(12.3%)" on both lines.
    return TextFormat::Format("(%.1f%%)\n(%.1f%%)", value, value);
}

std::set<int> MarkedSetPieces(const Pieces& pieces) {
    std::set<int> marked;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ItemEquip* first = pieces[i];
        if (!first || marked.count(first->GetTableId())) continue;
        const int set = first->GetTableData().GetInt(kSetCell, 0);
        if (set <= 0) continue;
        // The group counts pieces, not distinct ids: two pieces with the same table id in one set
        // already make a group of two and mark that single id.
        std::vector<int> group{first->GetTableId()};
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const ItemEquip* other = pieces[j];
            if (!other || marked.count(other->GetTableId())) continue;
            if (other->GetTableData().GetInt(kSetCell, 0) == set) group.push_back(other->GetTableId());
        }
        if (group.size() >= 2) marked.insert(group.begin(), group.end());
    }
    return marked;
}

AwakeLines FindAwakeLines(int heroKind, int awakeLevel) {
    AwakeLines lines;
    const DataBase* table = TableByIndex(kHeroAwakeTable);
    if (!table) return lines;
    // The scan runs to the end of the table without stopping at a match, which is what lets a
    // later line win. At level 2 it collects the lines for levels 2 and 3.
    for (int n = 0; n < table->GetRecordsNum(); ++n) {
        const DBRecord row = table->GetRecordByLineNum(n);
        if (!row || row.GetInt(kAwakeKindCell, -1) != heroKind) continue;
        const int level = row.GetInt(kAwakeLevelCell, -1);
        if (level == awakeLevel) lines.current = row;
        if (level == awakeLevel + 1) lines.next = row;
    }
    return lines;
}

std::vector<int> IdList(const DBRecord& row, int cell) {
    std::vector<int> ids;
    UtilTools::ConvertStringToIntVector(row.GetText(cell, ""), ids, "|");
    return ids;
}

int BondPartner(const DBRecord& dowerRow) {
    const std::vector<int> numbers = IdList(dowerRow, kDowerPartnerCell);
    // The list "7|120|3" names partner 120. Both bond tests treat the -1 as no partner and report
    // an inactive bond.
    return numbers.size() >= 2 ? numbers[1] : -1;
}

bool BondActive(const DBRecord& dowerRow) {
    const int partner = BondPartner(dowerRow);
    const ObjectSelf* self = OwnSelf();
    return partner >= 0 && self && self->getHeroForDowerID(partner, 0);
}

bool BondActiveAmong(const DBRecord& dowerRow, const std::vector<ObjectHero*>& side) {
    const int partner = BondPartner(dowerRow);
    if (partner < 0) return false;
    // Null entries do not count towards the two heroes a side needs, so the partner standing alone
    // leaves the bond inactive.
    int heroes = 0;
    bool found = false;
    for (const ObjectHero* hero : side) {
        if (!hero) continue;
        ++heroes;
        // Dividing by ten drops the last digit of the table id, so heroes 1200 and 1202 both match
        // partner 120.
        found = found || hero->GetTableID() / 10 == partner;
    }
    return heroes >= 2 && found;
}

}  // namespace heroui
