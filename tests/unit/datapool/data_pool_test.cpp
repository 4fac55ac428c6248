// Model hub: store lifetimes through the root object, selections across the background, result lists,
// the countdown and art-name conversions, and the model's table builder.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "FightReprotData.h"
#include "Game.h"
#include "GetGoods.h"
#include "ItemEquip.h"
#include "ModelTables.h"
#include "ModelValues.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSkill.h"
#include "TestEnv.h"

namespace {

// Drives the model hub through two routes: through Game, whose Initial, EnterBackground,
// EnterForeground and Release build and drop the stores, or straight through DataPool's own
// Initial and Release. Each test changes the pool, then reads its public fields and getters to see
// what survived the step. Game's Release destroys the pool itself, while DataPool's Release leaves
// the pool object alive with most store getters returning null. Objects made by the pool's
// ObjectManager have to be created again after a release.
class DataPoolTest : public testenv::CleanTest {};

// Every store the pool makes, as null or not.
std::vector<std::string> MissingStores(const DataPool& pool) {
    // Names are gathered instead of asserted one at a time, so a failed comparison prints every
    // null store at once. The order of the checks matters: the release test compares the result,
    // element by element, with a list written in the same order.
    std::vector<std::string> missing;
    // The const void* parameter lets one lambda take pointers to unrelated store types.
    auto check = [&missing](const void* store, const char* name) {
        if (!store) missing.emplace_back(name);
    };
    check(pool.getFightWipeOutData(), "FightWipeOutData");
    check(pool.getObjectManager(), "ObjectManager");
    check(pool.getLoginData(), "LoginData");
    check(pool.getSelfBagData(), "SelfBagData");
    check(pool.getShopData(), "ShopData");
    check(pool.getHeartBeatData(), "HeartBeatData");
    check(pool.getBattleData(), "BattleData");
    check(pool.getChatData(), "ChatData");
    check(pool.getMailData(), "MailData");
    check(pool.getSportsData(), "SportsData");
    check(pool.getSnatchData(), "SnatchData");
    check(pool.getWalkMapData(), "WalkMapData");
    check(pool.getHuoDongData(), "HuoDongData");
    check(pool.getAchievementData(), "AchievementData");
    check(pool.getGuideData(), "GuideData");
    check(pool.getDialogData(), "DialogData");
    check(pool.getQuestData(), "QuestData");
    check(pool.getCopySceneManager(), "CopySceneManager");
    check(pool.getNoticeData(), "NoticeData");
    check(pool.getRanklistdata(), "Ranklistdata");
    check(pool.getLoginDayData(), "LoginDayData");
    check(pool.getLuckyData(), "LuckyData");
    check(pool.getNewActivityData(), "NewActivityData");
    check(pool.getAdventureData(), "AdventureData");
    check(pool.getNewGoodsData(), "NewGoodsData");
    check(pool.getGoodFriendData(), "GoodFriendData");
    check(pool.getRecruitData(), "RecruitData");
    check(pool.getGoodsReturnData(), "GoodsReturnData");
    check(pool.getOtherHeroData(), "OtherHeroData");
    check(pool.getStairRetEnterData(), "StairRetEnterData");
    check(pool.getStairPrizeData(), "StairPrizeData");
    check(pool.getStairAskRandPrizeData(), "StairAskRandPrizeData");
    check(pool.getStairBuyResultData(), "StairBuyResultData");
    check(pool.getStairChartsNewData(), "StairChartsNewData");
    check(pool.getStairRandItemData(), "StairRandItemData");
    check(pool.getHandBookData(), "HandBookData");
    check(pool.getWorldBossData(), "WorldBossData");
    check(pool.getMessageTipData(), "MessageTipData");
    check(pool.getMagnificentMatchData(), "MagnificentMatchData");
    check(pool.getRuneData(), "RuneData");
    check(pool.getBothFightNameData(), "BothFightNameData");
    check(pool.getFactionPoolData(), "FactionPoolData");
    check(pool.getMasterClientData(), "MasterClientData");
    check(pool.getMagicBookData(), "MagicBookData");
    check(pool.getServerListData(), "ServerListData");
    check(pool.GetPlacardData(), "PlacardData");
    return missing;
}

TEST_F(DataPoolTest, ThreeGameCyclesBuildEveryStoreAndReleaseThemAll) {
    // The second and third rounds start after the pool and the Game were both destroyed, so state
    // left over from an earlier round would show up as a missing store or a wrong flag.
    for (int cycle = 0; cycle < 3; ++cycle) {
        Game* game = Game::GetSingleton();
        game->Initial();
        DataPool* pool = DataPool::GetSingletonPtr();
        // ASSERT leaves the test here on a null pool, since the lines below dereference it.
        ASSERT_NE(pool, nullptr);
        EXPECT_TRUE(pool->isInit);
        EXPECT_EQ(MissingStores(*pool), std::vector<std::string>{}) << "cycle " << cycle;
        // This tick runs with all stores present; the one after EnterBackground runs the same path
        // with the stores gone.
        game->Tick(22);

        // Background drops the stores; a tick then touches none of them.
        game->EnterBackground();
        // The pool object outlives the background, so the pointer taken above stays usable; only
        // the stores behind it are dropped, and their getters return null until the foreground
        // rebuilds them.
        EXPECT_FALSE(pool->isInit);
        EXPECT_EQ(pool->getObjectManager(), nullptr);
        EXPECT_EQ(pool->getHeartBeatData(), nullptr);
        EXPECT_EQ(pool->getNewActivityData(), nullptr);
        EXPECT_NE(pool->getServerListData(), nullptr) << "the server list survives every release";
        game->Tick(22);
        game->EnterForeground();
        EXPECT_EQ(MissingStores(*pool), std::vector<std::string>{}) << "cycle " << cycle;

        game->Release();
        // From here on the local pool pointer dangles, which is why each round fetches it anew.
        EXPECT_FALSE(DataPool::HasSingleton());
        // The Game object is released on its own, after its Release, so the next round's
        // GetSingleton starts from a new one.
        Game::ReleaseSingleton();
    }
}

TEST_F(DataPoolTest, ReleaseKeepsTheServerListAndAnInitialOnALivePoolStartsClean) {
    // No Game takes part here: the test calls the pool's Initial, Tick and Release itself.
    DataPool* pool = DataPool::GetSingleton();
    pool->Initial();
    // Kept only to compare addresses later: an equal pointer shows that the list was carried over
    // and not built again.
    ServerListData* list = pool->getServerListData();
    // Any value that differs from the field's reset value would do; it shows which fields outlast
    // Release and Initial.
    pool->battleSource = 9;
    pool->Release();
    // A tick on a released pool has to cope with every store below being null.
    pool->Tick(10);
    // Of the 46 stores checked, 44 are expected to be null. A store added to MissingStores has to
    // be added here as well, at the same position, unless it is meant to survive Release.
    EXPECT_EQ(MissingStores(*pool), (std::vector<std::string>{"FightWipeOutData",
                                                              "ObjectManager",
                                                              "LoginData",
                                                              "SelfBagData",
                                                              "ShopData",
                                                              "HeartBeatData",
                                                              "BattleData",
                                                              "ChatData",
                                                              "MailData",
                                                              "SportsData",
                                                              "SnatchData",
                                                              "WalkMapData",
                                                              "HuoDongData",
                                                              "AchievementData",
                                                              "GuideData",
                                                              "DialogData",
                                                              "QuestData",
                                                              "CopySceneManager",
                                                              "NoticeData",
                                                              "Ranklistdata",
                                                              "LoginDayData",
                                                              "LuckyData",
                                                              "NewActivityData",
                                                              "AdventureData",
                                                              "NewGoodsData",
                                                              "GoodFriendData",
                                                              "RecruitData",
                                                              "GoodsReturnData",
                                                              "OtherHeroData",
                                                              "StairRetEnterData",
                                                              "StairPrizeData",
                                                              "StairAskRandPrizeData",
                                                              "StairBuyResultData",
                                                              "StairChartsNewData",
                                                              "StairRandItemData",
                                                              "HandBookData",
                                                              "WorldBossData",
                                                              "MessageTipData",
                                                              "MagnificentMatchData",
                                                              "RuneData",
                                                              "BothFightNameData",
                                                              "FactionPoolData",
                                                              "MasterClientData",
                                                              "MagicBookData"}))
        << "only the server list and the notice board read before the game stay";
    pool->Initial();
    EXPECT_EQ(pool->getServerListData(), list);
    pool->Initial();  // twice in a row: the first model is released, not leaked
    EXPECT_TRUE(pool->isInit);
    EXPECT_EQ(pool->battleSource, 9) << "Initial resets the selections it names only";
    // enterState is one of the fields Initial resets, here to -1, whereas battleSource has kept
    // its 9 through one Release and two Initial calls.
    EXPECT_EQ(pool->enterState, -1);
}

// The selections are plain pointers to objects made by the ObjectManager. That store is dropped in
// the background, so a selection left in place would point to an object that is gone.
TEST_F(DataPoolTest, ObjectSelectionsAreNulledAcrossTheBackground) {
    Game* game = Game::GetSingleton();
    game->Initial();
    DataPool* pool = DataPool::GetSingletonPtr();
    // This reference is good only until EnterBackground, which drops the manager.
    ObjectManager& objects = *pool->getObjectManager();
    // A static_cast checks nothing at run time, so the target class has to match the type constant
    // passed in the same call.
    auto* hero = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, X_GUID(3)));
    // One hero serves several fields, because each field has to be nulled on its own whatever
    // object it points to.
    pool->lookHero = hero;
    pool->selectHero = hero;
    pool->pickHero = hero;
    pool->selectItem = objects.CreateItem(10010001, X_GUID(4));
    pool->selectEquip = static_cast<ItemEquip*>(objects.CreateItem(10010002, X_GUID(5)));
    pool->composeHero = hero;
    pool->composeEquip = pool->selectEquip;
    pool->selectSkill = static_cast<ObjectSkill*>(objects.CreateObject(OBJECT_TYPE_SKILL, X_GUID()));
    pool->visitFactory = static_cast<ObjectPlayer*>(objects.CreateObject(OBJECT_TYPE_PLAYER, X_GUID(6)));
    // With false the hero is appended to the list; true empties the list first.
    pool->SetSelectHeroList(hero, false);

    game->EnterBackground();
    // The checks compare pointers and never follow them, so they can run while the objects are
    // gone. They run twice, with the label telling the two passes apart in a failure.
    auto expectCleared = [pool](const char* when) {
        EXPECT_EQ(pool->lookHero, nullptr) << when;
        EXPECT_EQ(pool->selectHero, nullptr) << when;
        EXPECT_EQ(pool->pickHero, nullptr) << when;
        EXPECT_EQ(pool->selectItem, nullptr) << when;
        EXPECT_EQ(pool->selectEquip, nullptr) << when;
        EXPECT_EQ(pool->composeHero, nullptr) << when;
        EXPECT_EQ(pool->composeEquip, nullptr) << when;
        EXPECT_EQ(pool->selectSkill, nullptr) << when;
        EXPECT_EQ(pool->visitFactory, nullptr) << when;
        EXPECT_TRUE(pool->selectHeroList.empty()) << when;
    };
    expectCleared("after EnterBackground");
    // Raw storage with the size and alignment of an ObjectHero gives a non-null address without a
    // live object behind it.
    alignas(ObjectHero) static unsigned char released[sizeof(ObjectHero)];
    // Without this assignment the second pass would prove nothing, as the background had already
    // nulled the field. It shows that Initial clears selections too, not just Release.
    pool->lookHero =
        reinterpret_cast<ObjectHero*>(released);  // set while released (never read): Initial clears it
    game->EnterForeground();
    expectCleared("after EnterForeground");
}

TEST_F(DataPoolTest, ResultListsAndGainedGoods) {
    DataPool* pool = DataPool::GetSingleton();
    pool->Initial();

    // The pool takes ownership through the unique_ptr, so a later call replaces the list held
    // before.
    pool->setGetGoods(std::make_unique<GetGoods>());
    EXPECT_NE(pool->getGetGoods(), nullptr);
    pool->setGetGoods(nullptr);
    EXPECT_EQ(pool->getGetGoods(), nullptr) << "a null list leaves no current one";

    // The flag tells whether earlier reports are dropped first. Three calls with false, one of
    // them null, leave two reports.
    pool->setFightReprotData(std::make_unique<FightReprotData>(), false);
    pool->setFightReprotData(nullptr, false);
    pool->setFightReprotData(std::make_unique<FightReprotData>(), false);
    EXPECT_EQ(pool->getFightReprotData().size(), 2u) << "a null report is not appended";
    // With true the two earlier reports go before the new one is added, which leaves one.
    pool->setFightReprotData(std::make_unique<FightReprotData>(), true);
    EXPECT_EQ(pool->getFightReprotData().size(), 1u);
    pool->clearFightReportData();
    EXPECT_TRUE(pool->getFightReprotData().empty());

    pool->setDuiJueData(std::make_unique<FightReprotData>(), false);
    // A null report with true still empties the list: the one report held goes and none takes its
    // place.
    pool->setDuiJueData(nullptr, true);
    EXPECT_TRUE(pool->getDuiJueData().empty());
    // Both holders are filled again so that Release has something to free.
    pool->setDuiJueData(std::make_unique<FightReprotData>(), false);
    pool->setGetGoods(std::make_unique<GetGoods>());
    pool->Release();  // the reports and the gained goods go with it (LeakSanitizer)
    EXPECT_TRUE(pool->getDuiJueData().empty());
    EXPECT_EQ(pool->getGetGoods(), nullptr);

    pool->Initial();
    // The hero is created after the second Initial because Release dropped the earlier manager
    // with its objects.
    const auto* hero =
        static_cast<const ObjectHero*>(pool->getObjectManager()->CreateObject(OBJECT_TYPE_HERO, X_GUID(8)));
    pool->SetSelectHeroList(hero, false);
    pool->SetSelectHeroList(nullptr, false);
    // The same hero may be listed twice: two calls with it and one with null give a size of 2.
    pool->SetSelectHeroList(hero, false);
    EXPECT_EQ(pool->selectHeroList.size(), 2u);
    pool->SetSelectHeroList(nullptr, true);
    EXPECT_TRUE(pool->selectHeroList.empty());
}

TEST(ModelValues, SecondsToCountdownMs) {
    // 2147483647, the value that longer countdowns are capped at.
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    // The range has to be checked before multiplying by 1000. In 32 bits, -2147484 s would wrap
    // round to the positive 2147483296 instead of giving 0, and the int64 extremes would overflow
    // even a 64-bit product. At the upper edge, 2147483 s gives 2147483000, which fits, while
    // 2147484 s would give 2147484000, which is 353 too many.
    const struct {
        std::int64_t seconds;
        int ms;
    } cases[] = {
        {0, 0},
        {1, 1000},
        {2147483, 2147483000},  // the last whole second that fits
        {2147484, kMax},        // one more overflows int32 when multiplied in 32 bits
        {-1, 0},
        {-2147484, 0},
        {25 * 24 * 3600, kMax},  // a difference past 24.8 days
        {std::numeric_limits<std::int64_t>::max(), kMax},
        {std::numeric_limits<std::int64_t>::min(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SecondsToCountdownMs(c.seconds), c.ms) << c.seconds << " s";
}

TEST(ModelValues, ArtFileName) {
    // The last three characters of the art name are replaced by the extension, and the dot comes
    // from the art name itself: "x.jpg" keeps "x." and gains "png". "abc" loses all it has, while
    // names under three characters are only prefixed and get no extension.
    const struct {
        const char* art;
        const char* file;
    } cases[] = {
        {"x.jpg", "zhp_x.png"}, {"hero12.jpg", "zhp_hero12.png"}, {"abc", "zhp_png"}, {"ab", "zhp_ab"},
        {"", "zhp_"},
    };
    // The quotes keep the empty art name visible in a failure message.
    for (const auto& c : cases) EXPECT_EQ(ArtFileName("zhp_", c.art, "png"), c.file) << '"' << c.art << '"';
}

// Groups the table builder's test, which registers its tables with the DataBaseSystem singleton
// and reads them back from there.
class ModelTablesTest : public testenv::CleanTest {};

TEST_F(ModelTablesTest, WideCellsReadBackAtTheirCellNumbersAndLeaveLaterCellsInPlace) {
    // Cut to 32 bits this would read back as 705032704, so a narrowed cell cannot pass unnoticed.
    constexpr std::int64_t kBig = 5000000000;  // needs all 64 bits
    testenv::ModelTables tables;
    // A wide column takes two cell numbers: 12 also covers 13, and 15 also covers 16. Cells 14 and
    // 17 are filled because they come right after a wide column and would be the first to shift if
    // the width were counted wrongly.
    tables.Row(testenv::kHeroAttrTable, {{0, "7"},
                                         {2, "Archer"},
                                         {11, "30"},
                                         {12, std::to_string(kBig)},
                                         {14, "41"},
                                         {15, "-3"},
                                         {17, "52"},
                                         {50, "hero7.jpg"}});
    // The wide columns here start at 6 and 9, so cells 8 and 11 are the ones that follow them.
    tables.Row(testenv::kEquipTable, {{0, "10010001"},
                                      {1, "Sword"},
                                      {5, "2"},
                                      {6, std::to_string(kBig)},
                                      {8, "66"},
                                      {9, "1200"},
                                      {11, "7"},
                                      {37, "3"}});
    tables.RegisterAll();
    const DataBase* heroes = DataBaseSystem::GetSingleton()->GetDataBase(testenv::kHeroAttrTable);
    ASSERT_NE(heroes, nullptr);
    // The key is the value given for cell 0, not the row's position.
    const DBRecord hero = heroes->GetRecordByIndexKey(7);
    ASSERT_TRUE(hero);
    // Cells run from 0 to 50, and the second halves of the wide columns count too.
    EXPECT_EQ(hero.GetCellCount(), 51);
    EXPECT_STREQ(hero.GetText(2, "?"), "Archer");
    // The fallback passed to each getter differs from the expected value, so a failed read cannot
    // look like a correct one.
    EXPECT_EQ(hero.GetInt(11, -1), 30);
    EXPECT_EQ(hero.GetInt64(12, -1), kBig);
    EXPECT_EQ(hero.GetInt(14, -1), 41);
    EXPECT_EQ(hero.GetInt64(15, 0), -3);
    EXPECT_EQ(hero.GetInt(17, -1), 52);
    EXPECT_STREQ(hero.GetText(50, "?"), "hero7.jpg") << "the text cell after both wide columns";
    // The 0 comes from the cell, since a failed read would give -1.
    EXPECT_EQ(hero.GetInt(20, -1), 0) << "cells not given are 0";

    const DBRecord equip =
        DataBaseSystem::GetSingleton()->GetDataBase(testenv::kEquipTable)->GetRecordByIndexKey(10010001);
    ASSERT_TRUE(equip);
    EXPECT_STREQ(equip.GetText(1, "?"), "Sword");
    EXPECT_STREQ(equip.GetText(3, "?"), "") << "text cells not given are empty";
    EXPECT_EQ(equip.GetInt(5, -1), 2);
    EXPECT_EQ(equip.GetInt64(6, -1), kBig);
    EXPECT_EQ(equip.GetInt(8, -1), 66);
    // A small value still needs GetInt64 here, because the width belongs to the column and not to
    // the number.
    EXPECT_EQ(equip.GetInt64(9, -1), 1200);
    EXPECT_EQ(equip.GetInt(11, -1), 7);
    EXPECT_EQ(equip.GetInt(37, -1), 3);

    // Cell 13 is the second half of the wide column that starts at 12.
    EXPECT_THROW(tables.Row(testenv::kHeroAttrTable, {{13, "1"}}), std::invalid_argument)
        << "the second cell of a wide column is not a column";
}

}  // namespace
