// Achievements: rows and groups from the tables, done counts, the state-then-id order, dropped ids,
// Reset, and the table-backed getters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchievementData.h"
#include "ModelTables.h"
#include "Service/AchieveData.h"
#include "TestEnv.h"

namespace {

// Fills an achievement table and a group table in memory, starts an AchievementData store on them
// and feeds it achievement records. The store joins each record with its table row by id, and a
// group gathers the achievements whose tag it lists. The tables have to be registered before the
// store's Initial, which is why the fixture does both in SetUp. The tests then read order, counts
// and single values back through the store.
constexpr int kAchieveTable = 28;
constexpr int kAchieveGroupTable = 34;

AchieveData Record(int id, int state, int progress = 0) {
    AchieveData data;
    data.m_id = id;
    data.m_state = state;
    data.m_progress = progress;
    return data;
}

// Reduces a group's list to ids so that order and content can be compared in one step.
std::vector<int> Ids(const std::vector<const Achieve*>& list) {
    std::vector<int> ids;
    for (const Achieve* a : list) ids.push_back(a->getId());
    return ids;
}

class AchievementDataTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        m_tables.Define(kAchieveTable, {"Achieve.tab", 23, {}, {1, 2, 10, 11, 13, 20, 21, 22}, {}});
        m_tables.Define(kAchieveGroupTable, {"AchieveGroup.tab", 5, {}, {4}, {}});
        // The ids are out of numeric order on purpose of the first check: index 0 must give 300,
        // not 100. Cell 4 lists the tags a group takes in, separated by a bar, so tag 2 belongs to
        // both 100 and 200.
        m_tables.Row(kAchieveGroupTable, {{0, "300"}, {4, "3"}});
        m_tables.Row(kAchieveGroupTable, {{0, "100"}, {4, "1|2"}});
        m_tables.Row(kAchieveGroupTable, {{0, "200"}, {4, "2"}});
        // Cell 3 is the tag matched against the groups: 3 and 5 carry tag 1, while 4 and 6 below
        // carry tag 2.
        for (int id : {3, 5})
            m_tables.Row(kAchieveTable, {{0, std::to_string(id)}, {3, "1"}, {6, "3"}, {7, "8"}});
        for (int id : {4, 6})
            m_tables.Row(kAchieveTable, {{0, std::to_string(id)}, {3, "2"}, {6, "3"}, {7, "8"}});
        m_tables.Row(kAchieveTable, {{0, "9"},
                                     {1, "First blood"},
                                     {3, "3"},
                                     {6, "1"},
                                     {7, "50"},
                                     {10, "12010001|12010002"},
                                     {11, "3|4"},
                                     {13, "-1"},
                                     {14, "1500"}});
        m_tables.RegisterAll();
        m_store.Initial();
    }
    void TearDown() override {
        // The store is released while the fixture's tables still exist, before the base class
        // cleans up.
        m_store.Release();
        CleanTest::TearDown();
    }

    testenv::ModelTables m_tables;
    AchievementData m_store;
};

TEST_F(AchievementDataTest, GroupsOrderAndDoneCounts) {
    ASSERT_TRUE(m_store.getAchievesGroupTbaleData(0));
    EXPECT_EQ(m_store.getAchievesGroupTbaleData(0).GetInt(0, -1), 300) << "group rows in table order";
    EXPECT_FALSE(m_store.getAchievesGroupTbaleData(3));
    EXPECT_FALSE(m_store.getAchievesGroupTbaleData(-1));

    // The records arrive as 5, 3, 4, 6, in neither id nor state order, so the expected order can
    // come from sorting alone. Id 77 has no table row.
    for (const AchieveData& d : {Record(5, 0), Record(3, 1), Record(4, 2), Record(6, 1), Record(77, 1)})
        m_store.AddData(&d, nullptr);
    m_store.AddData(nullptr, nullptr);
    m_store.Sort();

    std::vector<int> all;
    for (const auto& a : m_store.getAll()) all.push_back(a->getId());
    EXPECT_EQ(all, (std::vector<int>{4, 3, 6, 5}))
        << "state 2, then the done ones by id, then state 0; 77 dropped";
    EXPECT_EQ(m_store.getData(77), nullptr);
    EXPECT_EQ(Ids(m_store.getAchievesWithGroup(100)), (std::vector<int>{4, 3, 6, 5})) << "tags 1 and 2";
    EXPECT_EQ(Ids(m_store.getAchievesWithGroup(200)), (std::vector<int>{4, 6}));
    // State 1 is what counts as done: 3 and 6 count, while 4 in state 2 and 5 in state 0 do not.
    EXPECT_EQ(m_store.getDoneCount(100), 2);
    EXPECT_EQ(m_store.getDoneCount(200), 1) << "the tag of two groups counts in both";
    EXPECT_EQ(m_store.getDoneCount(300), 0) << "the dropped id counts nowhere";

    // An update changes the state in place and the counts follow.
    const AchieveData done = Record(5, 1, 8);
    m_store.AddData(&done, nullptr);
    EXPECT_EQ(m_store.getAll().size(), 4u);
    EXPECT_EQ(m_store.getData(5)->getProgress(), 8);
    EXPECT_EQ(m_store.getDoneCount(100), 3);
    // No Sort call comes before this read, yet 5 has moved from last place to between 3 and 6.
    EXPECT_EQ(Ids(m_store.getAchievesWithGroup(100)), (std::vector<int>{4, 3, 5, 6}));

    m_store.Reset();
    EXPECT_TRUE(m_store.getAll().empty());
    EXPECT_TRUE(m_store.getAchievesWithGroup(100).empty());
    EXPECT_TRUE(m_store.getAchievesGroupTbaleData(0)) << "the groups stay";
    EXPECT_TRUE(m_store.getAchievesWithGroup(400).empty()) << "a missing group is made empty";
}

TEST_F(AchievementDataTest, TableBackedGetters) {
    const AchieveData first = Record(9, 0);
    // The start of the window is left as it is and the end is set, so the two getters below take
    // their values from different sources.
    AchieveTime window;
    window.m_end = 2000;
    m_store.AddData(&first, &window);
    const Achieve* a = m_store.getData(9);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getName(), "First blood");
    EXPECT_EQ(a->getDesc(), "") << "\"-1\" means none";
    // Cell 7 of this row holds 50, which type 1 ignores.
    EXPECT_EQ(a->getAllTimes(), 1) << "type 1";
    EXPECT_EQ(a->getStartTime(), 1500) << "0 takes the table's";
    EXPECT_EQ(a->getEndTime(), 2000);
    // The leftover 42 shows that the getter replaces the content of the list instead of appending
    // to it.
    std::vector<int> values{42};
    a->getItemId(values);
    EXPECT_EQ(values, (std::vector<int>{12010001, 12010002}));
    a->getItemNum(values);
    EXPECT_EQ(values, (std::vector<int>{3, 4}));
    a->getEquipGroupID(values);
    EXPECT_TRUE(values.empty());
    // Id 3 has a table row, but no record for it was added in this test.
    EXPECT_EQ(m_store.getData(3), nullptr);

    Achieve bare;
    EXPECT_FALSE(bare.setData(nullptr));
    const AchieveData unknown = Record(1234, 0);
    EXPECT_FALSE(bare.setData(&unknown));
    EXPECT_EQ(bare.getAllTimes(), 100) << "no row";
    EXPECT_EQ(bare.getAchieveType(), -1);
    // Id 9 carries tag 3, which group 100 does not list, and its state is 0.
    EXPECT_EQ(m_store.getDoneCount(100), 0);
    const AchieveData counted = Record(3, 1);
    m_store.AddData(&counted, nullptr);
    EXPECT_EQ(m_store.getData(3)->getAllTimes(), 8) << "type 3: the table's count";
}

}  // namespace
