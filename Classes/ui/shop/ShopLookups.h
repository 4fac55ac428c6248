// Look-ups the shop area's screens share: pictures from the loaded frames or from image files.
#pragma once

namespace stage {
class MenuButton;
class NineSlice;
class Sprite;
}  // namespace stage

namespace shopui {

// The cached frame of that name, else the image file; null when neither exists.
stage::Sprite* SpriteNamed(const char* name);
stage::NineSlice* NineNamed(const char* name);
// A button from the loaded frames when both exist, else from the image files of those names.
stage::MenuButton* ButtonNamed(const char* normal, const char* selected);

}  // namespace shopui
