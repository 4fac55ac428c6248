// Small lookups that the line-up detail and the hero detail share (the general ones come from the
// campaign screens' lookups).
#pragma once

#include <string>

#include "PlayerData.h"
#include "campaign/CampaignLookups.h"

class ItemEquip;
class ObjectHero;
class ObjectSelf;

namespace stage {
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

// "Microsoft YaHei", the font of every hero screen label.
constexpr const char* kFont = "Microsoft YaHei";
// The font, and the size when one above 0 is given; nothing for a null label.
void SetFont(stage::TextLabel* label, float size = 0.0f);

}  // namespace heroui
