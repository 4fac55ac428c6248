// The round-by-round reveal of a sweep's results, shared by the screens with a sweep panel (the level
// list and the rune raid list): each tick shows one round more.
#pragma once

namespace stage {
class TablePane;
}  // namespace stage

namespace sweepreveal {

// One round more shown: `shown` raised, the table (when there is one) reloaded and, once its rows
// outgrow it, scrolled back to its top. True when `shown` has reached `rounds`: the reveal is over.
bool ShowNextRound(stage::TablePane* table, int& shown, int rounds);

}  // namespace sweepreveal
