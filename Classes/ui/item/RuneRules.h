// What the rune screens share about runes: the two rune tables' columns, the value text, wear
// eligibility, feed experience, the three list orders and the compose materials. No nodes, no state.
#pragma once

#include <array>
#include <string>
#include <vector>

class Item;
class ItemStone;
class ObjectHero;

namespace runerules {

constexpr int kRuneTable = 68;     // "Rune.tab"
constexpr int kRuneExpTable = 69;  // "RuneExp.tab", keyed by level 1..9
constexpr int kMaxLevel = 10;
constexpr int kExpRuneType = 5;    // fed only: never worn, no level-up, no value text
constexpr int kMaterialCount = 4;

// Rune.tab columns.
constexpr int kColName = 1;
constexpr int kColIcon = 3;
constexpr int kColQuality = 4;
constexpr int kColType = 6;
constexpr int kColValue = 10;
constexpr int kColFeedExp = 12;
constexpr int kColMaterials = 14;
// RuneExp.tab columns, each a "|" list by quality - 2.
constexpr int kExpColNeeded = 1;
constexpr int kExpColFed = 3;

// The runes the compose tab always offers.
constexpr std::array<int, 5> kBaseRunes = {13010201, 13020201, 13030201, 13040201, 13050201};

int Quality(const ItemStone& rune);
int Type(const ItemStone& rune);
// Column 10: the value per level.
int ValuePerLevel(const ItemStone& rune);
// The value shown for the rune at its level (column 10 times the level).
int ShownValue(const ItemStone& rune);

// The type's text filled with the value: 10811, 10812, 10912, 10805 for types 1 to 4; "" else.
std::string ValueText(int type, int value);
std::string ValueText(const ItemStone& rune, int value);

// Table 69, row `level`, list column `column` at index quality - 2; 0 for a quality below 2, a list
// too short, a missing row or a level outside 1..9.
int ExpTableValue(int level, int column, int quality);

// May the rune be offered to the hero: not worn, not an experience rune, and of a type none of the
// hero's runes has (whichever slot is being changed, its own rune counts).
bool CanWear(const ObjectHero& hero, const ItemStone& rune);

// The experience feeding this rune gives.
int FeedExp(const ItemStone& rune);

// The compose order as a comparison: higher quality, higher table id, higher level.
bool ComposeBefore(const ItemStone* a, const ItemStone* b);
// The feeders' order: experience runes first, then lower quality, lower level.
bool FeederBefore(const ItemStone* a, const ItemStone* b);
// The player's runes' order: worn first, then as ComposeBefore.
bool OwnedBefore(const ItemStone* a, const ItemStone* b);

// The player's runes: worn first, then higher quality, higher table id, higher level.
void SortOwned(std::vector<ItemStone*>& runes);
// The compose list: higher quality, higher table id, higher level.
void SortCompose(std::vector<ItemStone*>& runes);
// Feeders: experience runes first, then lower quality, lower level.
void SortFeeders(std::vector<ItemStone*>& runes);

// Column 14's four material item ids; fewer when the row lists fewer.
std::vector<int> Materials(const ItemStone& rune);
// True when the bag holds at least one of each of the four materials.
bool CanCompose(const ItemStone& rune);
// The first item of each material id in the goods container, in column 14's order; empty unless all
// four are there.
std::vector<Item*> ComposeItems(const ItemStone& rune);

}  // namespace runerules

// A countdown as "hh:mm:ss" up to 24 hours, beyond as "<days><dayWord> hh:mm:ss".
std::string ConvertMillisecondToTime4String(unsigned ms, const char* dayWord);
