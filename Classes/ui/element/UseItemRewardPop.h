// The reward pop-up of the last gain's use-item records (NewGoodsData), which the bag, the rune hub,
// the raid list, the arena ladder and the activity panel show.
#pragma once

#include <functional>

#include "Item/UseItemAward.h"

class CommonPopView;
class ModalDialogDelegate;

namespace stage {
class Node;
}  // namespace stage

namespace UseItemRewardPop {

constexpr int kZ = 10;

// Which records a caller shows; an empty filter takes them all.
using Filter = std::function<bool(const Use_Item_Award&)>;

// The records that pass, in order, as the mixed reward list of `type`, added to `parent` at kZ.
// Null, and nothing shown, when no record passes or there is no gain summary. The summary is left as
// it is: each caller empties it when its screen says so.
CommonPopView* Show(stage::Node& parent, ModalDialogDelegate* delegate, int type, const Filter& filter = {});

}  // namespace UseItemRewardPop
