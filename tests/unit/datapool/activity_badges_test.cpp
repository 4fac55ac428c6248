// Activities, badge counters and the last gain: lines from the activity records, countdowns, kept
// recruit records, badge loads and the gain's lists.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <memory>
#include <vector>

#include "AchievementData.h"
#include "Activity/GCHuoDongListPacket.h"
#include "DataPool.h"
#include "MessageTipData.h"
#include "ModelFixtures.h"
#include "NewActivityData.h"
#include "NewGoodsData.h"
#include "PacketClientFactoryManager.h"
#include "Service/AchieveData.h"
#include "Service/GCSendUINoticeDataPacket.h"

namespace {

// Feeds three stores of the data pool with the records their packets carry and checks what they
// keep. The activity store turns each record line into an entry with a state and a countdown, the
// badge store counts from a packet, from single achievement ids or from the whole achievement
// store, and the gain store holds two lists under one shared count. The fixture adds the
// achievement and group tables that the badge counts depend on. The pool's Tick drives the
// countdown.
constexpr int kAchieveTable = 28;
constexpr int kAchieveGroupTable = 34;

// The device's local time `seconds` from now as yyMMddHHmm, in the 32-bit pattern the wire carries.
std::int32_t PackedLocal(long long seconds) {
    // The seconds are dropped in the packing below, so a packed time can lie up to a minute before
    // the requested one.
    const std::time_t at = std::time(nullptr) + static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&at, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the remainder and the added 1. The
    // unsigned 64-bit factors matter, since a two-digit year times 100000000 already overflows a
    // 32-bit int from year 22 on.
    const unsigned long long packed = (local.tm_year % 100) * 100000000ULL + (local.tm_mon + 1) * 1000000ULL +
                                      local.tm_mday * 10000ULL + local.tm_hour * 100ULL + local.tm_min;
    // From year 22 on the number passes 2147483647, so the same 32 bits read as signed are
    // negative. The first cast keeps the bit pattern and the second changes its reading.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(packed));
}

void AddLine(HuoDongType& part, int tableId, int value, int state) {
    // The line count is also the index of the next free line, so lines are stored in the order of
    // the calls.
    MyHuoDongRecord& line = part.m_lines[part.m_lineCount++];
    line.m_tableId = tableId;
    line.m_value = value;
    line.m_stateValue = state;
}

class ActivityBadgesTest : public testenv::ModelTest {
protected:
    void AddRows(testenv::ModelTables& tables) override {
        tables.Define(kAchieveTable, {"Achieve.tab", 26, {}, {1, 2, 10, 11, 13, 20, 21, 22}, {}});
        tables.Define(kAchieveGroupTable, {"AchieveGroup.tab", 5, {}, {4}, {}});
        // Each group takes in one tag, 10 plus its id: group 0 has tag 10, group 1 has 11 and
        // group 4 has 14.
        for (const int group : {0, 1, 4})
            tables.Row(kAchieveGroupTable, {{0, std::to_string(group)}, {4, std::to_string(10 + group)}});
        // id, group tag, cell 25 (which badge one completion raises)
        const int rows[][3] = {{1, 10, 0}, {2, 10, 1}, {3, 11, 3}, {4, 11, 2}, {5, 14, 9}, {6, 14, 9}};
        for (const auto& r : rows)
            tables.Row(kAchieveTable,
                       {{0, std::to_string(r[0])}, {3, std::to_string(r[1])}, {25, std::to_string(r[2])}});
    }
};

TEST_F(ActivityBadgesTest, ActivityLinesStatesAndCountdowns) {
    NewActivityData& activities = *Pool().getNewActivityData();
    auto record = std::make_unique<MyHuoDongData>();
    record->m_kind = 7;
    record->m_partCount = 1;
    AddLine(record->m_parts[0], 100, 1, 0);
    activities.setHuoDong(record.get());
    // A null record is accepted and leaves the store as it was.
    activities.setHuoDong(nullptr);
    EXPECT_TRUE(activities.getHuoDongWithTableId(100).empty()) << "kind 7 adds nothing";

    record = std::make_unique<MyHuoDongData>();
    record->m_kind = 2;
    record->m_partCount = 2;
    HuoDongType& running = record->m_parts[0];
    running.m_partId = 11;
    running.m_state = 1;
    running.m_endTime = PackedLocal(2 * 3600);
    running.m_valueC = 4;
    // Both lines share table id 100 and differ in value and line state, so the lookup has to
    // return two entries.
    AddLine(running, 100, 5, -2);
    AddLine(running, 100, 6, 0);
    HuoDongType& longer = record->m_parts[1];
    longer.m_state = 1;
    // 30 days are 2592000000 milliseconds, more than the 2147483647 an int can hold. The LL suffix
    // passes the seconds as a 64-bit value.
    longer.m_endTime = PackedLocal(30LL * 24 * 3600);
    AddLine(longer, 101, 0, 0);
    activities.setHuoDong(record.get());

    auto past = std::make_unique<MyHuoDongData>();
    past->m_kind = 0;
    past->m_partCount = 1;
    past->m_parts[0].m_state = 0;
    past->m_parts[0].m_endTime = PackedLocal(-24 * 3600);
    AddLine(past->m_parts[0], 102, 0, 0);
    AddLine(past->m_parts[0], 103, 0, 0);
    activities.setHuoDong(past.get());

    // The pointers lead to the store's own entries, so the countdown of a later Tick can be seen
    // through them.
    const std::vector<HuoDongSingle*> lines = activities.getHuoDongWithTableId(100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->state, 2) << "a line state of -2 means over";
    EXPECT_EQ(lines[1]->state, 1) << "else the part's flag byte";
    EXPECT_EQ(lines[1]->actType, 2);
    EXPECT_EQ(lines[1]->actId, 11);
    EXPECT_EQ(lines[1]->stepValue, 6);
    EXPECT_EQ(lines[1]->vipLevel, 4);
    const int twoHours = 2 * 3600 * 1000;
    // The margin of 120 seconds covers the seconds lost in the packed time, up to 59, and the time
    // the test itself takes.
    EXPECT_GT(lines[0]->leftTimeMs, twoHours - 120 * 1000);
    EXPECT_LE(lines[0]->leftTimeMs, twoHours);
    EXPECT_EQ(activities.getHuoDongWithTableId(101)[0]->leftTimeMs, INT_MAX) << "30 days are clamped";
    EXPECT_EQ(activities.getHuoDongWithTableId(102)[0]->leftTimeMs, 0) << "a past end gives 0";
    EXPECT_EQ(activities.getHuoDongWithTableId(102)[0]->state, 0);
    EXPECT_TRUE(activities.getHuoDongWithTableId(555).empty());

    const int firstBefore = lines[0]->leftTimeMs;
    const int secondBefore = lines[1]->leftTimeMs;
    // The pool passes its tick on to the activity store; the direct call further down skips the
    // pool.
    Pool().Tick(1500);
    EXPECT_EQ(lines[0]->leftTimeMs, firstBefore - 1500);
    EXPECT_EQ(lines[1]->leftTimeMs, secondBefore) << "only the first line counts down";
    // Read as a signed number this would be -1 and would lengthen the countdown; as unsigned it is
    // larger than any time left.
    activities.Tick(UINT_MAX);
    EXPECT_EQ(lines[0]->leftTimeMs, 0) << "stops at 0";

    // Listed: kind 0 always; another kind when its first line is neither 0 nor 2.
    EXPECT_EQ(activities.getAllHuoDongTableId(), (std::vector<int>{101, 102, 103}));
    // Runs parallel to the id list: entry i is the kind of table id i, with kind 0 repeated for
    // 102 and 103.
    EXPECT_EQ(activities.getAllHuoDongType(), (std::vector<int>{2, 0, 0}));

    activities.Release();
    EXPECT_TRUE(activities.getAllHuoDongTableId().empty());
}

TEST_F(ActivityBadgesTest, KeptRecruitRecordsOutliveTheActivityPacket) {
    NewActivityData& activities = *Pool().getNewActivityData();
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    auto* packet = static_cast<GCHuoDongListPacket*>(registry.CreatePacket(GCHuoDongListPacket::kPacketID));
    ASSERT_NE(packet, nullptr);
    for (int kind = 0; kind < 2; ++kind) {
        // The gem values differ by kind, 10 to the place of the first kind against 0, so a mix-up
        // of the two slots shows in the checks below.
        for (int v = 0; v < GemRecord::kValueCount; ++v)
            packet->m_gemRecords[kind].m_values[v] = 10 * kind + v;
        for (int v = 0; v < _RECRUIT_TIMES::kValueCount; ++v)
            packet->m_recruitTimes[kind].m_values[v] = 100 + v;
        activities.setRecord(&packet->m_gemRecords[kind], kind);
        activities.setRecordTime(&packet->m_recruitTimes[kind], kind);
    }
    // Two kinds are kept, 0 and 1; a record for kind 2 is dropped, and a null record is accepted.
    activities.setRecord(&packet->m_gemRecords[0], 2);
    activities.setRecordTime(nullptr, 0);
    EXPECT_EQ(activities.getRecord(2), nullptr);
    EXPECT_EQ(activities.getRecord(-1), nullptr);

    // The pool rebuilds the packet for the next one of its id, which brings other values.
    ASSERT_TRUE(registry.RemovePacket(packet));
    auto* next = static_cast<GCHuoDongListPacket*>(registry.CreatePacket(GCHuoDongListPacket::kPacketID));
    // Writes to the same place that is read back at the end. A store that held on to the packet's
    // address could read this -9.
    next->m_gemRecords[1].m_values[6] = -9;
    registry.RemovePacket(next);
    // Frees the packets before the kept records are read, so those reads depend on the store's own
    // copies.
    registry.Release();

    ASSERT_NE(activities.getRecord(1), nullptr);
    // Kind 1, place 6 was filled with 10 * 1 + 6 = 16.
    EXPECT_EQ(activities.getRecord(1)->m_values[6], 16);
    EXPECT_EQ(activities.getRecord(0)->m_values[3], 3);
    ASSERT_NE(activities.getRecordTime(1), nullptr);
    EXPECT_EQ(activities.getRecordTime(1)->m_values[5], 105);

    // Starting the store again forgets the kept records, and the getters return null as they did
    // for an index out of range.
    activities.Initial();
    EXPECT_EQ(activities.getRecord(0), nullptr);
    EXPECT_EQ(activities.getRecordTime(1), nullptr);
}

TEST_F(ActivityBadgesTest, BadgeCountsFromThePacketAndTheAchieveTable) {
    MessageTipData& tips = *Pool().getMessageTipData();
    EXPECT_TRUE(tips.getBagTipNumVec().empty());
    GCSendUINoticeDataPacket packet;
    packet.m_counts[0] = 3;
    // A negative count is stored as 0, as the fifth entry of the expected list shows.
    packet.m_counts[4] = -4;
    packet.m_counts[9] = 7;
    tips.load(&packet);
    const std::vector<int> counts = tips.getBagTipNumVec();
    EXPECT_EQ(counts, (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 7}));

    // Loading an id adds to a counter, so 1 given twice counts twice. Id 4 has 2 in cell 25 and 99
    // has no row; neither raises a counter.
    for (int id : {1, 1, 2, 3, 4, 99}) tips.load(id);
    EXPECT_EQ(tips.getAchieveNum(), 2) << "cell 25 = 0";
    EXPECT_EQ(tips.getTaskNum(), 1) << "cell 25 = 1";
    EXPECT_EQ(tips.getTaskFactionNum(), 1) << "cell 25 = 3; other values and missing rows count nothing";

    // A recount from the store: the done achievements of groups 1, 4 and 0.
    AchievementData& achievements = *Pool().getAchievementData();
    // Group 1 has 3 and 4 done, which gives the task count 2. Group 4 has 5 done and 6 in state 2,
    // which gives the faction count 1. Group 0 has 1 done, which gives the achievement count 1.
    // Cell 25 plays no part here: id 4 counts now though it did not above.
    const int states[][2] = {{1, 1}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 2}};  // id, state
    for (const auto& s : states) {
        AchieveData record;
        record.m_id = s[0];
        record.m_state = s[1];
        achievements.AddData(&record, nullptr);
    }
    // The recount replaces the earlier counts instead of adding to them: the achievement count
    // falls from 2 to 1.
    tips.load(&achievements);
    EXPECT_EQ(tips.getTaskNum(), 2);
    EXPECT_EQ(tips.getTaskFactionNum(), 1);
    EXPECT_EQ(tips.getAchieveNum(), 1);
    achievements.Reset();
    tips.load(&achievements);
    EXPECT_EQ(tips.getTaskNum() + tips.getTaskFactionNum() + tips.getAchieveNum(), 0)
        << "after the store's Reset";
    // The cast chooses between the pointer overloads, and the call has to return without touching
    // a store.
    tips.load(static_cast<AchievementData*>(nullptr));
}

TEST_F(ActivityBadgesTest, GainListsShareTheCount) {
    NewGoodsData& gain = *Pool().getNewGoodsData();
    // The default award returned for an index that holds nothing is recognised by kind 255 and
    // count 0.
    EXPECT_EQ(gain.getUseItem(0).m_kind, 255) << "an empty store";
    EXPECT_EQ(gain.getUseItem(0).m_count, 0);

    const int a = 1, b = 2, id = testenv::kFixturePotion, negative = -1, five = 5, kind = 3;
    gain.addGoosItem(a, b, id, negative);
    gain.addUseItem(id, negative, kind, 0);
    EXPECT_EQ(gain.getCount(), 0) << "a negative fourth value or count adds nothing";

    gain.addGoosItem(a, b, id, five);
    gain.addUseItem(id, five, kind, 9);
    // One entry went into each list, yet the count is 2. It is therefore no length of either list,
    // and index 1 below passes the count but lies outside the goods list.
    EXPECT_EQ(gain.getCount(), 2) << "each add raises the count";
    EXPECT_EQ(gain.getGoosItem(0).tableId, id);
    EXPECT_EQ(gain.getGoosItem(0).count, 5);
    EXPECT_EQ(gain.getGoosItem(1).tableId, 0) << "outside the goods list";
    const Use_Item_Award award = gain.getUseItem(0);
    EXPECT_EQ(award.m_kind, 3);
    EXPECT_EQ(award.m_count, 5);
    EXPECT_EQ(award.m_value, 9);
    // Lowering the count hides entries that are still in the lists, since an index has to lie
    // below the count as well as inside its list.
    gain.setCount(0);
    EXPECT_EQ(gain.getUseItem(0).m_kind, 255) << "not below the count";
    EXPECT_EQ(gain.getGoosItem(-1).count, 0);

    gain.setGoldNum(40);
    gain.Release();
    EXPECT_EQ(gain.getGoldNu(), 0);
    // Raising the count again after Release makes index 0 pass the count check, so the default
    // award shows that the list itself is empty.
    gain.setCount(1);
    EXPECT_EQ(gain.getUseItem(0).m_kind, 255) << "both lists emptied";
}

}  // namespace
