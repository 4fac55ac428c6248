// Small lookups and picture helpers that the chapter map, the level list and its chest panel share.
#pragma once

#include <string>

#include "stage/Geometry.h"

class CopySceneManager;
class DataPool;
class Item;
class ObjectManager;
class PlayerData;

namespace stage {
class MenuButton;
class Sprite;
}  // namespace stage

namespace campaignui {

// Null while the data pool or its part is not there.
DataPool* Pool();
CopySceneManager* Campaign();
ObjectManager* Objects();
PlayerData* OwnPlayer();
// The chapter type the screens show (the data pool's scene type); 0 without a pool.
int ShownType();

void Push(int eventId);
void Tip(const std::string& text);
std::string UiText(int id);
void Click();
stage::Size Window();

// Frames from the loaded sheets when there are any, else the picture files.
stage::MenuButton* ButtonFrom(const std::string& normal, const std::string& selected);
stage::Sprite* SpriteFrom(const std::string& name);

// An item template by id (above 0), in the order asked, with its quality; null when neither kind
// has it.
Item* Template(int id, bool equipmentFirst, int& quality);

}  // namespace campaignui
