// Test helper: the rows of the model's fixture tables and the initialised-pool fixture.
#include "ModelFixtures.h"

#include <string>

#include "DataPool.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "SystemTimer.h"

namespace testenv {

namespace {

// Fills the model's tables with small known rows and starts the data pool on top of them, so tests
// work with fixed numbers. Rows are first collected as text in a ModelTables object, then
// registered together, and the pool is initialised after that. Ids in one table point at rows of
// another: a hero names skills, a chapter lists stages, and a stage number also keys a monster row
// that names a drop box. The accessors at the end reach objects through the DataPool singleton, so
// they need SetUp to have run.
std::string N(long long value) {
    return std::to_string(value);
}

}  // namespace

// Rows are appended in call order. An id changed here has to be changed in the rows that refer to
// it as well, such as skill ids in hero cells 43 and 44.
void AddModelFixtures(ModelTables& tables) {
    // Heroes: base values, names, pictures, level caps and previews.
    tables.Row(kHeroAttrTable, {{0, N(kFixtureHero)},
                                {2, "Archer"},
                                {3, "Shoots far"},
                                {5, "2"},
                                {6, "1"},
                                {7, "80"},
                                {8, "10"},
                                {10, "5"},
                                {12, "1000"},
                                {15, "200"},
                                {18, "50"},
                                {43, N(kFixtureSkillStrike)},
                                {44, N(kFixtureSkillTop)},
                                {50, "hero5.jpg"}});
    // Lifetimes: a row naming a skill without a Skill.tab row.
    tables.Row(kHeroAttrTable, {{0, N(kFixtureHeroBadSkill)},
                                {2, "Broken"},
                                {6, "1"},
                                {43, N(kFixtureSkillMissing)},
                                {44, N(kFixtureSkillStrike)}});
    // getHeroForDowerID: two heroes of talent 5.
    tables.Row(kHeroAttrTable, {{0, N(kFixtureDowerA)}, {2, "Twin A"}, {6, "1"}});
    // With talent taken as table id / 10, 51 and 52 both give 5, while the other heroes give 0 (5
    // and 6), 99 (999) and 100 (1000), so exactly two match.
    tables.Row(kHeroAttrTable, {{0, N(kFixtureDowerB)}, {2, "Twin B"}, {6, "1"}});
    // Previews: ids up to 999 get a preview hero, 1000 none.
    tables.Row(kHeroAttrTable, {{0, N(kFixtureHeroLastId)}, {2, "Last"}, {6, "1"}});
    tables.Row(kHeroAttrTable, {{0, N(kFixtureNotAHero)}, {2, "Monster"}, {6, "1"}});

    // Skills: SetSkill keeps or replaces, IsSkillMasterSchool.
    tables.Row(kSkillTable, {{0, N(kFixtureSkillStrike)}, {2, "Strike"}, {3, "1"}, {39, "s101.png"}});
    tables.Row(kSkillTable, {{0, N(kFixtureSkillTop)}, {2, "Storm"}, {3, "4"}});
    tables.Row(kSkillTable, {{0, N(kFixtureSkillOther)}, {2, "Guard"}, {3, "2"}});

    // HeroStarUp: form status (cell 2), the defence term s (row 0 cell 5), the shown grow rate (cell 6).
    tables.Row(kHeroStarUpTable, {{0, "0"}, {2, "0"}, {5, "7"}, {6, "0"}});
    // Cell 5 is left out here and in the next row, so it is written as 0; the 7 stands in row 0
    // alone.
    tables.Row(kHeroStarUpTable, {{0, "1"}, {2, "1"}, {6, "1"}});
    tables.Row(kHeroStarUpTable, {{0, "2"}, {2, "1"}, {6, "2"}});
    // getBaseDefense: c of grow rate 0.
    tables.Row(kHeroColorCostTable, {{0, "0"}, {5, "20"}});
    // GetEvolveNeedGold: quality 2 steps 0..9 cost 10 x (step + 1).
    for (int k = 0; k < 10; ++k) tables.Row(kHeroStarUpCostTable, {{0, N(200 + k)}, {1, N(10 * (k + 1))}});
    // GetMaxExpWithLevel: level 1 by quality.
    tables.Row(kHeroExpTable, {{0, "1"}, {1, "100"}, {2, "200"}, {3, "300"}});

    // Equipment: values, equip points, extra attributes, refine rows.
    tables.Row(kEquipTable, {{0, N(kFixtureSword)},
                             {1, "Sword"},
                             {2, "Sharp"},
                             {3, "sword.png"},
                             {5, "1"},
                             {6, "100"},
                             {9, "500"},
                             {12, "3"},
                             {13, "7"},
                             {14, "-1"},
                             {15, "-1"},
                             {16, "-1"},
                             {17, "-1"},
                             {18, "-1"},
                             {19, "-1"},
                             {24, "300"},
                             {26, "30"},
                             {31, "12"},
                             {37, "1"}});
    // Cells 12 to 19 have to be spelled out as -1, because a cell left out is written as 0. Cells
    // 24, 26 and 31 are left out, so they are 0 for the shield.
    tables.Row(kEquipTable, {{0, N(kFixtureShield)},
                             {1, "Shield"},
                             {5, "2"},
                             {8, "40"},
                             {12, "-1"},
                             {13, "-1"},
                             {14, "-1"},
                             {15, "-1"},
                             {16, "-1"},
                             {17, "-1"},
                             {18, "-1"},
                             {19, "-1"},
                             {37, "2"}});
    // The negative value goes into cell 6, which starts a 64-bit column.
    tables.Row(kEquipTable, {{0, N(kFixtureBentSword)}, {1, "Bent"}, {5, "1"}, {6, "-5"}, {37, "1"}});
    tables.Row(kEquipRefineTable,
               {{0, "1"}, {1, "30"}, {2, "40"}, {3, "10"}, {4, "5|10|15|20|25|30|35|40|45|50"}});
    // Key 2 equals the shield's cell 37, and the 0 in cell 3 is its refine divisor. The list has
    // two entries against ten in the row for grade 1.
    tables.Row(kEquipRefineTable, {{0, "2"}, {1, "30"}, {2, "40"}, {3, "0"}, {4, "1|2"}});

    // Campaign: chapters and their stage lists, stage rows, drops.
    const struct {
        int id;
        int type;
        // Stage ids joined by '|', copied unchanged into cell 4; "-1" marks a chapter without
        // stages.
        const char* stages;
    } chapters[] = {{kChapterMain, 0, "101|102|103|104"},
                    {kChapterMainTwo, 0, "201|101"},
                    {kChapterEmpty, 1, "-1"},
                    {kChapterSkips, 1, "401|999"},
                    {kChapterD, 2, "-1"},
                    {kChapterTypeOneSix, 1, "601"},
                    {kChapterD12, 2, "-1"},
                    {kChapterS34, 1, "-1"},
                    {kChapterS999, 1, "-1"}};
    for (const auto& c : chapters)
        tables.Row(kCopySceneGroupTable,
                   {{0, N(c.id)}, {1, "Chapter " + N(c.id)}, {4, c.stages}, {7, N(c.type)}});
    // Stage 101: refresh cost -1 (reads 0), entry level 12, drop box 7; 102: a drop box without a row.
    tables.Row(kCopySceneTable,
               {{0, "101"}, {1, "Gate"}, {7, "6"}, {17, "-1"}, {19, "12"}, {20, "gate.mp3"}});
    // Stage 999 is left out on purpose: chapter 4 lists it as the stage without a row, so adding
    // it here would remove that case. The chapter numbered 999 is a key of another table and
    // unrelated.
    for (int id : {102, 103, 104, 201, 401, 601})
        tables.Row(kCopySceneTable, {{0, N(id)}, {1, "Stage " + N(id)}});
    tables.Row(kMonsterTable, {{0, "101"}, {10, "7"}});
    // No drop box 99 is added, so the lookup for stage 102 finds a box number but no row behind
    // it.
    tables.Row(kMonsterTable, {{0, "102"}, {10, "99"}});
    // The list becomes "10010001|12010001", one piece of equipment and one counted item.
    tables.Row(kDropBoxTable, {{0, "7"}, {4, N(kFixtureSword) + "|" + N(kFixturePotion)}});
    tables.Row(kCopyScenePosTable, {{0, "1"}, {1, "120"}, {2, "340"}});

    // Counted goods and runes.
    tables.Row(kCommonItemTable, {{0, N(kFixturePotion)},
                                  {1, "Potion"},
                                  {2, "green"},
                                  {3, "potion.png"},
                                  {14, "99"},
                                  {15, "10"},
                                  {17, "4"}});
    tables.Row(kRuneTable, {{0, N(kFixtureRune)}, {1, "Ember"}, {5, "13"}});
}

void ModelTest::SetUp() {
    CleanTest::SetUp();
    AddModelFixtures(m_tables);
    // Runs after the fixtures, so an override can add to them or Clear an index and supply its own
    // rows. It must come before RegisterAll, which builds the table text from the rows present at
    // that moment.
    AddRows(m_tables);
    m_tables.RegisterAll();
    SystemTimer::GetSingleton()->Initial();
    // Comes after registration because the pool makes its preview heroes from the hero rows.
    DataPool::GetSingleton()->Initial();
}

void ModelTest::TearDown() {
    CleanTest::TearDown();
}

// Dereferences the singleton without a check, so it is for use once SetUp has made the pool.
DataPool& ModelTest::Pool() const {
    return *DataPool::GetSingleton();
}

ObjectManager& ModelTest::Objects() const {
    return *Pool().getObjectManager();
}

// The type and GUID are fixed, so repeated calls ask for the same object. The cast relies on
// OBJECT_TYPE_SELF producing an ObjectSelf.
ObjectSelf& ModelTest::Self() const {
    return *static_cast<ObjectSelf*>(Objects().CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F)));
}

// Returns null when CreateObject gives none, and the table id is then not set, so a test should
// check the pointer before using it.
ObjectHero* ModelTest::MakeHero(std::uint64_t guid, int tableId) const {
    auto* hero = static_cast<ObjectHero*>(Objects().CreateObject(OBJECT_TYPE_HERO, X_GUID(guid)));
    if (hero) hero->SetTableID(tableId);
    return hero;
}

}  // namespace testenv
