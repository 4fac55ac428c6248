// Rune rules: value texts, display names, wear eligibility, feed experience, the list orders, the
// experience table look-up, compose materials and the countdown formatter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataPool.h"
#include "ItemStone.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "item/RuneRules.h"
#include "SelfBagData.h"

namespace {

using testenv::ModelTest;

// Tables whose ids have no name in testenv or runerules get one here, so that the Define and Row
// calls below agree.
constexpr int kLangUITable = 22;
constexpr int kAttack = 13010201;   // type 1, quality 3
constexpr int kGuard = 13020201;    // type 2, quality 2
constexpr int kSpeed = 13030201;    // type 3, quality 4
constexpr int kLife = 13040201;     // type 4, quality 3
constexpr int kExp = 13050201;      // type 5, quality 2
constexpr int kMatA = 12030001, kMatB = 12030002, kMatC = 12030003, kMatD = 12030004;

// One rune per type from 1 to 5, each with its own base value and level 1 feed experience, so a
// wrong result points at the rune or column it came from.
class RuneRulesTest : public ModelTest {
protected:
    void AddRows(testenv::ModelTables& tables) override {
        tables.Define(testenv::kRuneTable, {"Rune.tab", 15, {}, {1, 2, 3, 14}, {}});
        tables.Define(runerules::kRuneExpTable, {"RuneExp.tab", 4, {}, {1, 3}, {}});
        tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
        const struct {
            int id, type, quality, value, exp;
            const char* name;
        } runes[] = {{kAttack, 1, 3, 12, 50, "Attack"},
                     {kGuard, 2, 2, 7, 40, "Guard"},
                     {kSpeed, 3, 4, 5, 60, "Speed"},
                     {kLife, 4, 3, 30, 70, "Life"},
                     {kExp, 5, 2, 0, 200, "Lore"}};
        // All five runes share this '|' list. Its order matters: Materials must return the ids in
        // it, and ComposeItems must follow it.
        const std::string mats = std::to_string(kMatA) + "|" + std::to_string(kMatB) + "|" +
                                 std::to_string(kMatC) + "|" + std::to_string(kMatD);
        // Column 10 is the value gained per level, and column 12 is what a level 1 rune is worth
        // as feed before its own experience is added.
        for (const auto& r : runes)
            tables.Row(testenv::kRuneTable, {{0, std::to_string(r.id)},
                                             {1, r.name},
                                             {4, std::to_string(r.quality)},
                                             {5, "13"},
                                             {6, std::to_string(r.type)},
                                             {10, std::to_string(r.value)},
                                             {12, std::to_string(r.exp)},
                                             {14, mats}});
        // Level 2: qualities 2, 3, 4 listed; level 3: only quality 2; level 4 has no row.
        tables.Row(runerules::kRuneExpTable, {{0, "1"}, {1, "100|200|300"}, {3, "10|20|30"}});
        // A list starts at quality 2, so quality 3 reads the second entry: 250 in column 1 and 25
        // in column 3.
        tables.Row(runerules::kRuneExpTable, {{0, "2"}, {1, "150|250|350"}, {3, "15|25|35"}});
        // With a single entry, a look-up for quality 3 runs past the end of the list.
        tables.Row(runerules::kRuneExpTable, {{0, "3"}, {1, "400"}, {3, "44"}});
        // Formats for types 1 to 4. The ids are not consecutive, and type 5 has none because its
        // value text is expected to be empty.
        for (auto [id, text] : std::vector<std::pair<int, const char*>>{
                 {10811, "Attack +%d"}, {10812, "Guard +%d"}, {10912, "Speed +%d"}, {10805, "Life +%d"}})
            tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        // The trailing space is needed: the text is joined straight to the rune's name.
        tables.Row(testenv::kLangTable, {{0, "10917"}, {1, "Perfect "}, {2, "1"}});
        for (int id : {kMatA, kMatB, kMatC, kMatD})
            tables.Row(testenv::kCommonItemTable, {{0, std::to_string(id)}, {1, "Shard"}, {14, "99"}});
    }

    // An unknown id, or one that does not make an ItemStone, records a failure and gives null. It
    // uses EXPECT because ASSERT cannot be used in a function that returns a value. Callers pass a
    // guid not used elsewhere in their test.
    ItemStone* Rune(int tableId, std::uint64_t guid, int level = 1, int exp = 0) {
        auto* rune = dynamic_cast<ItemStone*>(Objects().CreateItem(tableId, X_GUID(guid)));
        EXPECT_NE(rune, nullptr) << tableId;
        if (!rune) return nullptr;
        rune->SetLevel(level);
        rune->SetExp(exp);
        return rune;
    }
};

TEST_F(RuneRulesTest, ValueTextByTypeAndShownValue) {
    // The number shown is column 10 times the level: Attack at level 3 gives 12 * 3 = 36, Speed at
    // level 10 gives 5 * 10 = 50.
    const struct {
        int tableId;
        int level;
        std::string text;
    } cases[] = {{kAttack, 3, "Attack +36"}, {kGuard, 1, "Guard +7"}, {kSpeed, 10, "Speed +50"},
                 {kLife, 2, "Life +60"},    {kExp, 4, ""}};
    std::uint64_t guid = 0x100;
    for (const auto& c : cases) {
        ItemStone* rune = Rune(c.tableId, ++guid, c.level);
        ASSERT_NE(rune, nullptr);
        EXPECT_EQ(runerules::ValueText(*rune, runerules::ShownValue(*rune)), c.text) << c.tableId;
    }
    // Types 0 and 6 sit just outside the range 1 to 5 and must give an empty text, even for a
    // value that is not zero.
    EXPECT_EQ(runerules::ValueText(0, 5), "");
    EXPECT_EQ(runerules::ValueText(6, 5), "");
}

TEST_F(RuneRulesTest, LevelTenNameStartsWithTheHighLevelText) {
    // Level 9 is the last one without the prefix. SetLevel alone changes the result, so the name
    // has to follow the current level.
    ItemStone* rune = Rune(kAttack, 0x200, 9);
    EXPECT_EQ(rune->getname(), "Attack");
    rune->SetLevel(10);
    EXPECT_EQ(rune->getname(), "Perfect Attack");
}

TEST_F(RuneRulesTest, WearingOneOfEachTypeAndNeverTheExperienceRune) {
    ObjectHero* hero = MakeHero(0x9001, testenv::kFixtureHero);
    ASSERT_NE(hero, nullptr);
    // Types 1 to 3 are taken and type 4 stays free, which leaves Life as the only rune the hero
    // can still be offered.
    ItemStone* worn[] = {Rune(kAttack, 0x301), Rune(kGuard, 0x302), Rune(kSpeed, 0x303)};
    for (int slot = 0; slot < 3; ++slot) {
        worn[slot]->setIsUsed(1);
        hero->SetRuneStone(slot, worn[slot]->GetGUID(), 0, 0, true);
    }
    // The refusals below rest on filled slots, so the test stops here if a guid does not lead back
    // to its rune.
    ASSERT_EQ(hero->GetRuneStone(2, false), worn[2]);

    // The first three are new, unused runes, refused only because the hero already wears their
    // type. Life appears twice to show that the used flag alone turns a yes into a no.
    const struct {
        int tableId;
        bool used;
        bool offered;
    } cases[] = {{kAttack, false, false}, {kGuard, false, false}, {kSpeed, false, false},
                 {kLife, false, true},    {kLife, true, false},   {kExp, false, false}};
    std::uint64_t guid = 0x400;
    for (const auto& c : cases) {
        ItemStone* rune = Rune(c.tableId, ++guid);
        rune->setIsUsed(c.used ? 1 : 0);
        EXPECT_EQ(runerules::CanWear(*hero, *rune), c.offered) << c.tableId << " used " << c.used;
    }
    // With no rune worn, an occupied type cannot explain the refusal of type 5, while Attack,
    // refused above, is now accepted.
    ObjectHero* bare = MakeHero(0x9002, testenv::kFixtureHero);
    EXPECT_FALSE(runerules::CanWear(*bare, *Rune(kExp, 0x4F0))) << "type 5 is never worn";
    EXPECT_TRUE(runerules::CanWear(*bare, *Rune(kAttack, 0x4F1)));
}

TEST_F(RuneRulesTest, ExperienceTableGivesZeroOutsideItsLists) {
    const struct {
        int level, column, quality, value;
    } cases[] = {
        {1, runerules::kExpColNeeded, 2, 100}, {1, runerules::kExpColNeeded, 4, 300},
        {2, runerules::kExpColFed, 3, 25},     {1, runerules::kExpColNeeded, 1, 0},   // below 2
        {1, runerules::kExpColNeeded, 5, 0},   {3, runerules::kExpColFed, 3, 0},      // short list
        {4, runerules::kExpColNeeded, 2, 0},   {10, runerules::kExpColNeeded, 2, 0},  // no row
        {0, runerules::kExpColNeeded, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runerules::ExpTableValue(c.level, c.column, c.quality), c.value)
            << "level " << c.level << " column " << c.column << " quality " << c.quality;
}

TEST_F(RuneRulesTest, FeedExperienceByLevel) {
    // From level 2 on, the table replaces column 12: level 1 gives 50 + 7, level 2 gives 25 + 7,
    // and level 3 finds no entry for quality 3, which leaves 0 + 7.
    EXPECT_EQ(runerules::FeedExp(*Rune(kAttack, 0x501, 1, 7)), 57) << "column 12 plus its experience";
    EXPECT_EQ(runerules::FeedExp(*Rune(kAttack, 0x502, 2, 7)), 32) << "row 2 column 3, quality 3";
    EXPECT_EQ(runerules::FeedExp(*Rune(kAttack, 0x503, 3, 7)), 7) << "a short list adds nothing";
}

TEST_F(RuneRulesTest, TheThreeOrders) {
    ItemStone* speed = Rune(kSpeed, 0x601, 1);    // quality 4
    ItemStone* lifeLow = Rune(kLife, 0x602, 1);   // quality 3
    ItemStone* lifeHigh = Rune(kLife, 0x603, 5);  // quality 3
    ItemStone* attack = Rune(kAttack, 0x604, 9);  // quality 3, lower id
    ItemStone* guard = Rune(kGuard, 0x605, 2);    // quality 2
    ItemStone* lore = Rune(kExp, 0x606, 1);       // quality 2, type 5
    // The used flag puts guard first among the owned runes despite its low quality. In the compose
    // order it brings no such lead.
    guard->setIsUsed(1);

    std::vector<ItemStone*> owned = {speed, lifeLow, lifeHigh, attack, guard, lore};
    runerules::SortOwned(owned);
    // After the used rune comes falling quality, then the higher id, then the higher level. Attack
    // at level 9 still follows Life at level 1, so id outranks level.
    EXPECT_EQ(owned, (std::vector<ItemStone*>{guard, speed, lifeHigh, lifeLow, attack, lore}));

    std::vector<ItemStone*> compose = {lore, attack, speed, lifeLow, guard, lifeHigh};
    runerules::SortCompose(compose);
    EXPECT_EQ(compose, (std::vector<ItemStone*>{speed, lifeHigh, lifeLow, attack, lore, guard}));

    std::vector<ItemStone*> feeders = {speed, lifeHigh, guard, lore, attack};
    runerules::SortFeeders(feeders);
    // Here quality rises instead. Lore and guard share quality 2, and lore must come first.
    EXPECT_EQ(feeders.front(), lore);
    EXPECT_EQ(feeders[1], guard);
    EXPECT_EQ(feeders.back(), speed);
    EXPECT_EQ(feeders[2]->GetLevel(), 5) << "lower level first within a quality";
}

TEST_F(RuneRulesTest, ComposeNeedsOneOfEachMaterial) {
    ItemStone* rune = Rune(kAttack, 0x701);
    EXPECT_EQ(runerules::Materials(*rune), (std::vector<int>{kMatA, kMatB, kMatC, kMatD}));
    SelfBagData& bag = *Pool().getSelfBagData();
    // Six slots, so 5 is the highest one that can be filled below.
    bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, 6);
    std::vector<Item*> firsts;
    unsigned slot = 0;
    for (int id : {kMatA, kMatB, kMatC}) {
        Item* item = Objects().CreateItem(id, X_GUID(0x800 + slot));
        bag.AddItemToBag(slot++, EM_ITEM_CONTAINER_GOODS, item, false);
        firsts.push_back(item);
    }
    // A, B and C are present but D is not. One missing material must give an empty result, not a
    // list of three.
    EXPECT_FALSE(runerules::CanCompose(*rune));
    EXPECT_TRUE(runerules::ComposeItems(*rune).empty());

    Item* last = Objects().CreateItem(kMatD, X_GUID(0x8F0));
    bag.AddItemToBag(5, EM_ITEM_CONTAINER_GOODS, last, false);
    // This second A must stay out of the result: the one in slot 0 is found first, so it is not
    // added to the expected list.
    Item* secondA = Objects().CreateItem(kMatA, X_GUID(0x8F1));
    bag.AddItemToBag(4, EM_ITEM_CONTAINER_GOODS, secondA, false);
    firsts.push_back(last);
    EXPECT_TRUE(runerules::CanCompose(*rune));
    EXPECT_EQ(runerules::ComposeItems(*rune), firsts) << "the first of each id, in column 14's order";
}

TEST(RuneCountdownTest, HoursUpToADayThenDays) {
    // Days appear from 25 hours on: 89,999,999 ms still reads 24:59:59, with the spare
    // milliseconds cut off, and 90,000,000 ms reads 1d 01:00:00. The last case is above the signed
    // 32-bit range: 4,000,000 s is 46 days plus 25,600 s, or 07:06:40.
    const struct {
        unsigned ms;
        const char* text;
    } cases[] = {{0, "00:00:00"},
                 {61'000, "00:01:01"},
                 {86'400'000, "24:00:00"},
                 {86'399'999 + 3'600'000, "24:59:59"},
                 {90'000'000, "1d 01:00:00"},
                 {4'000'000'000u, "46d 07:06:40"}};
    for (const auto& c : cases) EXPECT_EQ(ConvertMillisecondToTime4String(c.ms, "d"), c.text) << c.ms;
    // A null unit drops only the letter; the day count and the space stay.
    EXPECT_EQ(ConvertMillisecondToTime4String(90'000'000, nullptr), "1 01:00:00");
}

}  // namespace
