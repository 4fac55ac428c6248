// Small pieces the player's own screens share: the own player, events, the click, the switches and
// the head icon drawn over a placeholder sprite.
#pragma once

#include <string>

#include "GameEventDefine.h"
#include "OwnPlayer.h"

class PlayerData;
namespace stage {
class Node;
class Sprite;
class TextLabel;
}  // namespace stage

namespace playerscreen {

constexpr const char* kFont = "Microsoft YaHei";
constexpr int kOnText = 11100;
constexpr int kOffText = 11101;
constexpr int kFrameTag = 33;
constexpr float kHeadScale = 0.7f;
constexpr int kHeadQualityCell = 5;
constexpr int kHeadArtCell = 50;

// The signed-in player's record, or null.
using ::OwnPlayer;
void Push(GAME_EVENT_ID id);
void Click(int effect = 0);
// A UI text (kind 1) or a general text (kind 0).
std::string UiText(int id);
std::string LangText(int id);
// Sets a label's text in the screens' font; a missing label is skipped.
void SetCaption(stage::TextLabel* label, const std::string& text);
// 11100 when the setting is on, else 11101.
std::string SwitchText(const std::string& key);
// Reads the setting, stores the opposite (applied at once by the store) and shows the new state.
void ToggleSetting(const std::string& key, stage::TextLabel* caption);

// Draws the player's head icon over `placeholder` (hidden, in its parent): the quality frame with
// tag 33 and the portrait with `portraitTag`, both at the placeholder's place and scale 0.7; the
// frame (and the placeholder) lie one above the portrait. The old pair is removed first. A sprite
// that cannot be made is left out. False when there is no head-icon row.
bool DrawHeadIcon(PlayerData& player, stage::Sprite& placeholder, stage::Node& parent, int portraitTag);

}  // namespace playerscreen
