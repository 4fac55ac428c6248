// Test helper: the hero and monster rows of a written fight record's fighters.
#include "FightRecordBuilder.h"

#include <string>

#include "ModelTables.h"

namespace fightkit {
namespace {

// Turns a record's fighters into table rows keyed by their table id, so the screens can look up
// name and art.
constexpr int kMonsterTable = 15;

}  // namespace

void RecordBuilder::WriteTables(testenv::ModelTables& tables) const {
    // Kind 0 means monster defenders; any other kind sends defenders to the hero table as well.
    const bool monsters = Record().defenderKind == 0;
    bool anyMonster = false;
    for (const Fighter& f : Fighters()) {
        const std::string id = std::to_string(f.tableId);
        if (f.attackSide || !monsters) {
            tables.Row(testenv::kHeroAttrTable, {{0, id}, {2, f.args.name}, {50, f.args.art}});
            continue;
        }
        // Defined once, at the first monster, and not at all without one.
        if (!anyMonster)
            tables.Define(kMonsterTable, testenv::TableLayout{"FightMonster.tab", 31, {}, {1, 29}, {}});
        anyMonster = true;
        tables.Row(kMonsterTable, {{0, id}, {1, f.args.name}, {29, f.args.art}});
    }
}

}  // namespace fightkit
