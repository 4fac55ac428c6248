// Game helpers: rule-table lookups with their defaults, shortened numbers, quality pictures.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "DataBaseSystem.h"
#include "GameHelper.h"
#include "TestEnv.h"
#include "TestTables.h"

namespace {

// "FightMonster.tab" with its boss flag in cell 30.
std::string FightMonsterTable() {
    // The text has a line of titles, a line of types and then the rows, all tab-separated. The id
    // takes cell 0, so column cN lands in cell N and c30 is the flag.
    std::string titles = "id", types = "INT";
    for (int c = 1; c <= 30; ++c) {
        titles += "\tc" + std::to_string(c);
        types += "\tINT";
    }
    std::string text = titles + "\n" + types + "\n";
    // The flag 2 on row 102 tells a lookup that returns the stored number from one that turns it
    // into yes or no.
    for (const auto& [id, boss] : {std::pair{100, 1}, std::pair{101, 0}, std::pair{102, 2}}) {
        text += std::to_string(id);
        // Filler cells hold their own index, so reading the neighbour of the flag would return 29
        // and fail the test.
        for (int c = 1; c < 30; ++c) text += "\t" + std::to_string(c);
        text += "\t" + std::to_string(boss) + "\n";
    }
    return text;
}

class GameHelperTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        m_tables.Register(21, "id\ttext\tpresent\nINT\tSTRING\tINT\n1100\t\xE4\xB8\x87\t1\n1101\t\xE4\xBA\xBF\t1\n");
        // Key 2 has no row while key 7 stores a 0, so the default of -1 can be told from a stored
        // zero.
        m_tables.Register(33, "key\tnote\tvalue\nINT\tSTRING\tINT\n1\tfresh hero gold\t500\n6\tskip delay\t3\n"
                              "7\tskip level\t0\n");
        // Cell k of the only row holds 10 + k, so a wrong cell shows in the value.
        m_tables.Register(53, "id\ta\tb\tc\td\te\tf\tg\th\ti\nINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\n"
                              "10\t11\t12\t13\t14\t15\t16\t17\t18\t19\n");
        m_tables.Register(1, "id\tname\tquality\nINT\tSTRING\tINT\n50070\tBrann\t4\n");
        m_tables.Register(37, "id\tcost\nINT\tINT\n3\t1200\n");
        m_tables.Register(15, FightMonsterTable());
    }
    testenv::TestTables m_tables;
};

TEST_F(GameHelperTest, ConfigValuesAndTheMissingKey) {
    EXPECT_EQ(GameHelper::getConfigValue(CONFIG_FRESH_HERO_MONEY), 500);
    EXPECT_EQ(GameHelper::getConfigValue(CONFIG_BATTLE_SKIP_DELAY), 3);
    EXPECT_EQ(GameHelper::getConfigValue(CONFIG_BATTLE_SKIP_LEVEL), 0) << "a stored 0 is a value";
    EXPECT_EQ(GameHelper::getConfigValue(static_cast<enum_config>(2)), -1);
    // From here the lookup has no database to ask and must fall back to the same -1 that a missing
    // key gives.
    DataBaseSystem::ReleaseSingleton();
    EXPECT_EQ(GameHelper::getConfigValue(CONFIG_FRESH_HERO_MONEY), -1) << "no tables at all";
}

TEST_F(GameHelperTest, StarUpCellsZeroToEightOnly) {
    struct Case {
        int id;
        int k;
        int value;
    };
    // Cell 9 does exist and holds 19, so the 0 expected for it comes from the index limit and not
    // from missing data.
    const Case cases[] = {{10, 0, 10}, {10, 2, 12}, {10, 8, 18}, {10, 9, 0}, {10, -1, 0}, {11, 2, 0}};
    for (const Case& c : cases) EXPECT_EQ(GameHelper::getVectorInt(c.id, c.k), c.value) << c.id << "/" << c.k;
}

TEST_F(GameHelperTest, RowsAndBossFlags) {
    const DBRecord hero = GameHelper::getHeroAttrTable(50070);
    ASSERT_FALSE(hero.IsNull());
    EXPECT_STREQ(hero.GetText(1, ""), "Brann");
    EXPECT_EQ(hero.GetInt(2, 0), 4);
    EXPECT_TRUE(GameHelper::getHeroAttrTable(1).IsNull());
    EXPECT_EQ(GameHelper::getHeroColorCostTable(3).GetInt(1, 0), 1200);
    EXPECT_TRUE(GameHelper::getHeroColorCostTable(4).IsNull());

    EXPECT_EQ(GameHelper::GetFightMonsterIsBossById(100), 1);
    EXPECT_EQ(GameHelper::GetFightMonsterIsBossById(101), 0);
    EXPECT_EQ(GameHelper::GetFightMonsterIsBossById(102), 2);
    EXPECT_EQ(GameHelper::GetFightMonsterIsBossById(103), -1);
}

TEST_F(GameHelperTest, ABossTableWithoutTheFlagColumnHasNoBosses) {
    // Drops what the database holds before table 15 gets its two-column text, so the lookups below
    // see the new text.
    DataBaseSystem::GetSingleton()->Release();
    m_tables.Register(15, "id\tname\nINT\tSTRING\n100\tslime\n");
    // The two defaults differ: a row without cell 30 counts as 0, while an id without a row gives
    // -1.
    EXPECT_EQ(GameHelper::GetFightMonsterIsBossById(100), 0);
    EXPECT_EQ(GameHelper::GetFightMonsterIsBossById(5), -1);
}

TEST_F(GameHelperTest, NumbersShortenAtAMillionAndAHundredMillion) {
    struct Case {
        unsigned n;
        std::string text;
    };
    // Numbers below 1000000 are printed in full. From there they are divided by 10000 and from
    // 100000000 by 100000000, both rounded down: 99999999 gives 9999 and UINT_MAX, 4294967295,
    // gives 42.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {999999, "999999"},
        {1000000, "100\xE4\xB8\x87"},
        {99999999, "9999\xE4\xB8\x87"},
        {100000000, "1\xE4\xBA\xBF"},
        {UINT_MAX, "42\xE4\xBA\xBF"},
    };
    // Old text in the output shows that each call replaces the string instead of appending to it.
    std::string out = "stale";
    for (const Case& c : cases) {
        GameHelper::getNumber(out, c.n);
        EXPECT_EQ(out, c.text) << c.n;
    }
    // The unit text is copied: the result outlives a table reload.
    GameHelper::getNumber(out, 1000000);
    DataBaseSystem::ReleaseSingleton();
    EXPECT_EQ(out, "100\xE4\xB8\x87");
    GameHelper::getNumber(out, 1000000);
    EXPECT_EQ(out, "100") << "no unit text without tables";
}

TEST(GameHelperPictures, QualityBadgesAndFrames) {
    struct Case {
        int quality;
        const char* badge;
        const char* frame;
    };
    // Frames run from quality 1 to 8 as quality - 1, with 0 outside that range. Badges stop
    // earlier: 5 to 7 share S, and 8 falls back to D although it still has its own frame, 7.
    const Case cases[] = {
        {-1, "HR_hero_ABCDS_D1.png", "ZV_Public_HeroIcon_0.png"},
        {0, "HR_hero_ABCDS_D1.png", "ZV_Public_HeroIcon_0.png"},
        {1, "HR_hero_ABCDS_D1.png", "ZV_Public_HeroIcon_0.png"},
        {2, "HR_hero_ABCDS_C1.png", "ZV_Public_HeroIcon_1.png"},
        {3, "HR_hero_ABCDS_B1.png", "ZV_Public_HeroIcon_2.png"},
        {4, "HR_hero_ABCDS_A1.png", "ZV_Public_HeroIcon_3.png"},
        {5, "HR_hero_ABCDS_S1.png", "ZV_Public_HeroIcon_4.png"},
        {6, "HR_hero_ABCDS_S1.png", "ZV_Public_HeroIcon_5.png"},
        {7, "HR_hero_ABCDS_S1.png", "ZV_Public_HeroIcon_6.png"},
        {8, "HR_hero_ABCDS_D1.png", "ZV_Public_HeroIcon_7.png"},
        {9, "HR_hero_ABCDS_D1.png", "ZV_Public_HeroIcon_0.png"},
    };
    for (const Case& c : cases) {
        std::string badge, frame;
        GameHelper::GetQualityString(c.quality, badge);
        GameHelper::getItemFrameColor(c.quality, frame);
        EXPECT_EQ(badge, c.badge) << c.quality;
        EXPECT_EQ(frame, c.frame) << c.quality;
    }
}

}  // namespace
