// Tables load on worker threads with the result and the console of a one-thread load: the same
// tables under the same indices, the same records and pools, the same console lines in list order.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DataBaseSystem.h"
#include "TestEnv.h"
#include "TestTables.h"
#include "system/Console.h"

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

class TableLoadThreadsTest : public testenv::CleanTest {
protected:
    testenv::TestTables m_tables;
};

std::string Bytes(const DataBase& table) {
    std::string bytes;
    for (int line = 0; line < table.GetRecordsNum(); ++line) {
        const DBRecord record = table.GetRecordByLineNum(line);
        bytes.append(static_cast<const char*>(record.Raw()),
                     static_cast<std::size_t>(table.GetDBFile().GetRecordSize()));
    }
    const std::vector<char>& pool = table.GetDBFile().GetStringPool();
    return bytes + "|pool|" + std::string(pool.begin(), pool.end());
}

TEST_F(TableLoadThreadsTest, AThreadedLoadGivesTheTablesAndConsoleLinesOfALoadInListOrder) {
    ASSERT_GE(DataBaseSystem::LoadThreads(), 1u);
    // Files of every outcome: good ones of different sizes, missing, unpacked, no type line,
    // a repeated key, an overlong line.
    for (std::size_t i = 0; i < kIndexFiles.size(); ++i) {
        const std::string& file = kIndexFiles[i].second;
        switch (i % 6) {
            case 0: {
                std::string text = "id\tname\tvalue\nINT\tSTRING\tFLOAT\n";
                for (int r = 0; r < 200 * static_cast<int>(i + 1); ++r)
                    text += std::to_string(r) + "\t" + file + std::to_string(r % 7) + "\t" +
                            std::to_string(r) + ".25\n";
                m_tables.WriteTable(file, text);
                break;
            }
            case 1:
                break;  // missing
            case 2:
                m_tables.WriteRaw(file, "plain text, never packed, long enough");
                break;
            case 3:
                m_tables.WriteTable(file, "titles only\n");
                break;
            case 4:
                m_tables.WriteTable(file, "t\nINT\tSTRING\n1\ta\n2\tb\n1\tc\n");
                break;
            case 5:
                m_tables.WriteTable(file, "t\nINT\tSTRING\n1\t" + std::string(11000, 'x') + "\n2\ty\n");
                break;
        }
    }
    sys::ConsoleCapture threaded;
    m_tables.LoadAll();
    const std::vector<std::string> threadedLines = threaded.Lines();

    // The same files loaded one after the other on this thread.
    sys::ConsoleCapture single;
    std::vector<std::unique_ptr<DataBase>> reference;
    for (const auto& [index, file] : kIndexFiles) {
        reference.push_back(std::make_unique<DataBase>(index));
        reference.back()->CreateDBFromFile(file.c_str());
    }
    EXPECT_EQ(threadedLines, single.Lines());
    EXPECT_GT(threadedLines.size(), kIndexFiles.size());

    DataBaseSystem& registry = *DataBaseSystem::GetSingleton();
    EXPECT_EQ(registry.GetDataBaseCount(), 83);
    for (std::size_t i = 0; i < kIndexFiles.size(); ++i) {
        const int index = kIndexFiles[i].first;
        const DataBase* loaded = registry.GetDataBase(index);
        ASSERT_NE(loaded, nullptr);
        // An index listed twice keeps its first table; the reference of that first one is compared.
        std::size_t first = i;
        for (std::size_t j = 0; j < i; ++j) {
            if (kIndexFiles[j].first == index) first = j;
        }
        const DataBase& expected = *reference[first];
        SCOPED_TRACE(kIndexFiles[first].second);
        EXPECT_EQ(loaded->GetDBFileID(), expected.GetDBFileID());
        EXPECT_EQ(loaded->GetRecordsNum(), expected.GetRecordsNum());
        EXPECT_EQ(loaded->GetFieldsNum(), expected.GetFieldsNum());
        EXPECT_EQ(Bytes(*loaded), Bytes(expected));
    }
}

// A good table under every listed file, of sizes that differ from file to file: `rows` rows and
// more, texts marked by `mark`.
void WriteAll(const testenv::TestTables& tables, int rows, const std::string& mark) {
    for (std::size_t i = 0; i < kIndexFiles.size(); ++i) {
        const std::string& file = kIndexFiles[i].second;
        std::string text = "id\tname\tvalue\tbig\nINT\tSTRING\tINT\tLLONG\n";
        for (int r = 0; r < rows * static_cast<int>(i % 5 + 1); ++r) {
            text += std::to_string(r) + "\t" + mark + file + std::to_string(r % 3) + "\t" +
                    std::to_string(r * 7) + "\t" + std::to_string(9000000000LL + r) + "\n";
        }
        tables.WriteTable(file, text);
    }
}

// Every index of the registry holds what a one-thread load of its file gives.
void ExpectLoadedAsOneThread(const DataBaseSystem& registry) {
    ASSERT_EQ(registry.GetDataBaseCount(), 83);
    for (const auto& [index, file] : kIndexFiles) {
        DataBase expected(index);
        expected.CreateDBFromFile(file.c_str());
        const DataBase* loaded = registry.GetDataBase(index);
        ASSERT_NE(loaded, nullptr);
        SCOPED_TRACE(file);
        EXPECT_EQ(loaded->GetRecordsNum(), expected.GetRecordsNum());
        EXPECT_EQ(Bytes(*loaded), Bytes(expected));
    }
}

TEST_F(TableLoadThreadsTest, ALoadAfterNewSmallerFilesHoldsNothingOfTheLoadBefore) {
    // Read and parse buffers are reused from file to file and load to load; the second load's
    // smaller files must read as themselves.
    WriteAll(m_tables, 400, "old");
    DataBaseSystem registry;
    registry.Initial();
    ExpectLoadedAsOneThread(registry);
    registry.Release();

    WriteAll(m_tables, 30, "new");
    registry.Initial();
    ExpectLoadedAsOneThread(registry);
    const DataBase* lang = registry.GetDataBase(21);
    ASSERT_NE(lang, nullptr);
    ASSERT_EQ(lang->GetRecordsNum(), 90);
    EXPECT_STREQ(lang->GetRecordByLineNum(0).GetText(1, ""), "newLang.tab0");
}

TEST_F(TableLoadThreadsTest, TwoRegistriesLoadingAtOnceEachGetEveryTable) {
    WriteAll(m_tables, 100, "");
    DataBaseSystem first, second;
    std::thread other([&] { second.Initial(); });
    first.Initial();
    other.join();
    ExpectLoadedAsOneThread(first);
    ExpectLoadedAsOneThread(second);
}

}  // namespace
