// The standard item row of the bag, the owned-items popup and the rune screens: icon, quality-coloured
// name, a description or value line, stars and up to two buttons with their captions.
#pragma once

#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Menu.h"

class Item;
class ItemStone;
class MenuEx;
class TableViewExDelegate;

namespace stage {
class TablePane;
class TextLabel;
}  // namespace stage

namespace itemui {

constexpr const char* kFont = "Microsoft YaHei";
constexpr const char* kRowBackground = "ZV_CommonOneBg.png";
constexpr float kIconScale = 0.7f;
constexpr int kNameZ = 50;
constexpr int kCaptionZ = 10;
constexpr int kMenuPriority = 9;

// One button of a row: its frames (the picture files when either frame is missing), where it stands
// and what it does; the caption is a label of the row at the button's place with its visibility.
struct RowButton {
    std::string normal;
    std::string selected;
    stage::Point at;     // in the row; ignored with `besidePrevious`
    bool besidePrevious = false;  // right of the previous button, by that one's scaled width
    float scale = 1.0f;
    std::string selector;  // the name tests find it by
    stage::MenuButton::Handler handler;
    std::string caption;
    bool visible = true;
    int tag = 0;
};

// What differs between the rows of one screen and another.
struct RowLook {
    stage::Size size;          // the row's size (w, h)
    bool background = true;    // a scale-9 backdrop of the row's size at its centre
    float descFontSize = 16.0f;
    stage::Size descBox;       // the description's box
    float starsY = 0.78f;      // of h, at 0.7 w
};

// The parts of a built row, for the screens that read them back.
struct BuiltRow {
    stage::TextLabel* name = nullptr;
    stage::TextLabel* description = nullptr;
    MenuEx* menu = nullptr;
    std::vector<stage::MenuButton*> buttons;
    std::vector<stage::TextLabel*> captions;
};

// Builds the row of `item` onto `row` (the item stays its owner's; the icon and the buttons carry it
// as user data). A button whose frames cannot be made is left out with its caption.
BuiltRow BuildItemRow(stage::Node& row, Item& item, const RowLook& look, const std::vector<RowButton>& buttons);

// The rune screens' picker row of `size`: the item row with the rune's display name and its value at
// its level in green.
BuiltRow BuildRuneRow(stage::Node& row, ItemStone& rune, stage::Size size, const std::vector<RowButton>& buttons);

// The scale-9 row backdrop, from its frame or its file; null when neither exists.
stage::Node* RowBackground(stage::Size size);

// The list of an item screen: a vertical table filled from the top, `owner` its source and listener,
// at `frame` (fractions of the window) on `parent`, loaded.
stage::TablePane* AddTable(TableViewExDelegate& owner, stage::Node& parent, stage::Rect frame);

// A label in the item screens' font.
stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor = {0.5f, 0.5f});

}  // namespace itemui
