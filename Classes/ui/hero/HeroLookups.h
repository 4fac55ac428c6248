// Small lookups that the line-up detail and the hero detail share (the general ones come from the
// campaign screens' lookups).
#pragma once

#include <string>

#include "PlayerData.h"
#include "campaign/CampaignLookups.h"

class EquipBtn;
class ItemEquip;
class ObjectHero;
class ObjectSelf;

namespace stage {
struct Point;
class MenuButton;
class Node;
class TextLabel;
}  // namespace stage

namespace heroui {

using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

ObjectSelf* Self();
int PlayerLevel();

// Click effects of the hero screens.
enum Click : int { kClickCommon = 0, kClickSelect = 9 };
void Click(int effect);
// Keeps the next screen from playing its opening sound.
void MuteNextEnter();

// The first unworn piece of that equip point (1..6) in the equipment bag; null when there is none.
ItemEquip* UnwornPieceAt(int point);

// A small number carried as a node's user data.
void SetNumber(stage::Node* node, int number);
int NumberOf(const stage::Node* node);

// Whether the stored line-up (battle or companions) can be sent whole: a request leaves out a hero
// whose data has not arrived, and the server would take that hero off its line-up. A position holding
// such a hero, other than `replaced` (-1: none), is logged with `who` and false is returned.
bool LineupReady(EN_HUMAN_MATRIX_TYPE matrix, int replaced, const char* who);
// The awakening badge of a hero kind at an awakening level: hidden without awakening lines; else
// shown with the current line's big number (cell 12, tag 9999) at its centre and small "+n" (cell 13,
// tag 9998) at its top-right corner, each only above 0.
constexpr const char* kBigAwakeFont = "awakeBig.fnt";
constexpr const char* kSmallAwakeFont = "awakeSmall.fnt";
constexpr int kAwakeBigTag = 9999;
constexpr int kAwakeSmallTag = 9998;
void ShowAwakeBadge(stage::MenuButton& badge, int heroKind, int awakeLevel);

// The value labels of a hero in view, each skipped when missing: the fight value (UI text 10500, gold),
// attack and HP (UI texts 10600 and 10601), the equipment bonus (green) and the companion bonus.
struct HeroValueLabels {
    stage::TextLabel* fight = nullptr;
    stage::TextLabel* attackHp = nullptr;
    stage::TextLabel* equipBonus = nullptr;
    stage::TextLabel* companionBonus = nullptr;
};
void ShowHeroValues(ObjectHero& hero, const HeroValueLabels& labels);

// A worn piece's equipment cell (its grade, icon, completion and strengthen level); the name label,
// when given, shows the piece's name in its grade's colour.
EquipBtn* WornPieceCell(ItemEquip& worn, stage::TextLabel* name);
// The set ring over a marked piece, on the layer at the slot's place.
constexpr const char* kSetArmature = "zhuangbeiguangquan";
constexpr int kSetRingTag = 100;
constexpr int kSetRingZ = 50;
void AddSetRing(stage::Node& layer, stage::Point at);

// "Microsoft YaHei", the font of every hero screen label.
constexpr const char* kFont = "Microsoft YaHei";
// The font, and the size when one above 0 is given; nothing for a null label.
void SetFont(stage::TextLabel* label, float size = 0.0f);

}  // namespace heroui
