// The sweep panels' reveal step.
#include "SweepReveal.h"

#include "stage/TablePane.h"

namespace sweepreveal {

// Raises the caller's counter before the reload, so rows built from that counter already include
// the new round.
bool ShowNextRound(stage::TablePane* table, int& shown, int rounds) {
    ++shown;
    if (table) {
        table->Reload();
        if (table->ScrollSize().height > table->ViewSize().height) table->SetOffset({0.0f, 0.0f});
    }
    return shown >= rounds;
}

}  // namespace sweepreveal
