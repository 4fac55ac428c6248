// The guild-name box the list's search and the name pop-up share.
#pragma once

#include <string>

#include "stage/Geometry.h"
#include "stage/TextInput.h"

namespace stage {
class Sprite;
}  // namespace stage

namespace guildui {

// A box of the place sprite's scaled size at its position, over the stretched input background:
// six characters, white text in the screens' font, the send key; the caller adds it to its view.
stage::TextInput* CreateNameBox(const stage::Sprite& place, const std::string& placeholder,
                                stage::Color3 placeholderColour, stage::TextInputListener* listener);

}  // namespace guildui
