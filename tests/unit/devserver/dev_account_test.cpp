// The development account's campaign progress: challenges counted per day, stars and stages that are
// never taken back, chests given once, action points within their maximum, rewards and levels.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "DevAccount.h"

namespace {

using devserver::DevAccount;

TEST(DevAccountTest, ChallengesCountPerDayAndProgressIsNeverTakenBack) {
    DevAccount account;
    account.CountChallenges(1001, 5, 2);
    account.CountChallenges(1001, 5, 1);
    EXPECT_EQ(account.ChallengesOn(1001, 5), 3);
    // The next day starts at 0, without yesterday's count.
    EXPECT_EQ(account.ChallengesOn(1001, 6), 0);
    account.CountChallenges(1001, 6, 1);
    EXPECT_EQ(account.ChallengesOn(1001, 6), 1);
    EXPECT_EQ(account.ChallengesOn(1001, 5), 0);  // the old day is gone
    EXPECT_EQ(account.ChallengesOn(1002, 6), 0);

    account.PassStage(1001, 3);
    account.PassStage(1001, 1);  // a worse win keeps the stars won
    account.OpenStage(1001);     // and opening does not lock a passed stage
    EXPECT_EQ(account.Stage(1001).status, 2);
    EXPECT_EQ(account.Stage(1001).stars, 3);
    EXPECT_EQ(account.Stage(1002).status, 0);

    EXPECT_TRUE(account.TakeChest(1));
    EXPECT_FALSE(account.TakeChest(1));
    EXPECT_TRUE(account.ChestTaken(1));
    EXPECT_FALSE(account.ChestTaken(2));

    account.SpendActionPoints(DevAccount::kDefaultActionPointMax + 5);
    EXPECT_EQ(account.ActionPoints(), 0);
}

TEST(DevAccountTest, ActionPointsStayWithinTheMaximum) {
    DevAccount account;
    account.SetActionPointMax(60);
    EXPECT_EQ(account.ActionPoints(), 60);
    account.SpendActionPoints(6);
    EXPECT_EQ(account.ActionPoints(), 54);
    account.SpendActionPoints(-10);  // nothing gives points back
    EXPECT_EQ(account.ActionPoints(), 54);
    account.SetActionPointMax(-1);
    EXPECT_EQ(account.ActionPoints(), 0);
}

// Rewards fill the purse; experience raises the level only where it reaches the level's need.
TEST(DevAccountTest, RewardsRaiseTheLevelOnlyWhenExperienceReachesItsNeed) {
    // Level 1 needs 60, level 2 needs 100, level 3 is the last.
    const auto need = [](int level) { return level == 1 ? 60 : level == 2 ? 100 : 0; };
    struct Case {
        const char* what;
        std::vector<int> exps;  // fight by fight
        bool lastLevelled;
        int level, exp;
    };
    const Case cases[] = {
        {"below the need", {30}, false, 1, 30},
        {"two fights cross it", {30, 35}, true, 2, 5},
        {"exactly the need", {60}, true, 2, 0},
        {"one reward across two levels", {170}, true, 3, 10},
        {"the last level keeps its experience", {160, 500}, false, 3, 500},
        {"a negative reward is no reward", {-40}, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DevAccount account;
        bool levelled = false;
        for (int exp : c.exps) levelled = account.Gain(300, exp, need);
        EXPECT_EQ(levelled, c.lastLevelled);
        EXPECT_EQ(account.Level(), c.level);
        EXPECT_EQ(account.Exp(), c.exp);
        EXPECT_EQ(account.Gold(), 300 * static_cast<int>(c.exps.size()));
    }
    DevAccount rich;
    rich.Gain(INT32_MAX, 0, need);
    rich.Gain(5, 0, need);
    EXPECT_EQ(rich.Gold(), INT32_MAX);  // saturates instead of wrapping
}

// The level travels only when asked for: the client reads any later one as a level-up.
TEST(DevAccountTest, TheRecordCarriesTheLevelOnlyWhenAskedFor) {
    DevAccount account;
    account.MakeRole("Tester", 0);
    account.Gain(300, 20, [](int) { return 0; });
    const auto plain = account.ProgressRecord(false);
    EXPECT_FALSE(plain->m_mask.isSetBit(1));
    EXPECT_TRUE(plain->m_mask.isSetBit(6));
    EXPECT_EQ(plain->m_gold, 300);
    EXPECT_EQ(plain->m_exp, 20);
    const auto levelled = account.ProgressRecord(true);
    EXPECT_TRUE(levelled->m_mask.isSetBit(1));
    EXPECT_EQ(levelled->m_level, 1);
}

}  // namespace
