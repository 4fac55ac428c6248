// The table registry: fixed indices and their files, empty tables for bad files, reloading.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DataBaseSystem.h"
#include "Game.h"
#include "TestEnv.h"
#include "TestTables.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

// The index every caller names, with its file, in load order.
// clang-format off
const std::vector<std::pair<int, std::string>> kIndexFiles = {
    {32, "SelectServer.tab"}, {2, "HeroBattle.tab"}, {21, "Lang.tab"}, {22, "LangUI.tab"},
    {26, "ChargeNew.tab"}, {27, "ChargePrize.tab"}, {1, "HeroAttr.tab"}, {3, "AttributeData.tab"},
    {4, "CommonItem.tab"}, {5, "Equip.tab"}, {6, "AttributeData.tab"}, {7, "EquipRefine.tab"},
    {8, "Impact.tab"}, {9, "Monster.tab"}, {10, "Skill.tab"}, {11, "HeroExp.tab"},
    {12, "HumanLevel.tab"}, {13, "UIMutexTable.tab"}, {14, "Shopnew.tab"}, {15, "FightMonster.tab"},
    {16, "DropBox.tab"}, {17, "CopyScene.tab"}, {18, "CopyScenePos.tab"}, {19, "CopySceneGroup.tab"},
    {20, "SacrificeAward.tab"}, {23, "GiftPack.tab"}, {24, "Filter.tab"}, {25, "HuoDong.tab"},
    {28, "Achieve.tab"}, {29, "Guide.tab"}, {30, "Dialog.tab"}, {31, "Mission.tab"},
    {68, "Rune.tab"}, {69, "RuneExp.tab"}, {33, "config.tab"}, {34, "AchieveGroup.tab"},
    {35, "Accelerate.tab"}, {36, "Placard.tab"}, {37, "HeroColorToCost.tab"}, {40, "VIP.tab"},
    {41, "Announcement.tab"}, {38, "HeroReborn.tab"}, {42, "HeroDower.tab"}, {43, "HeroTalent.tab"},
    {44, "NewSystem.tab"}, {45, "Equipbuquan.tab"}, {46, "TowerMonsterGroup.tab"},
    {47, "TowerMonsterBossGroup.tab"}, {48, "TowerRankRew.tab"}, {49, "TowerDifLevelThree.tab"},
    {50, "TowerDifLevelTwo.tab"}, {51, "TowerDifLevelOne.tab"}, {53, "HeroStarUp.tab"},
    {54, "HeroStarUpCost.tab"}, {55, "Equipsuit.tab"}, {56, "AdventureItemDec.tab"}, {57, "Compound.tab"},
    {58, "Shopnew.tab"}, {59, "landOpenTable.tab"}, {60, "ArenaPrize.tab"}, {61, "CopyGroup.tab"},
    {62, "Meiridenglu.tab"}, {63, "Qiandao.tab"}, {64, "WorldBoss.tab"}, {65, "WorldBossPrize.tab"},
    {66, "TowerMonsterGroup.tab"}, {67, "TowerMonsterBossGroup.tab"}, {70, "Faction.tab"},
    {71, "FactionLevel.tab"}, {72, "FactionShopItemA.tab"}, {73, "FactionShopItemB.tab"},
    {74, "FactionTasks.tab"}, {75, "FactionTitle.tab"}, {76, "MasterDesire.tab"}, {77, "Rule.tab"},
    {78, "MagicBook.tab"}, {79, "MagicHero.tab"}, {80, "HeroAwake.tab"}, {81, "RegionPowerMall.tab"},
    {82, "SpecialPowerMall.tab"}, {83, "PowerRank.tab"}, {84, "RegionPowerBonuses.tab"}, {85, "RandName.tab"},
};
// clang-format on

std::string NamingTable(const std::string& file) {
    // Builds a table whose single record, key 1, carries the name of its own file. After loading,
    // the text under an index tells which file that index was filled from.
    return "id\tfile\nINT\tSTRING\n1\t" + file + "\n";
}

// Shared base of the registry tests. A test puts packed table files in place through m_tables or
// registers tables from memory, has the registry load, and then looks tables up by index.
class TableRegistryTest : public testenv::CleanTest {
protected:
    // Asks for the singleton at each call and keeps no pointer, since Game::Release ends the
    // registry in the last test. It must not be called while there is no singleton, because the
    // result is dereferenced.
    DataBaseSystem& Registry() { return *DataBaseSystem::GetSingleton(); }
    testenv::TestTables m_tables;
};

TEST_F(TableRegistryTest, EveryIndexLoadsItsOwnFileInListOrder) {
    std::set<std::string> files;
    for (const auto& entry : kIndexFiles) files.insert(entry.second);
    ASSERT_EQ(kIndexFiles.size(), 83u);
    // Four files serve two indices each: AttributeData.tab (3 and 6), Shopnew.tab (14 and 58),
    // TowerMonsterGroup.tab (46 and 66) and TowerMonsterBossGroup.tab (47 and 67). So 83 - 4 = 79.
    ASSERT_EQ(files.size(), 79u);
    for (const std::string& file : files) m_tables.WriteTable(file, NamingTable(file));

    // Has to be in place before LoadAll, because the order of loading is taken from the lines
    // written during it.
    sys::ConsoleCapture console;
    m_tables.LoadAll();

    EXPECT_EQ(Registry().GetDataBaseCount(), 83);
    for (const auto& [index, file] : kIndexFiles) {
        SCOPED_TRACE(index);
        DataBase* table = Registry().GetDataBase(index);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetDBFileID(), index);
        EXPECT_STREQ(table->GetRecordByIndexKey(1).GetText(1, ""), file.c_str());
    }
    std::vector<std::string> order;
    const std::string prefix = "DataBase::CreateDBFromFile = ";
    // Keeps the lines that begin with the prefix, and the rest of such a line is the file name. A
    // file under two indices is expected twice, as it is read once for each.
    for (const std::string& line : console.Lines()) {
        if (line.rfind(prefix, 0) == 0) order.push_back(line.substr(prefix.size()));
    }
    std::vector<std::string> expected;
    for (const auto& entry : kIndexFiles) expected.push_back(entry.second);
    EXPECT_EQ(order, expected);
}

TEST_F(TableRegistryTest, UnlistedIndicesGiveNullAndListedOnesAlwaysHaveATable) {
    // No file at all, a wrongly packed one and one without a type line: all still registered.
    m_tables.WriteRaw("Lang.tab", "plain text, never packed, long enough");
    m_tables.WriteTable("LangUI.tab", "titles only\n");
    m_tables.WriteFixture("config.tab");
    sys::ConsoleCapture console;
    m_tables.LoadAll();
    // Comes from Lang.tab, whose plain text does not unpack. The load carries on after it, and
    // index 21 still gets an empty table.
    EXPECT_TRUE(console.Contains("passward error!"));

    std::set<int> listed;
    for (const auto& entry : kIndexFiles) listed.insert(entry.first);
    // Runs past both ends of the listed range 1 to 85, so lookups with negative and too large
    // numbers are covered as well.
    for (int index = -2; index <= 90; ++index) {
        SCOPED_TRACE(index);
        DataBase* table = Registry().GetDataBase(index);
        if (!listed.count(index)) {
            EXPECT_EQ(table, nullptr);
            continue;
        }
        ASSERT_NE(table, nullptr);
        // Index 33 is config.tab, the only file here with usable records. The other listed indices
        // have a table with no records, so callers get a table that finds nothing and not a null
        // pointer.
        EXPECT_EQ(table->GetRecordsNum(), index == 33 ? 3 : 0);
        EXPECT_TRUE(table->GetRecordByLineNum(0).IsNull() == (index != 33));
    }
    // 39 and 52 are the gaps inside the list, 0 and 86 the numbers just outside it.
    for (int index : {39, 52, 0, 86}) EXPECT_EQ(Registry().GetDataBase(index), nullptr) << index;
    EXPECT_EQ(Registry().GetDataBase(33)->GetRecordByIndexKey(1).GetInt(2, -1), 500);

    // Release drops the tables but not the registry itself, so lookups give null and a later
    // Initial can fill it again.
    Registry().Release();
    EXPECT_EQ(Registry().GetDataBaseCount(), 0);
    for (const auto& entry : kIndexFiles) EXPECT_EQ(Registry().GetDataBase(entry.first), nullptr);
    Registry().Initial();
    EXPECT_EQ(Registry().GetDataBaseCount(), 83);
}

TEST_F(TableRegistryTest, OneFileUnderTwoIndicesGivesTwoEqualTables) {
    m_tables.WriteFixture("Shopnew.tab");
    m_tables.LoadAll();
    DataBase* a = Registry().GetDataBase(14);
    DataBase* b = Registry().GetDataBase(58);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    ASSERT_EQ(a->GetRecordsNum(), 3);
    // Equal counts are asserted before the loop, since its line numbers come from the first table
    // and would give null pointers in a shorter second one.
    ASSERT_EQ(a->GetRecordsNum(), b->GetRecordsNum());
    const int size = a->GetDBFile().GetRecordSize();
    for (int line = 0; line < a->GetRecordsNum(); ++line) {
        const void* ra = a->GetFieldsByLineNum(line);
        const void* rb = b->GetFieldsByLineNum(line);
        EXPECT_NE(ra, rb) << "each index owns its records";
        // Raw bytes can match across two tables because a text cell holds a position in the
        // table's own string pool, not an address. The pools are compared after the loop, so equal
        // positions also mean equal texts.
        EXPECT_EQ(std::memcmp(ra, rb, static_cast<std::size_t>(size)), 0) << line;
    }
    EXPECT_EQ(a->GetDBFile().GetStringPool(), b->GetDBFile().GetStringPool());
}

// Counts its destruction, to show who deletes a table.
class CountedDataBase : public DataBase {
public:
    // Holds a reference to the caller's counter, so the counter must live longer than the table,
    // including one that the registry owns by then.
    CountedDataBase(int index, int& deleted) : DataBase(index), m_deleted(deleted) {}
    ~CountedDataBase() override { ++m_deleted; }

private:
    int& m_deleted;
};

TEST_F(TableRegistryTest, TheFirstTableOfAnIndexWinsAndARefusedOneIsDeleted) {
    int deleted = 0;
    auto first = std::make_unique<CountedDataBase>(33, deleted);
    // The plain pointer is taken before the move, which leaves first empty. It stays valid for as
    // long as the registry keeps the table.
    DataBase* kept = first.get();
    EXPECT_TRUE(Registry().AddDataBase(33, std::move(first)));
    EXPECT_FALSE(Registry().AddDataBase(33, std::make_unique<CountedDataBase>(33, deleted)));
    EXPECT_EQ(deleted, 1) << "the refused table is gone at once";
    EXPECT_EQ(Registry().GetDataBase(33), kept);
    // A null table is refused too and does not occupy the index, as the lookup after it shows.
    EXPECT_FALSE(Registry().AddDataBase(34, nullptr));
    EXPECT_EQ(Registry().GetDataBase(34), nullptr);

    // A table registered from memory outlives a full load.
    DataBase* lang = m_tables.Register(21, "id\ttext\tok\nINT\tSTRING\tINT\n5\tHello\t1\n");
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(m_tables.Register(21, "id\nINT\n1\n"), nullptr);
    // The load meets indices 21 and 33 already taken and leaves both tables as they are. A counter
    // still at 1 confirms that the table at 33 was not replaced.
    m_tables.LoadAll();
    EXPECT_EQ(Registry().GetDataBase(21), lang);
    EXPECT_STREQ(lang->GetRecordByIndexKey(5).GetText(1, ""), "Hello");
    EXPECT_EQ(Registry().GetDataBase(33), kept);
    EXPECT_EQ(deleted, 1);
    // Releases inside the test, while the counter still exists. A counted table deleted after the
    // test body would write to a variable that is gone.
    Registry().Release();
    EXPECT_EQ(deleted, 2);
}

TEST_F(TableRegistryTest, ReInitialWithNewResReadsTheNewFileFromTheSearchPaths) {
    // The scene set-up puts the download folder before the package, as after an update.
    testenv::TempDir storage;
    // Set before Initial, because both the package folder and the download folder of this test lie
    // under this path.
    Game::sm_sdardPath = storage.Path();
    storage.Write("phone/config/config.tab",
                  testenv::TestTables::Pack("k\tn\tv\nINT\tSTRING\tINT\n1\tgold\t500\n"));
    storage.Write("phone/config/Rule.tab",
                  testenv::TestTables::Pack("k\tt\nINT\tSTRING\n1\tpackaged rule\n"));

    Game* game = Game::GetSingleton();
    game->Initial();
    ASSERT_EQ(Registry().GetDataBase(33)->GetRecordByIndexKey(1).GetInt(2, -1), 500);
    // Meiridenglu.tab is in neither folder yet, so index 62 starts with an empty table. It gets a
    // record only after the second load.
    ASSERT_EQ(Registry().GetDataBase(62)->GetRecordsNum(), 0);

    // New resources unpacked into the download folder; the file utilities still remember the old paths.
    storage.Write("download0/config.tab",
                  testenv::TestTables::Pack("k\tn\tv\nINT\tSTRING\tINT\n1\tgold\t900\n2\tgems\t7\n"));
    storage.Write("download0/Meiridenglu.tab", testenv::TestTables::Pack("day\tids\nINT\tSTRING\n1\t1|2\n"));
    game->ReInitialWithNewRes();

    // A plain second load would still show 500, since the registry keeps the first table of an
    // index. Reading 900 takes both a dropped old table and a fresh search that finds the download
    // folder's file.
    EXPECT_EQ(Registry().GetDataBase(33)->GetRecordByIndexKey(1).GetInt(2, -1), 900);
    // Key 2 is only in the new file, so this shows that the whole table was read anew.
    EXPECT_EQ(Registry().GetDataBase(33)->GetRecordByIndexKey(2).GetInt(2, -1), 7);
    EXPECT_STREQ(Registry().GetDataBase(62)->GetRecordByIndexKey(1).GetText(1, ""), "1|2");
    EXPECT_STREQ(Registry().GetDataBase(77)->GetRecordByIndexKey(1).GetText(1, ""), "packaged rule")
        << "files not replaced still come from the package";
    EXPECT_EQ(Registry().GetDataBaseCount(), 83);
    game->Release();
    // Asked through HasSingleton because Registry() would dereference a registry that Release has
    // just ended.
    EXPECT_FALSE(DataBaseSystem::HasSingleton());
}

}  // namespace
