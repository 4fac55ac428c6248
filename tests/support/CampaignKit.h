// Test helper: campaign chapters and map positions written into the tables, and the game reloaded
// on them, for the tests of the chapter map, the level list and the play road.
#pragma once

#include "ModelTables.h"

namespace campaigntest {

// Lays out the map positions table and a mutual-exclusion table in which no screen group hides
// another.
void DefineMapTables(testenv::ModelTables& tables);
// Writes the tables, reloads the game's resources on them and reads the campaign again, with the
// campaign screens' layouts on the search path and missing pictures allowed.
void ReloadCampaign(testenv::ModelTables& tables);
// The UI text table (22) and a mutual-exclusion table (13) in which every group stands beside every
// other, for screens shown through the registry.
void DefineScreenTables(testenv::ModelTables& tables);
// A chapter of one stage (id * 100 + 1) of that type whose stage opens at `entryLevel`.
void AddMapChapter(testenv::ModelTables& tables, int id, int type, int entryLevel = 1);
// The map button of the chapter at `index` on a page, at the height 0.5 of the map.
void AddMapPosition(testenv::ModelTables& tables, int index, double x);

}  // namespace campaigntest
