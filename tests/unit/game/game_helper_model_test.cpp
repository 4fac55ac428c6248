// Game helpers that ask the model: experience and battle slots, skill level-up chances, the bag and
// the player's heroes and line-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "GameHelper.h"
#include "ItemCommon.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "ObjectSkill.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "SelfBagData.h"

namespace {

using testenv::ModelTables;

// Goods with a skill rate (cell 12) and a double group (cell 13); a goods id without a row.
constexpr int kRateTen = 12010002;   // rate 10, double group 2
constexpr int kRateFive = 12010003;  // rate 5, double group 7
constexpr int kNoRowGoods = 12019999;

class GameHelperModelTest : public testenv::ModelTest {
protected:
    // Adds the rows these tests need to the fixture's tables. A row is a list of pairs of cell
    // number and text.
    void AddRows(ModelTables& tables) override {
        tables.Define(testenv::kHumanLevelTable, {"HumanLevel.tab", 5, {}, {}, {}});
        // The row for player level 10, with 5 in cell 4, is what getCurrentBattleMaxNum is
        // expected to return for that level. Level 11 deliberately has no row.
        tables.Row(testenv::kHumanLevelTable, {{0, "10"}, {4, "5"}});
        tables.Row(testenv::kCommonItemTable,
                   {{0, std::to_string(kRateTen)}, {1, "Tome"}, {12, "10"}, {13, "2"}});
        tables.Row(testenv::kCommonItemTable,
                   {{0, std::to_string(kRateFive)}, {1, "Page"}, {12, "5"}, {13, "7"}});
        // Divisors (cell 31) of the next level's row: 202 gives 50, 251 gives 30, 402 is negative; the
        // fixture's row 102 has none (0) and 261 does not exist.
        tables.Row(testenv::kSkillTable, {{0, "202"}, {31, "50"}});
        tables.Row(testenv::kSkillTable, {{0, "251"}, {31, "30"}});
        tables.Row(testenv::kSkillTable, {{0, "402"}, {31, "-5"}});
        // The text of the tip for a full bag. The goods' name replaces %s, giving "No room for
        // more Potion".
        tables.Row(testenv::kLangTable, {{0, "1250"}, {1, "No room for more %s"}, {2, "1"}});
    }

    void SetUp() override {
        ModelTest::SetUp();
        // Event ids have no definition before Initial and a push without one is ignored, so the
        // tips checked below would never appear.
        EventSystem::GetSingleton()->Initial();
    }

    // An item of the manager, put into a bag slot with a count.
    Item* Stock(int tableId, EM_ITEM_CONTAINER_TYPE container, unsigned slot, int count) {
        SelfBagData& bag = *Pool().getSelfBagData();
        // Grows the container only when the slot lies outside it, so a bag that is already larger
        // is not cut down. Slot 4 in an empty container gives a size of 5.
        if (bag.GetBagSize(container) <= slot) bag.SetBagSize(container, slot + 1);
        // The counter is raised first, so the guids run 0x1001, 0x1002 and so on, and no two items
        // of a test share one.
        Item* item = Objects().CreateItem(tableId, X_GUID(0x1000 + ++m_items));
        item->SetCount(count);
        bag.AddItemToBag(slot, container, item, false);
        return item;
    }

    ObjectHero* ReadyHero(std::uint64_t guid) {
        ObjectHero* hero = MakeHero(guid, testenv::kFixtureHero);
        hero->SetDataReady(true);
        return hero;
    }

    // Fills the six places of line-up 0. Places beyond the given list stay reset, and entries
    // after the sixth are ignored. No hero here has guid 0, so a 0 in the list leaves that place
    // without a hero.
    void SetLineup(const std::vector<std::uint64_t>& guids) {
        X_GUID places[6];
        for (X_GUID& place : places) place.Reset();
        for (std::size_t i = 0; i < guids.size() && i < 6; ++i) places[i] = X_GUID(guids[i]);
        Self().GetPlayerData()->SetFightHero(places, 0);
    }

    int m_items = 0;
};

TEST_F(GameHelperModelTest, ExperienceAndBattleSlotsWithTheirDefaults) {
    ObjectHero* hero = MakeHero(1, testenv::kFixtureHero);
    struct Case {
        int level;
        int quality;
        int expected;
    };
    // At level 1 the quality selects the value, 100, 200 or 300 for 1, 2 and 3. The level comes
    // from the argument, not from the hero, and level 9 has nothing to give.
    for (const Case& c : {Case{1, 2, 200}, Case{1, 3, 300}, Case{1, 1, 100}, Case{9, 2, 0}}) {
        hero->SetQuality(c.quality);
        EXPECT_EQ(GameHelper::GetHeroExpByLevel(c.level, hero), c.expected) << c.level << " " << c.quality;
    }
    EXPECT_EQ(GameHelper::GetHeroExpByLevel(1, nullptr), 0);

    // These two checks have to run before the first call to Self() in this test, because that call
    // brings the player into being.
    EXPECT_EQ(GameHelper::getCurrentBattleMaxNum(), 0) << "no player yet";
    EXPECT_FALSE(GameHelper::havePlayerData());
    Self().GetPlayerData()->SetLevel(10);
    EXPECT_TRUE(GameHelper::havePlayerData());
    EXPECT_EQ(GameHelper::getCurrentBattleMaxNum(), 5);
    Self().GetPlayerData()->SetLevel(11);
    EXPECT_EQ(GameHelper::getCurrentBattleMaxNum(), 0) << "no row for the level";
}

TEST_F(GameHelperModelTest, SkillLevelRateCountsTheDoubleGroupTwiceAndNeverDividesByZero) {
    ItemCommon tome(X_GUID(1)), page(X_GUID(2));
    tome.SetTableId(kRateTen);
    page.SetTableId(kRateFive);
    // The null entry in the middle has to be skipped without ending the sum, since the page behind
    // it still counts.
    const std::vector<ItemCommon*> both{&tome, nullptr, &page};
    struct Case {
        int skillId;
        int expected;
        const char* why;
    };
    // Each rate is added once, or twice if the goods' double group fits the skill; the sum is
    // multiplied by 100 and divided by the divisor in the row of skill id + 1. The 2xx skills
    // double the tome of group 2 and 701 doubles the page of group 7. Skills 101 and 401 double
    // neither, so 10 + 5 = 15 stays as it is with the fallback divisor of 100.
    for (const Case& c : {Case{201, 50, "tome of group 2 twice: (20 + 5) x 100 / 50"},
                          Case{250, 83, "25 x 100 / 30, truncated"}, Case{260, 25, "no row 261: divisor 100"},
                          Case{101, 15, "row 102 has a divisor of 0: like a missing row"},
                          Case{401, 15, "a negative divisor: like a missing row"},
                          Case{701, 20, "page of group 7 twice: 10 + 2 x 5"}}) {
        ObjectSkill skill(X_GUID(3));
        skill.SetTableId(c.skillId);
        EXPECT_EQ(GameHelper::getSkillLevelRate(&skill, both), c.expected) << c.why;
    }
    ObjectSkill skill(X_GUID(3));
    skill.SetTableId(201);
    EXPECT_EQ(GameHelper::getSkillLevelRate(nullptr, both), 0);
    EXPECT_EQ(GameHelper::getSkillLevelRate(&skill, {}), 0);
}

TEST_F(GameHelperModelTest, FindsGoodsOnlyInTheGoodsContainer) {
    // Called only for its effect: the player has to exist before the bag is searched.
    Self();
    Item* decoy = Stock(testenv::kFixturePotion, EM_ITEM_CONTAINER_EQUIP, 0, 3);
    EXPECT_EQ(GameHelper::findItemCommonWithTableID(testenv::kFixturePotion), nullptr);
    Item* goods = Stock(testenv::kFixturePotion, EM_ITEM_CONTAINER_GOODS, 2, 1);
    // A second stack in a later slot shows that the lowest slot wins: the item in slot 2 is the
    // one returned.
    Stock(testenv::kFixturePotion, EM_ITEM_CONTAINER_GOODS, 4, 1);
    EXPECT_EQ(GameHelper::findItemCommonWithTableID(testenv::kFixturePotion), goods);
    EXPECT_NE(goods, decoy);
    // These goods have a table row but are not in the bag, so the row alone is not enough.
    EXPECT_EQ(GameHelper::findItemCommonWithTableID(kRateTen), nullptr);
}

TEST_F(GameHelperModelTest, BagCapacityOfOneGoodsAcrossTheContainers) {
    struct Case {
        int tableId;
        int extra;  // added to 200 in goods and 54 in the equipment container
        int expected;
    };
    // The limit is 254 over both containers together: 200 + 54 still passes with 0, and one more
    // returns 1 and pushes the tip. Goods without a table row return 0 even at 255.
    for (const Case& c : {Case{testenv::kFixturePotion, 0, 0}, Case{testenv::kFixturePotion, 1, 1},
                          Case{kNoRowGoods, 1, 0}}) {
        Pool().getSelfBagData()->ClearBag(EM_ITEM_CONTAINER_GOODS, false);
        Pool().getSelfBagData()->ClearBag(EM_ITEM_CONTAINER_EQUIP, false);
        // Starts each case with an event queue that holds no tip from the case before, as the
        // check for a missing tip needs.
        EventSystem::GetSingleton()->Initial();
        Self();
        Stock(c.tableId, EM_ITEM_CONTAINER_GOODS, 0, 200);
        Stock(c.tableId, EM_ITEM_CONTAINER_EQUIP, 1, 54 + c.extra);
        EXPECT_EQ(GameHelper::ItemCapiom(c.tableId), c.expected) << c.tableId << " +" << c.extra;
        // Created after the call under test, since it reads the events that are already queued.
        testenv::PushedEvents events;
        if (c.expected == 1) {
            EXPECT_EQ(events.ArgsOf(GAME_EVENT_TIP_UPDATA),
                      (std::vector<std::string>{"No room for more Potion"}));
        } else {
            EXPECT_FALSE(events.Has(GAME_EVENT_TIP_UPDATA));
        }
    }
}

TEST_F(GameHelperModelTest, BagCapacityWithoutThePlayerIsNoCheck) {
    // Self() is deliberately not called. With a player, 999 would be far over the limit and return
    // 1 with a tip.
    Stock(testenv::kFixturePotion, EM_ITEM_CONTAINER_GOODS, 0, 999);
    EXPECT_EQ(GameHelper::ItemCapiom(testenv::kFixturePotion), 0);
    EXPECT_FALSE(testenv::PushedEvents().Has(GAME_EVENT_TIP_UPDATA));
}

TEST_F(GameHelperModelTest, MasterSchoolHeroesInContainerOrder) {
    ObjectHero* first = MakeHero(1, testenv::kFixtureHero);          // skill 102 of level 4
    ObjectHero* plain = MakeHero(2, testenv::kFixtureHeroBadSkill);  // no usable skill
    ObjectHero* second = MakeHero(3, testenv::kFixtureHero);
    ObjectSelf& self = Self();
    self.SetHeroVectorSize(5, EM_HERO_CONTAINER_NORMAL);
    // Slots 0, 1 and 3 are filled and slots 2 and 4 stay empty, so the walk has to step over gaps.
    // Guids run against the slot order, which tells container order apart from guid order.
    self.Add_Hero(0, EM_HERO_CONTAINER_NORMAL, second, 0);
    self.Add_Hero(1, EM_HERO_CONTAINER_NORMAL, plain, 0);
    self.Add_Hero(3, EM_HERO_CONTAINER_NORMAL, first, 0);
    // Starts with a hero that does not belong in the result, so the check below also shows that
    // earlier contents are dropped.
    std::vector<ObjectHero*> out{plain};
    // The result is 1 although two heroes are found, so it is not a count.
    EXPECT_EQ(GameHelper::getMasterSchoolHero(out), 1);
    EXPECT_EQ(out, (std::vector<ObjectHero*>{second, first}));
}

TEST_F(GameHelperModelTest, AskTeamPutsLineupHeroesAtTheirPlacesAndEnds) {
    ObjectHero* h[5];
    for (int i = 0; i < 5; ++i) h[i] = ReadyHero(0xA0 + i);
    ObjectHero* outsider = ReadyHero(0xEE);
    struct Case {
        std::vector<std::uint64_t> lineup;
        std::vector<const ObjectHero*> list;
        const char* why;
    };
    // In the second case h[1] has to end at place 1 and h[3] at place 3, while the outsider and
    // the nulls take whatever is left. In the last one the list is already full, so the spare
    // copies must move without pushing anything out.
    const std::vector<Case> cases{
        {{0xA0, 0xA1, 0xA2}, {h[2], h[0], h[1]}, "a plain reordering"},
        {{0, 0xA1, 0, 0xA3}, {h[3], nullptr, outsider, h[1]}, "null places and a hero outside the line-up"},
        {{0xA0}, {h[0], h[0], h[1]}, "the same hero twice in the list"},
        {{0xA1, 0xA1, 0xA0}, {h[0], h[1]}, "the same hero twice in the line-up"},
        {{0xA0, 0xA1}, {h[1], h[0], h[1], h[0], h[1], h[0]}, "twice each, list full"},
    };
    for (const Case& c : cases) {
        SetLineup(c.lineup);
        std::vector<const ObjectHero*> list = c.list;
        GameHelper::sortAskTeam(list);
        // The list is padded to six places. Asserted, because the loop below indexes it by line-up
        // place.
        ASSERT_EQ(list.size(), 6u) << c.why;
        // A hero that stands in the line-up sits at one of its line-up places.
        const std::vector<ObjectHero*>& lineup = Self().GetPlayerData()->GetFightHero(0);
        for (const ObjectHero* hero : c.list) {
            // Nulls and heroes outside the line-up have no place of their own; the comparison
            // further down covers them.
            if (!hero || std::find(lineup.begin(), lineup.end(), hero) == lineup.end()) continue;
            bool atItsPlace = false;
            for (std::size_t place = 0; place < lineup.size(); ++place)
                atItsPlace = atItsPlace || (lineup[place] == hero && list[place] == hero);
            EXPECT_TRUE(atItsPlace) << c.why << ", hero " << hero->GetGUID().Value();
        }
        // Nothing was lost or made up: the list holds the same heroes as before.
        std::vector<const ObjectHero*> before = c.list, after = list;
        // Padded with nulls to the same six places and then sorted, so the two lists compare as
        // collections with repeats, whatever the order.
        before.resize(6, nullptr);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(before, after) << c.why;
    }
}

TEST_F(GameHelperModelTest, AskTeamLeavesAnEmptyListOrOneWithoutAPlayerAlone) {
    ObjectHero* hero = ReadyHero(7);
    std::vector<const ObjectHero*> one{hero};
    // Runs before SetLineup, which reaches the player's data through Self(). The list keeps its
    // size of 1 instead of being padded to six.
    GameHelper::sortAskTeam(one);
    EXPECT_EQ(one.size(), 1u) << "without the player's data nothing happens";
    std::vector<const ObjectHero*> empty;
    SetLineup({7});
    GameHelper::sortAskTeam(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
