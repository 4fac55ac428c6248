// Heroes and items: the growth, fight-value and equipment formulas to the bit, prices, setters and
// equipment slots, and skill replacement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ctime>

#include "DataPool.h"
#include "HeroAttrData.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "ObjectSkill.h"
#include "SystemTimer.h"
#include "system/Clock.h"

namespace {

using testenv::ModelTest;

// The growth formula as the server computes it, from its constants.
std::int64_t Growth(double base, int level, int grow) {
    // The level is added in float and then widened, and 0.1f and 1.071f below are widened floats
    // too. Writing them as double constants would change the last bits and could move a truncated
    // result by one. At level 1 the factor is (1 + 9) x 0.1 = 1, at level 11 it is 2.
    double t = base * static_cast<double>(static_cast<float>(level) + 9.0f);
    t = t * static_cast<double>(0.1f);
    // Each grow step multiplies by about 1.071; at grow 0 the power is 1 and the level part stands
    // alone.
    t = 0.0 + t * std::pow(static_cast<double>(1.071f), static_cast<double>(static_cast<float>(grow)));
    return static_cast<std::int64_t>(t);
}

// The equipment formula from its constants.
std::int64_t EquipValue(double base, int star, int completion) {
    // Unlike Growth, the power here is taken in float and widened afterwards, so the two formulas
    // cannot share a helper without changing bits. With base 100, star 3 and completion 0 it gives
    // 100 x 13 x 0.1f, just above 130, cut to 130.
    return static_cast<std::int64_t>(base * static_cast<double>(static_cast<float>(star + 10)) *
                                     static_cast<double>(0.1f) *
                                     static_cast<double>(std::pow(1.147f, static_cast<float>(completion))));
}

// Adds three heroes at the edges of the formulas: id 7 with an HP of 0 and a negative attack, id 8
// with an HP base large enough to show lost precision, and id 9 with a two-letter art name.
class HeroValuesTest : public ModelTest {
protected:
    void AddRows(testenv::ModelTables& tables) override {
        // As the value cases show, column 12 feeds the base HP and column 15 the base attack.
        tables.Row(testenv::kHeroAttrTable, {{0, "7"}, {2, "Tiny"}, {6, "1"}, {12, "0"}, {15, "-9"}});
        tables.Row(testenv::kHeroAttrTable,
                   {{0, "8"}, {2, "Giant"}, {6, "1"}, {12, "123456789"}, {15, "77"}});
        tables.Row(testenv::kHeroAttrTable, {{0, "9"}, {2, "Ab"}, {6, "1"}, {50, "ab"}});
    }
};

TEST_F(HeroValuesTest, BaseValuesFollowTheServerSteps) {
    ObjectHero* archer = MakeHero(1, testenv::kFixtureHero);
    ObjectHero* tiny = MakeHero(2, 7);
    ObjectHero* giant = MakeHero(3, 8);
    const struct {
        ObjectHero* hero;
        int level;
        int grow;
        std::int64_t hp;
        std::int64_t attack;
    } cases[] = {
        {archer, 1, 0, 1000, 200},  // trunc(1000 x 10 x 0.1f) = 1000
        {archer, 60, 7, Growth(1000, 60, 7), Growth(200, 60, 7)},
        {giant, 99, 12, Growth(123456789, 99, 12), Growth(77, 99, 12)},
        {tiny, 50, 3, 0, 0},  // HP 0 and attack below 0.01 give 0
    };
    for (const auto& c : cases) {
        // The third argument is 0 here and 99 in the attack call, and plays no part in either
        // expected value.
        EXPECT_EQ(c.hero->getBaseHP(c.level, c.grow, 0), c.hp) << c.hero->GetName(0) << " " << c.level;
        EXPECT_EQ(c.hero->getBaseAttack(c.level, c.grow, 99), c.attack)
            << c.hero->GetName(0) << " " << c.level;
    }

    // Defence: the hero's own level 1 and grow rate 0, s = 7 (HeroStarUp row 0), c = 20.
    const double t = 50.0 * static_cast<double>(1.0f + 9.0f) * static_cast<double>(0.1f);
    // Roughly 7 + 50 x 1.2 = 67. The sum is narrowed to float before it is cut to an int, and the
    // test copies that step to match exactly.
    const float v = static_cast<float>(7.0 + t * static_cast<double>(20.0f / 100.0f + 1.0f));
    // Level 80 and grow 9 are passed but not used; going by them would give a far larger number
    // than 67.
    EXPECT_EQ(archer->getBaseDefense(80, 9, 0), static_cast<int>(v));
    EXPECT_EQ(archer->getBaseDefense(80, 9, 0), 67);
    EXPECT_EQ(archer->getBaseMP(5, 5, 5), 0);
}

TEST_F(HeroValuesTest, FightValueWrapsIn32BitsAndStopsAtZero) {
    ObjectHero* hero = MakeHero(1, testenv::kFixtureHero);
    hero->SetPhysicAttack(5000);
    hero->SetHP(90000);
    hero->SetArmor(10);
    hero->SetCrit(20);
    hero->SetDodge(30);
    // With these values p = 410 x 220 = 90,200 and q = 400 x 230 = 92,000. Each term is divided
    // and truncated separately, 2,818 + 8,625 = 11,443; adding first and dividing later could give
    // another result.
    const std::int64_t p = (10 + 400) * (20 + 200);
    const std::int64_t q = 400 * (30 + 200);
    EXPECT_EQ(hero->getHeroFightValue(), 5000 * p / 160000 + 90000 * q / 960000);
    EXPECT_EQ(hero->getHeroFightValue(ObjectHero::level, 90), hero->getHeroFightValue())
        << "arguments ignored";

    // P = (2,000,000 + 400) x 1,200 passes 2^31 and wraps to a negative 32-bit value.
    hero->SetArmor(2000000);
    hero->SetCrit(1000);
    // The product 2,400,480,000 becomes -1,894,487,296 as a signed 32-bit number. The
    // multiplication is done unsigned because signed overflow is undefined in C++.
    const std::int32_t wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(2000400u * 1200u));
    ASSERT_LT(wrapped, 0);
    // The attack term is -59,202,728, and the 8,625 from HP cannot lift the sum above zero.
    const std::int64_t negative = 5000 * static_cast<std::int64_t>(wrapped) / 160000 + 90000 * q / 960000;
    ASSERT_LT(negative, 0);
    EXPECT_EQ(hero->getHeroFightValue(), 0) << "a negative sum gives 0";
    hero->SetCrit(2000);  // (2,000,400 x 2,200) mod 2^32 is positive again: wrapped, not clamped
    // 4,400,880,000 - 4,294,967,296 = 105,912,704, so the attack term is 3,309,772. A formula
    // computed in 64 bits would give a far higher fight value.
    const std::int32_t positive = static_cast<std::int32_t>(static_cast<std::uint32_t>(2000400u * 2200u));
    ASSERT_GT(positive, 0);
    EXPECT_EQ(hero->getHeroFightValue(),
              5000 * static_cast<std::int64_t>(positive) / 160000 + 90000 * q / 960000);
}

TEST_F(HeroValuesTest, NamesPicturesAndNeeds) {
    ObjectHero* archer = MakeHero(1, testenv::kFixtureHero);
    EXPECT_EQ(archer->GetName(-1), "Archer") << "HeroStarUp row 0 shows 0: no '+'";
    EXPECT_EQ(archer->GetName(2), "Archer+2");
    EXPECT_EQ(archer->GetDesc(), "Shoots far");
    EXPECT_EQ(archer->GetHeadIcon(), "zhf_hero5.jpg");
    EXPECT_EQ(archer->GetBody(), "zhp_hero5.png");
    EXPECT_EQ(MakeHero(2, 9)->GetBody(), "zhp_ab") << "a short art name is kept whole";
    EXPECT_EQ(archer->getGrowRateMax(), 5);
    EXPECT_EQ(archer->getHeroMaxLevel(), 80) << "without a signed-in player: cell 7";
    Self().GetPlayerData()->SetLevel(33);
    // Once the player has a level, the hero's limit follows it: 33 gives 43.
    EXPECT_EQ(archer->getHeroMaxLevel(), 43);
    EXPECT_EQ(archer->GetMaxExpWithLevel(-1), 200) << "quality 2 of level 1";
    // A level without a table row answers 1 and not 0.
    EXPECT_EQ(archer->GetMaxExpWithLevel(7), 1) << "no row";

    // Quality 2, grow rate g = 0: step k costs 10 x (k + 1) (rows 200 + k).
    const struct {
        int grow;
        int target;
        int gold;
    } golds[] = {
        {0, 1, 10},            // g + 1: end 1, k = 0, the next step
        {0, 0, 10},            // g: end 0, k = 0, summed at least once
        {2, 3, 30},            // g + 1: k = 0 is not above g, so k = g = 2
        {2, 2, 30},            // g at the cap: the step at g
        {2, 5, 30 + 40 + 50},  // g + 3: k = 2 .. 4
        {0, 3, 30},            // g + 3 from 0: k = 3 - 0 - 1 = 2 is above g, so only step 2
    };
    for (const auto& c : golds) {
        // The GUID is built from both case values, 123 for {2, 3} and 125 for {2, 5}, so each case
        // works on a hero of its own.
        ObjectHero* hero = MakeHero(100 + c.grow * 10 + c.target, testenv::kFixtureHero);
        // Has to come before the price is asked for, because the cost is counted from the hero's
        // own grow rate. For {2, 5} the steps are k = 2, 3 and 4, which cost 30 + 40 + 50 = 120.
        hero->SetGrowRate(c.grow);
        EXPECT_EQ(hero->GetEvolveNeedGold(c.target), c.gold) << c.grow << " -> " << c.target;
    }
}

// A negative level or HP is ignored, an excessive skill count is cut to 2, and an unknown table id
// is refused with false. Callers get no error from the setters, so a bad value shows only as an
// unchanged field.
TEST_F(HeroValuesTest, SettersKeepOldValuesForNegativeOnes) {
    ObjectHero* hero = MakeHero(1, testenv::kFixtureHero);
    hero->SetLevel(12);
    hero->SetLevel(-5);
    EXPECT_EQ(hero->GetLevel(), 12);
    hero->SetHP(-1);
    // Still the base HP the hero had at level 1; SetLevel(12) did not recompute it.
    EXPECT_EQ(hero->GetHP(), 1000);
    hero->SetColor(9);
    EXPECT_EQ(hero->GetColor(), 1) << "stored, but answered only for 1..6";
    hero->SetColor(4);
    EXPECT_EQ(hero->GetColor(), 4);
    hero->SetSkillCount(7);
    EXPECT_EQ(hero->GetSkillCount(), 2);
    // Bit 4 satisfies both questions, while bit 5 satisfies only IsUseHero(0).
    hero->SetStatus(1u << 4);
    EXPECT_TRUE(hero->IsUseHero(0));
    EXPECT_TRUE(hero->IsUseHero(1));
    hero->SetStatus(1u << 5);
    EXPECT_TRUE(hero->IsUseHero(0));
    EXPECT_FALSE(hero->IsUseHero(1));
    EXPECT_FALSE(hero->SetTableID(-3));
    EXPECT_FALSE(hero->SetTableID(4242)) << "no row";
    EXPECT_EQ(hero->GetLevel(), 12) << "nothing else changed";
}

class ItemValuesTest : public ModelTest {};

// Setting the star or the completion level refreshes the stored values, so each pass of the loop
// would fail if one of the setters left the old result in place.
TEST_F(ItemValuesTest, EquipmentValuesAndTheirCache) {
    auto* sword = static_cast<ItemEquip*>(Objects().CreateItem(testenv::kFixtureSword, X_GUID(1)));
    ASSERT_NE(sword, nullptr);
    const struct {
        int star;
        int completion;
        std::int64_t attack;
        std::int64_t hp;
    } cases[] = {
        {3, 0, 130, EquipValue(500, 3, 0)},  // trunc(100 x 13 x 0.1f x 1) = 130
        {0, 1, EquipValue(100, 0, 1), EquipValue(500, 0, 1)},
        {9, 7, EquipValue(100, 9, 7), EquipValue(500, 9, 7)},
    };
    EXPECT_EQ(sword->getSAddAttNum(3), 130) << "the value at a star, before any set";
    // Star 0 and completion 0 give 100 x 10 x 0.1f = 100, the plain table value.
    EXPECT_EQ(sword->getTAttackP(), 100) << "computed on every call until the first set";
    for (const auto& c : cases) {
        sword->SetStar(c.star);
        sword->SetCompletionLvl(c.completion);
        EXPECT_EQ(sword->getTAttackP(), c.attack) << c.star << "/" << c.completion;
        EXPECT_EQ(sword->getTHpP(), c.hp) << c.star << "/" << c.completion;
    }
    // The star is still 9 from the last case; only the completion level is replaced by the
    // argument, and the sword itself does not change.
    EXPECT_EQ(sword->getSAttackP(2), EquipValue(100, 9, 2)) << "value at another completion level";
    // Too high a level is cut to 10, but a negative one is ignored, so the level and the cached
    // attack both stay as they were.
    sword->SetCompletionLvl(12);
    EXPECT_EQ(sword->GetCompletionLvl(), 10);
    const std::int64_t cached = sword->getTAttackP();
    sword->SetCompletionLvl(-1);
    EXPECT_EQ(sword->GetCompletionLvl(), 10);
    EXPECT_EQ(sword->getTAttackP(), cached);

    auto* bent = static_cast<ItemEquip*>(Objects().CreateItem(testenv::kFixtureBentSword, X_GUID(2)));
    // The star is set so that the value goes through the formula; a negative base must not come
    // out as a negative bonus.
    bent->SetStar(5);
    EXPECT_EQ(bent->getTAttackP(), 0) << "a negative table attack counts as 0";
    EXPECT_EQ(sword->getAddAttr(EM_ATTRIBUTE_SPEED), 7);
    EXPECT_EQ(sword->getEquipPoint(), 1);
    EXPECT_EQ(sword->GetEName(3), "Sword+3");
    EXPECT_EQ(sword->GetEName(-1), "Sword") << "level 10: the language text, absent from these tables";
}

TEST_F(ItemValuesTest, StrengtheningAndRefiningPrices) {
    auto* sword = static_cast<ItemEquip*>(Objects().CreateItem(testenv::kFixtureSword, X_GUID(1)));
    // The argument -1 stands for the item's own level, here 0, and n is the level plus one: 0.02 -
    // 0.5 + 12 - 20 + 25 = 16.52, cut to 16.
    EXPECT_EQ(sword->GetstrengPayNum(-1), 16) << "n = 1: 16.52";
    const double n = 6;
    // Level 5 gives n = 6: 25.92 - 108 + 432 - 120 + 25 = 254.92, which is cut to 254.
    EXPECT_EQ(sword->GetstrengPayNum(5), static_cast<int>(std::pow(n, 4) * static_cast<double>(0.02f) -
                                                          std::pow(n, 3) * 0.5 + n * n * 12 - 20 * n + 25));

    // Costs 5|10|...|50 by completion level.
    const struct {
        int completion;
        int material;
        int price;
    } refines[] = {
        {0, -1, 5},
        {3, 0, 20},
        {10, -1, 99999},                 // m < 1 outside the list
        {2, 1, 15 + 20},                 // start 2, end 4
        {1, 3, 20 + 25},                 // start 3, end 5
        {5, 4, 30 + 35 + 40 + 45 + 50},  // L + m = 9 > 8: end 10
    };
    for (const auto& c : refines) {
        sword->SetCompletionLvl(c.completion);
        EXPECT_EQ(sword->GetRefinePayNum(c.material), c.price) << c.completion << "/" << c.material;
    }
    sword->SetCompletionLvl(4);
    // -1 takes the sword's own completion level, so the result is 4 x 40 / 10 = 16.
    EXPECT_FLOAT_EQ(sword->getRefineValue(ItemEquip::ATTACK, -1), 4 * 40 / 10.0f);
    EXPECT_FLOAT_EQ(sword->getRefineValue(ItemEquip::MP, 3), 0.0f);
    auto* shield = static_cast<ItemEquip*>(Objects().CreateItem(testenv::kFixtureShield, X_GUID(2)));
    // The zero divisor is caught before the division, which in floating point would give infinity
    // or NaN instead of 0.
    EXPECT_EQ(shield->getRefineValue(ItemEquip::HP, 5), 0.0f) << "a divisor of 0 gives no value";
    EXPECT_TRUE(shield->HaveIsRefineAdd());
}

TEST_F(ItemValuesTest, DiscountWindowOnTheServerDate) {
    std::time_t wall = 1404172800;  // 2014-07-01 00:00 UTC
    sys::SetWallSource([&wall] { return wall; });
    // Initial comes before SetServerTime, so that the server time is set on a timer that is
    // already running from the replaced clock.
    SystemTimer::GetSingleton()->Initial();
    SystemTimer::GetSingleton()->SetServerTime(1404172800);  // 08:00 on 2014-07-01 in the server zone
    Item* potion = Objects().CreateItem(testenv::kFixturePotion, X_GUID(1));
    EXPECT_EQ(potion->GetPrice(), 10);
    const struct {
        int start;
        int end;
        int price;
    } windows[] = {
        {20140701, 20140701, 3}, {20140601, 20140630, 10}, {20140702, 20140710, 10}, {0, 20991231, 10}};
    for (const auto& w : windows) {
        potion->SetDiscount(3, w.start, w.end);
        EXPECT_EQ(potion->GetPrice(), w.price) << w.start << ".." << w.end;
    }
    potion->SetDiscount(3, 20140701, 20140701);
    // Only the wall clock moves, and the server time is not set again; the timer must carry the
    // server date forward by itself, to 2014-07-02.
    wall += 24 * 3600;
    EXPECT_EQ(potion->GetPrice(), 10) << "the next server day is outside";
}

TEST_F(ItemValuesTest, StrengtheningStepsAreCopiedWithinTheirCapacity) {
    auto* sword = static_cast<ItemEquip*>(Objects().CreateItem(testenv::kFixtureSword, X_GUID(1)));
    auto steps = std::make_unique<EquipStrenData>();
    // With a count of zero or less nothing is stored, so getStrenData still gives null and callers
    // have to check for it.
    steps->m_count = 0;
    sword->setStrenData(*steps);
    EXPECT_EQ(sword->getStrenData(), nullptr);
    steps->m_count = -4;
    sword->setStrenData(*steps);
    EXPECT_EQ(sword->getStrenData(), nullptr);
    steps->m_count = 200;  // more than the arrays hold: 150 elements are copied
    for (int i = 0; i < EquipStrenData::kStepCapacity; ++i) steps->m_values3[i] = i + 1;
    sword->setStrenData(*steps);
    ASSERT_NE(sword->getStrenData(), nullptr);
    // The count is kept as sent although only 150 steps were copied, so a loop over the steps has
    // to stop at kStepCapacity as well.
    EXPECT_EQ(sword->getStrenData()->m_count, 200);
    EXPECT_EQ(sword->getStrenData()->m_values3[149], 150);
    // A shorter set overwrites elements 0 and 1 only. Element 2 still holds the 3 from the earlier
    // copy, so entries beyond the count are not meaningful.
    steps->m_count = 2;
    steps->m_values3[0] = 77;
    sword->setStrenData(*steps);
    EXPECT_EQ(sword->getStrenData()->m_values3[0], 77);
    EXPECT_EQ(sword->getStrenData()->m_values3[2], 3) << "later steps are left as they were";
}

class HeroEquipTest : public ModelTest {};

// One piece can be reached in two ways: with false, GetEquip takes the slot number the server
// used, and with true it takes the slot that belongs to the equip point. The sword sits in server
// slot 3, and its point 1 puts it in by-point slot 0.
TEST_F(HeroEquipTest, SlotsByServerOrderAndByEquipPoint) {
    ObjectHero* hero = MakeHero(1, testenv::kFixtureHero);
    Item* sword = Objects().CreateItem(testenv::kFixtureSword, X_GUID(0xA1));
    Item* noRow = Objects().CreateItem(testenv::kFixtureNoRowEquip, X_GUID(0xA2));
    ASSERT_NE(noRow, nullptr);
    hero->SetEquip(3, X_GUID(0xA1), true);
    hero->SetEquip(0, X_GUID(0xA2), true);
    // Ignored, since slots run from 0 to 5; the bonus of 100 checked below also shows that the
    // sword is not counted twice.
    hero->SetEquip(6, X_GUID(0xA1), true);  // no slot 6
    EXPECT_EQ(hero->GetEquip(3, false), sword);
    EXPECT_EQ(hero->GetEquip(0, true), sword) << "equip point 1";
    EXPECT_EQ(hero->GetEquip(0, false), noRow);
    for (int k = 1; k < 6; ++k)
        EXPECT_EQ(hero->GetEquip(k, true), nullptr) << "point -1 is in no by-point slot";
    // The whole bonus comes from the sword; the piece without a table row adds nothing.
    EXPECT_EQ(hero->getEquipAddAttack(), 100);
    EXPECT_EQ(hero->getEquipAddSpeed(), 7);

    hero->SetEquip(3, X_GUID(), true);  // all ones empties the slot
    EXPECT_EQ(hero->GetEquip(3, false), nullptr);
    EXPECT_EQ(hero->GetEquip(0, true), nullptr) << "rebuilt after the change";
    EXPECT_EQ(hero->getEquipAddAttack(), 0);

    // Another player's piece: made from the GUID's low 32 bits, with its star and completion.
    const std::uint64_t otherGuid = (0x12345ull << 32) | static_cast<std::uint32_t>(testenv::kFixtureSword);
    // With the last argument false the piece is built from this GUID instead of being looked up
    // among the player's items, so no CreateItem call precedes it.
    hero->SetEquip(1, X_GUID(otherGuid), 3, 2, false);
    ItemEquip* made = hero->GetEquip(1, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTableId(), testenv::kFixtureSword);
    EXPECT_EQ(made->GetStart(), 3);
    EXPECT_EQ(made->GetCompletionLvl(), 2);
    // 100 x 13 x 0.1f x 1.147 squared is about 171.03, cut to 171, so both the star and the
    // completion level reached the new item.
    EXPECT_EQ(made->getTAttackP(), EquipValue(100, 3, 2));
}

// The record refers to equipment and runes by GUID, so these items are created first; the hero
// then finds them while reading the record.
TEST_F(HeroEquipTest, ServerRecordFillsTheHero) {
    Item* rune = Objects().CreateItem(testenv::kFixtureRune, X_GUID(0xB1));
    Item* potion = Objects().CreateItem(testenv::kFixturePotion, X_GUID(0xB2));
    ASSERT_NE(potion, nullptr);
    Objects().CreateItem(testenv::kFixtureSword, X_GUID(0xB3));
    auto record = std::make_unique<HeroAttrData>();
    record->m_tableId = testenv::kFixtureHero;
    record->m_level = 20;
    record->m_growRate = 1;
    record->m_hp = 5000;
    record->m_physicalAttack = 700;
    record->m_skillCount = 5;  // more than the record holds: read as 2
    record->m_skills[0] = testenv::kFixtureSkillStrike;
    record->m_skills[1] = testenv::kFixtureSkillOther;
    record->m_equipGuid[2] = X_GUID(0xB3);
    record->m_runeStones[0] = X_GUID(0xB1);
    record->m_runeStones[1] = X_GUID(0xB2);  // not a rune: the slot stays empty
    record->m_runeStones[2] = X_GUID(0);
    record->m_fightValue = 4321;
    ObjectHero* hero = MakeHero(1, testenv::kFixtureHero);
    hero->setServerData(record.get(), true, false);
    EXPECT_TRUE(hero->IsDataReady());
    EXPECT_EQ(hero->GetLevel(), 20);
    EXPECT_EQ(hero->GetFormStatus(), 1);
    EXPECT_EQ(hero->GetHP(), 5000);
    EXPECT_EQ(hero->GetSkill(1)->GetTableId(), testenv::kFixtureSkillOther);
    EXPECT_EQ(hero->GetEquip(2, false)->GetGUID(), X_GUID(0xB3));
    EXPECT_EQ(hero->GetRuneStone(0, false), rune);
    // Fitting the rune also tells the rune its slot, so the link is kept on both sides.
    EXPECT_EQ(static_cast<ItemStone*>(rune)->getPos(), 0);
    EXPECT_EQ(hero->GetRuneStone(1, false), nullptr);
    // Taken from the record as it stands, unlike getHeroFightValue, which computes its result from
    // the hero's attributes.
    EXPECT_EQ(hero->getNewHeroFightValue(), 4321);
    // The base value still comes from the table and the formula: 1000 x 2.9 x 1.071 is about
    // 3105.9, cut to 3105, while GetHP answers the 5000 that was sent.
    EXPECT_EQ(hero->GetSelfBaseHP(), Growth(1000, 20, 1));
    // No check follows; the test passes if a null record is survived.
    hero->setServerData(nullptr, true, false);
}

class HeroSkillTest : public ModelTest {};

// Other code keeps plain pointers to skills, such as the pool's selection. Setting the same id
// again must therefore keep the object, and a new id has to move the selection to the replacement.
TEST_F(HeroSkillTest, TheSameIdKeepsItsObjectAnotherReplacesIt) {
    ObjectHero* hero = MakeHero(1, testenv::kFixtureHero);
    ObjectSkill* first = hero->GetSkill(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTableId(), testenv::kFixtureSkillStrike);
    EXPECT_TRUE(hero->IsSkillMasterSchool()) << "skill 102 is of level 4";
    Pool().selectSkill = first;

    hero->SetSkill(0, testenv::kFixtureSkillStrike);
    EXPECT_EQ(hero->GetSkill(0), first);
    EXPECT_EQ(Pool().selectSkill, first);
    EXPECT_EQ(Objects().FindInstance(OBJECT_TYPE_SKILL, X_GUID(first->GetSkillIndex())), first);

    hero->SetSkill(0, testenv::kFixtureSkillOther);
    ObjectSkill* second = hero->GetSkill(0);
    ASSERT_NE(second, first);
    EXPECT_EQ(Pool().selectSkill, second) << "the selection follows";
    // The replaced skill is no longer found by its index, but the object itself is not yet
    // destroyed, so a pointer taken earlier can still be read.
    EXPECT_EQ(Objects().FindInstance(OBJECT_TYPE_SKILL, X_GUID(first->GetSkillIndex())), nullptr);
    EXPECT_EQ(first->GetName(), "Strike") << "the old one stays readable";
    EXPECT_EQ(second->GetOwner(), hero);

    hero->SetSkill(1, testenv::kFixtureSkillMissing);
    EXPECT_EQ(hero->GetSkill(1), nullptr) << "no row: the slot empties";
    // A slot outside 0 and 1 or a negative id is ignored. That differs from an id without a table
    // row, which empties the slot as seen above.
    hero->SetSkill(2, testenv::kFixtureSkillOther);
    hero->SetSkill(-1, testenv::kFixtureSkillOther);
    hero->SetSkill(0, -1);
    EXPECT_EQ(hero->GetSkill(0), second);
}

}  // namespace
