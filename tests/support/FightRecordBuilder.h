// Test helper: the fight record writer with the table rows that give a record's fighters their art
// and names in the battle tests.
#pragma once

#include "FightRecordWriter.h"

namespace testenv {
class ModelTables;
}

namespace fightkit {

// How to use: as RecordWriter (FightRecordWriter.h), then
//   b.WriteTables(tables); tables.RegisterAll();    // art and names for BattleObject::SetData
class RecordBuilder : public RecordWriter {
public:
    // Hero table rows (name and art) for the player's fighters and hero defenders, and rows of the
    // monster table (index 15, "FightMonster.tab", which this defines) for monster defenders.
    void WriteTables(testenv::ModelTables& tables) const;
};

}  // namespace fightkit
