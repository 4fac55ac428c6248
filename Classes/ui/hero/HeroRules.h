// The rules the hero screens share, without nodes: the star-bonus factors, the equipment bonus sum,
// set-piece marking, the awakening lines and the bond (talent) activity test.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "DBRecord.h"

class ItemEquip;
class ObjectHero;

namespace heroui {

// Tables the hero screens read.
enum HeroTable : int {
    kHeroAttrTable = 1,
    kHeroBattleTable = 2,
    kEquipTable = 5,
    kHeroDowerTable = 42,
    kHeroTalentTable = 43,
    kRuneTable = 68,
    kHeroAwakeTable = 80,
};

// The star-bonus rule: a factor looked up by a value 4..8 (hero quality, or equipment grade) times
// the multiplier; any other value gives 0.
float HeroFactor(int quality, int multiplier);
float EquipFactor(int grade, int multiplier);

// The six pieces of a hero, in server order (null where a slot is empty).
using Pieces = std::array<ItemEquip*, 6>;
Pieces PiecesOf(ObjectHero& hero, bool byPoint);

// Each piece of grade above 3 adds its grade's equipment factor times its completion level.
double EquipBonusSum(const Pieces& pieces);
double EquipBonusSum(ObjectHero& hero);
// The signed player's companion bonus, in tenths; 0 without a player.
int CompanionBonus();
// "(%.1f%%)\n(%.1f%%)" of the value twice, through the checked formatter.
std::string BonusLines(double value);

// Set pieces: walking the slots, a piece whose Equip row has a set id (cell 43) above 0 and whose
// table id is not marked yet starts a group with the later pieces of that set and unmarked ids; a
// group of two or more marks all its table ids.
std::set<int> MarkedSetPieces(const Pieces& pieces);

// The awakening lines of a hero kind (HeroAwake cell 1) at a level: the current line has cell 2 equal
// to the level, the next line cell 2 equal to level + 1; a later line replaces an earlier one.
struct AwakeLines {
    DBRecord current;
    DBRecord next;
    bool any() const { return current || next; }
};
AwakeLines FindAwakeLines(int heroKind, int awakeLevel);

// A HeroDower row's partner: the second number of its cell 5 ("|" list), -1 with fewer numbers.
int BondPartner(const DBRecord& dowerRow);
// Active when the row names a partner that the player fields in line-up 0 or among the companions.
bool BondActive(const DBRecord& dowerRow);
// Active on a compared side: the side has at least two heroes and one of them is of the partner's
// family (table id / 10).
bool BondActiveAmong(const DBRecord& dowerRow, const std::vector<ObjectHero*>& side);

// The integers of a "|"-separated text cell of a row.
std::vector<int> IdList(const DBRecord& row, int cell);

}  // namespace heroui
