// Player record: the level-up flag, guarded setters and countdowns, line-ups, maxima and the head icon.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "DataPool.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SettingData.h"

namespace {

class PlayerDataTest : public testenv::ModelTest {
protected:
    PlayerData& Record() { return *Self().GetPlayerData(); }
};

TEST_F(PlayerDataTest, EveryLevelAfterTheFirstRaisesLevelUpWhateverOtherRecordsDo) {
    PlayerData& record = Record();
    record.SetLevel(5);
    EXPECT_FALSE(record.GetLevelUp()) << "the first level after start";
    EXPECT_EQ(record.GetLevel(), 5);

    // Another player's record, made in between, runs its own Initial.
    auto* other = static_cast<ObjectPlayer*>(Objects().CreateObject(OBJECT_TYPE_PLAYER, X_GUID(0x77)));
    other->GetPlayerData()->SetLevel(30);
    EXPECT_FALSE(other->GetPlayerData()->GetLevelUp());

    record.SetLevel(5);
    EXPECT_TRUE(record.GetLevelUp()) << "raised even with the level unchanged";
    record.SetLevelUp(false);
    record.SetLevel(-1);
    EXPECT_TRUE(record.GetLevelUp()) << "raised before the negative level is refused";
    EXPECT_EQ(record.GetLevel(), 5);
}

TEST_F(PlayerDataTest, SettersAndCountdowns) {
    PlayerData& record = Record();
    record.SetActionPointBuyTimes(2);
    record.SetActionPointBuyTimes(-1);
    EXPECT_EQ(record.GetActionPointBuyTimes(), 2000) << "a negative value is ignored";
    record.SetRecruitRefreshLefttime(-5);
    EXPECT_EQ(record.GetRecruitRefreshLefttime(), 0);
    record.SetRecruitRefreshLefttime_s(3000000);
    EXPECT_EQ(record.GetRecruitRefreshLefttime_s(), INT_MAX) << "3,000,000 s is clamped, not overflowed";
    record.SetActionPoint(-3);
    EXPECT_EQ(record.GetActionPoint(), 0);

    record.setName(std::string(40, 'n').c_str());
    EXPECT_EQ(record.getName(), std::string(31, 'n'));
    record.setFriendName("Ally");
    EXPECT_EQ(record.getFriendName(), "Ally");

    // Every countdown with 20 ms left reads 0 after a 30 ms tick.
    PlayerData& fresh = Record();
    fresh.SetActionPointBuyTimes(0);
    fresh.SetRecruitRefreshLefttime(0);
    fresh.SetRecruitRefreshLefttime_s(0);
    fresh.Tick(3580);  // the 3,600 ms start values of the rock and status countdowns leave 20 ms
    EXPECT_EQ(fresh.GetRockLeftTime(), 20);
    EXPECT_EQ(fresh.GetStatusCountdown(), 20);
    fresh.settimeNum(20);
    fresh.setRunetimes(20);
    fresh.Tick(30);
    EXPECT_EQ(fresh.GetRockLeftTime(), 0);
    EXPECT_EQ(fresh.GetStatusCountdown(), 0);
    EXPECT_EQ(fresh.gettimeNum(), 0u);
    EXPECT_EQ(fresh.getRunetimes(), 0u);
    fresh.SetActionPointBuyTimes(1);
    fresh.Tick(999);
    EXPECT_EQ(fresh.GetActionPointBuyTimes(), 1);
    fresh.Tick(30);
    EXPECT_EQ(fresh.GetActionPointBuyTimes(), 0);
}

TEST_F(PlayerDataTest, LineUpsSkipEmptyGuidsAndCountTheRest) {
    PlayerData& record = Record();
    const X_GUID guids[6] = {X_GUID(0), X_GUID(0x10), X_GUID(), X_GUID(0x11), X_GUID(0x10), X_GUID(0)};
    record.SetFightHero(guids, EN_HUMAN_MATRIX_SECOND);
    EXPECT_EQ(record.GetMatrixHeroNum(EN_HUMAN_MATRIX_SECOND), 3);
    const std::vector<ObjectHero*>& lineup = record.GetFightHero(EN_HUMAN_MATRIX_SECOND);
    EXPECT_EQ(lineup[0], nullptr);
    EXPECT_EQ(lineup[2], nullptr);
    ASSERT_NE(lineup[1], nullptr);
    EXPECT_EQ(lineup[1], lineup[4]) << "found, not made twice";
    EXPECT_EQ(Objects().FindInstance(OBJECT_TYPE_HERO, X_GUID(0x11)), lineup[3]);
    EXPECT_EQ(&record.GetFightHero(7), &record.GetFightHero(EN_HUMAN_MATRIX_BATTLE))
        << "other values: line-up 0";
    record.SetFightHero(guids, 3);
    EXPECT_EQ(record.GetMatrixHeroNum(3), 0);
    EXPECT_EQ(record.getFightHeroWithIdx(1, EN_HUMAN_MATRIX_SECOND), nullptr) << "data not ready";
    lineup[1]->SetDataReady(true);
    EXPECT_EQ(record.getFightHeroWithIdx(1, EN_HUMAN_MATRIX_SECOND), lineup[1]);
    EXPECT_EQ(record.getFightHeroWithIdx(6, EN_HUMAN_MATRIX_SECOND), nullptr);

    record.SetFriendTroops(guids);
    EXPECT_EQ(record.GetFriendTroops(3), lineup[3]);
    EXPECT_EQ(record.GetFriendTroops(6), nullptr);
    record.Release();
    EXPECT_EQ(record.GetFriendTroops(3), nullptr) << "emptied to no slots";
}

class PlayerVipRowTest : public testenv::ModelTest {
protected:
    void AddRows(testenv::ModelTables& tables) override {
        tables.Row(testenv::kVipTable, {{0, "1"}, {10, "120"}, {11, "40"}});
        tables.Row(testenv::kHumanLevelTable, {{0, "1"}, {1, "500"}});
        tables.Row(testenv::kHumanLevelTable, {{0, "2"}, {1, "0"}});
    }
};

TEST_F(PlayerDataTest, WithoutAVipRowTheMaximaAre16And100) {
    EXPECT_EQ(Record().GetActionPointMax(), 16);
    EXPECT_EQ(Record().GetAdventureMaxTimes(), 100);
    EXPECT_EQ(Record().GetMaxExpWithLevel(-1), 1) << "no HumanLevel table";
}

TEST_F(PlayerVipRowTest, TheVipRowGivesTheMaxima) {
    PlayerData& record = *Self().GetPlayerData();
    EXPECT_EQ(record.GetActionPointMax(), 40);
    EXPECT_EQ(record.GetAdventureMaxTimes(), 120);
    EXPECT_EQ(record.GetMaxExpWithLevel(-1), 500);
    EXPECT_EQ(record.GetMaxExpWithLevel(2), 1) << "at least 1";
    EXPECT_EQ(record.GetMaxExpWithLevel(3), 1) << "no row";
}

TEST_F(PlayerDataTest, HeadIconFallsBackToTheSettingThenToTheHeroTableId) {
    PlayerData& record = Record();
    EXPECT_TRUE(record.getHeadIconTable().IsNull()) << "no head icon, no hero table id";
    record.SetHeroTableId(testenv::kFixtureDowerA);
    EXPECT_EQ(record.getHeadIconTable().GetInt(0, -1), testenv::kFixtureDowerA);
    SettingData::SetStr(SettingData::HEAD_ID, std::to_string(testenv::kFixtureHero));
    EXPECT_EQ(record.getHeadIconTable().GetInt(0, -1), testenv::kFixtureHero) << "read from \"head_ID\"";

    record.setHeadIconId(testenv::kFixtureDowerB);
    EXPECT_EQ(SettingData::GetStr(SettingData::HEAD_ID), std::to_string(testenv::kFixtureDowerB));
    EXPECT_EQ(record.getHeadIconTable().GetInt(0, -1), testenv::kFixtureDowerB);
    record.setHeadIconId(-4);
    EXPECT_EQ(record.getHeadIconId(), testenv::kFixtureDowerB);
    record.setHeadIconId(4242);  // no such hero row
    EXPECT_EQ(record.getHeadIconTable().GetInt(0, -1), testenv::kFixtureDowerA);
}

TEST_F(PlayerDataTest, HandBooks) {
    PlayerData& record = Record();
    EXPECT_EQ(record.getEquipHandBook(), std::vector<int>(50, 10011015));
    const int ids[] = {3, 4};
    record.setHeroHandBook(ids, 2);
    record.setGoodsHandBook(nullptr, 2);
    record.setEquipHandBook(ids, -1);
    EXPECT_EQ(record.getHeroHandBook(), (std::vector<int>{3, 4}));
    EXPECT_EQ(record.getGoodsHandBook().size(), 50u);
    EXPECT_EQ(record.getEquipHandBook().size(), 50u);
    record.setHeroHandBook(ids, 0);
    EXPECT_TRUE(record.getHeroHandBook().empty());
}

}  // namespace
