// The development account's campaign progress: challenges counted per day, stars and stages that are
// never taken back, chests given once.
#include <gtest/gtest.h>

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

    account.SpendActionPoints(DevAccount::kActionPoints + 5);
    EXPECT_EQ(account.ActionPoints(), 0);
}

}  // namespace
