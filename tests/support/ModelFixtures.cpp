// Test helper: the rows of the model's fixture tables.
#include "ModelFixtures.h"

#include <string>

namespace testenv {

void AddModelFixtures(ModelTables& tables) {
    // Previews at DataPool::Initial: ids up to 999 get a preview hero, 1000 none.
    tables.Row(kHeroAttrTable, {{0, std::to_string(kFixtureHero)},
                                {2, "Archer"},
                                {5, "2"},
                                {6, "1"},
                                {12, "1000"},
                                {15, "200"},
                                {50, "hero5.jpg"}});
    tables.Row(kHeroAttrTable, {{0, std::to_string(kFixtureHeroLastId)}, {2, "Last"}, {6, "1"}});
    tables.Row(kHeroAttrTable, {{0, std::to_string(kFixtureNotAHero)}, {2, "Monster"}, {6, "1"}});
    // Previews: one per equipment and counted-goods row.
    tables.Row(kEquipTable, {{0, std::to_string(kFixtureSword)}, {1, "Sword"}, {5, "1"}, {6, "100"}});
    tables.Row(kCommonItemTable,
               {{0, std::to_string(kFixturePotion)}, {1, "Potion"}, {14, "99"}, {15, "10"}});
}

}  // namespace testenv
