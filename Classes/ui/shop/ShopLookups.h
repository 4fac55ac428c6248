// Look-ups the shop area's screens share: pictures from the loaded frames or from image files.
#pragma once

#include <string>

#include "stage/Geometry.h"

namespace stage {
class MenuButton;
class NineSlice;
class Node;
class Sprite;
}  // namespace stage

namespace shopui {

// The cached frame of that name, else the image file; null when neither exists.
stage::Sprite* SpriteNamed(const char* name);
stage::NineSlice* NineNamed(const char* name);
// A button from the loaded frames when both exist, else from the image files of those names.
stage::MenuButton* ButtonNamed(const char* normal, const char* selected);
// The picture of that name (frame or file) at `at` in `parent`, scaled; null, adding nothing, when
// it cannot be made.
stage::Sprite* PlaceSprite(stage::Node& parent, const std::string& name, stage::Point at, float scale, int z);
// A list row of `size` with the scale-9 row backing of that size at its centre.
stage::Node* BackedRow(stage::Size size);

}  // namespace shopui
