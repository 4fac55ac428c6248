// What the equipment list, the strengthening and the refine screens share: the model look-ups, the
// events and sounds, and the attribute texts of a piece of equipment.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stage/Geometry.h"

class DataPool;
class ItemEquip;
class PlayerData;
namespace stage {
class MenuButton;
class Node;
class Sprite;
}  // namespace stage

namespace equipui {

constexpr const char* kFont = "Microsoft YaHei";
constexpr int kAttributeTable = 6;  // "AttributeData.tab": name in column 1, percent flag in column 2

// Null while the data pool or the player is not there.
DataPool* Pool();
PlayerData* OwnPlayer();

void Push(int eventId);
void Tip(const std::string& text);
// A UI text (kind 1).
std::string UiText(int id);
void Click(int effect = 0);
stage::Size Window();

// A button of the loaded sheets' frames when there are any, else of the picture files.
stage::MenuButton* ButtonFrom(const std::string& normal, const std::string& selected);
// The gold picture of the costs.
stage::Sprite* GoldPicture();

// The pieces of the equipment container in slot order, empty slots left out.
std::vector<ItemEquip*> BagPieces();
// The first of them, or null.
ItemEquip* FirstBagPiece();

// The player's gold, read unsigned as the server keeps it; 0 without a player.
unsigned Gold();

// The attribute entries of a piece, `width` places for each number: kind 1 the main totals that are
// positive (HP, attack, defence, MP), any other kind the extra pairs whose id is 0 or more and has an
// attribute row. Empty for a null piece.
std::vector<std::string> NatureEntries(const ItemEquip* piece, int kind, int width);

// Which main attributes a piece carries by its row: 21 attack and HP, 1 attack, 2 HP, -1 neither (also
// without a row).
int judgeHaveNature(const ItemEquip& piece);

// A line of the attribute panel: its text now and at the other level; both empty for no line.
struct NatureLine {
    std::string before;
    std::string after;
};
// The two lines of the attribute panel at `level` and `other`: the main attributes the piece carries,
// each worth value(text id, level) and shown through its text (10701 attack, 10702 HP), padded with the
// first extra pairs whose id is above 0, which do not change with the level. With `fullAfter` the
// other level is written like the first; otherwise as the bare number.
std::array<NatureLine, 2> NatureLines(const ItemEquip& piece, int level, int other,
                                      const std::function<std::int64_t(int textId, int level)>& value,
                                      bool fullAfter);

}  // namespace equipui
