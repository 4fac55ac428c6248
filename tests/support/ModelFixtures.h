// Test helper: the model's fixture tables, in which every row serves a named test, and a fixture with
// the pool initialised over them.
#pragma once

#include "ModelTables.h"
#include "TestEnv.h"
#include "XGuid.h"

class DataPool;
class ObjectHero;
class ObjectManager;
class ObjectSelf;

namespace testenv {

// Hero ids of the fixture set.
enum FixtureHero : int {
    kFixtureHero = 5,          // HP 1000, attack 200, defence 50, quality 2, skills 101 and 102
    kFixtureHeroBadSkill = 6,  // its first skill id (990) has no Skill.tab row
    kFixtureDowerA = 51,       // two heroes of talent 5 (table id / 10)
    kFixtureDowerB = 52,
    kFixtureHeroLastId = 999,  // the last id that gets a preview
    kFixtureNotAHero = 1000,   // a hero-table row that gets no preview
};

// Skill ids of the fixture set.
enum FixtureSkill : int {
    kFixtureSkillStrike = 101,  // level 1
    kFixtureSkillTop = 102,     // level 4 (top)
    kFixtureSkillOther = 103,
    kFixtureSkillMissing = 990,
};

// Item ids of the fixture set.
enum FixtureItem : int {
    kFixtureSword = 10010001,       // point 1, attack 100, HP 500, grade 1, speed 7
    kFixtureShield = 10020001,      // point 2, defence 40, grade 2 (refine divisor 0)
    kFixtureBentSword = 10030001,   // table attack -5
    kFixtureNoRowEquip = 10099999,  // equipment without a row: equip point -1
    kFixturePotion = 12010001,      // counted goods
    kFixtureRune = 13010001,        // a rune row of item type 13
};

// Campaign chapters of the fixture set (chapter id: type, stages).
enum FixtureChapter : int {
    kChapterMain = 1,        // type 0: stages 101, 102, 103, 104
    kChapterMainTwo = 2,     // type 0: 201 and 101 again (101 is found in chapter 1)
    kChapterEmpty = 3,       // type 1: "-1", no stages
    kChapterSkips = 4,       // type 1: 401 and 999 (no stage row: skipped)
    kChapterTypeOneSix = 6,  // type 1: 601
    kChapterD = 5,           // type 2
    kChapterD12 = 12,        // type 2
    kChapterS34 = 34,        // type 1
    kChapterS999 = 999,      // type 1
};

// Adds the fixture rows to `tables` (each row says which test it serves).
void AddModelFixtures(ModelTables& tables);

// A clean test with the fixture tables registered, the server clock made, and the data pool
// initialised over them (previews included).
class ModelTest : public CleanTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Rows a test adds before the tables are registered.
    virtual void AddRows(ModelTables& tables) { (void)tables; }

    DataPool& Pool() const;
    ObjectManager& Objects() const;
    // The signed-in player, made on first use.
    ObjectSelf& Self() const;
    // A hero filed under the GUID and set to the table id.
    ObjectHero* MakeHero(std::uint64_t guid, int tableId) const;

    ModelTables m_tables;
};

}  // namespace testenv
