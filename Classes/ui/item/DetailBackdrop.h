// The full-window shade the item and equipment detail pop-ups lie on.
#pragma once

#include "stage/Geometry.h"

namespace stage {
class Node;
}  // namespace stage

// Adds "ZV_equipInfo_BG.png" stretched over `window`, centred, to `popup`; nothing when the picture
// is missing (the pop-up still works without it).
void AddDetailBackdrop(stage::Node* popup, stage::Size window);
