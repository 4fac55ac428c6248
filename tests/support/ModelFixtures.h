// Test helper: the model's fixture tables, in which every row serves a named test.
#pragma once

#include "ModelTables.h"

namespace testenv {

// Hero ids of the fixture set.
enum FixtureHero : int {
    kFixtureHero = 5,          // a plain hero: HP 1000, attack 200, two skills with rows
    kFixtureHeroLastId = 999,  // the last id that gets a preview
    kFixtureNotAHero = 1000,   // a hero-table row that gets no preview
};

// Item ids of the fixture set.
enum FixtureItem : int {
    kFixtureSword = 10010001,   // equipment at equip point 1, attack 100
    kFixturePotion = 12010001,  // counted goods
};

// Adds the fixture rows to `tables` (each row says which test it serves).
void AddModelFixtures(ModelTables& tables);

}  // namespace testenv
