// Gold factory store: lands with the next-to-open rule, ticks, raids, the release and the cool-down window.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "GoldFactory/LandInfo.h"
#include "GoldFactoryData.h"
#include "SystemTimer.h"
#include "TestEnv.h"
#include "TimeZone.h"
#include "system/Clock.h"

namespace {

// Builds a record from the four values the tests vary. Other members keep what LandInfo gives
// them, so a test that needs a cool-down start sets it on the returned copy.
LandInfo Land(int index, int state, int produceType = 0, int seconds = 0) {
    LandInfo land;
    land.m_landIndex = index;
    land.m_landState = state;
    land.m_produceType = produceType;
    land.m_produceTime = seconds;
    return land;
}

// One store runs through the whole test, so each block starts from the factory count and lands
// left by the block before.
TEST(GoldFactoryData, LandsRaidsAndRelease) {
    GoldFactoryData factory;
    for (int count : {0, -3}) {
        factory.setFactoryNum(count);
        EXPECT_EQ(factory.getFactoryNum(), 1) << count;
    }
    // With two factories, land 2 is the next to open: its state -1 is stored as 0, while land 3
    // keeps -1. Land 1 keeps the state it was sent.
    factory.setFactoryNum(2);
    const struct {
        int index;
        int state;
        int stored;  // -2: dropped
    } lands[] = {{2, -1, 0}, {3, -1, -1}, {1, 2, 2}, {6, -1, -2}, {-1, -1, -2}};
    for (const auto& c : lands) {
        const LandInfo record = Land(c.index, c.state);
        factory.setLandInfo(&record);
        // A dropped index cannot be checked by reading it back, because the getter answers land 0
        // for it and the comparison would look at the wrong land.
        if (c.stored == -2) continue;
        EXPECT_EQ(factory.getLandInfo(c.index)->landState, c.stored) << "land " << c.index;
    }
    // A count of 6 makes index 6 the next to open by number, yet there is no such land. The
    // comparisons below are of addresses, not of contents.
    factory.setFactoryNum(6);
    const LandInfo sixth = Land(6, -1);
    factory.setLandInfo(&sixth);
    EXPECT_EQ(factory.getLandInfo(6), factory.getLandInfo(0))
        << "index 6 is dropped; reading it gives land 0";
    EXPECT_EQ(factory.getLandInfo(-1), factory.getLandInfo(0));
    factory.setLandInfo(nullptr);

    LandPIPInfo raid;
    const std::string longName(32, 'r');
    raid.m_name.SetBytes(longName.data(), static_cast<int>(longName.size()));  // all 32 bytes, no zero
    raid.m_landIndex = 4;
    factory.setPvPInfo(&raid);
    ASSERT_NE(factory.getPvpInfo(0), nullptr);
    // Reading the stored name as a C string gives 31 characters, so the 32nd byte of the record
    // has given way to the terminator.
    EXPECT_EQ(std::string(factory.getPvpInfo(0)->name), std::string(31, 'r'));
    EXPECT_EQ(factory.getPvpInfo(0)->landIndex, 4);
    // A raid index past the end gives null, unlike a land index, which falls back to land 0.
    EXPECT_EQ(factory.getPvpInfo(1), nullptr);

    // Set before the release so that a surviving counter can be told from a cleared one.
    factory.setRongheTime(40);
    factory.Relese();
    // The lands can still be read after the release, with state and index back at 0; land 3 held
    // state -1 before. The raid list is emptied instead.
    ASSERT_NE(factory.getLandInfo(3), nullptr);
    EXPECT_EQ(factory.getLandInfo(3)->landState, 0);
    EXPECT_EQ(factory.getLandInfo(3)->landIndex, 0);
    EXPECT_EQ(factory.getPvpInfo(0), nullptr);
    EXPECT_EQ(factory.getRongheTime(), 40) << "counters stay";
    factory.Tick(1000000);
    EXPECT_EQ(factory.getRongheTime(), 0) << "never below 0";
}

// Only produce types 1 and 2 move a land from state 2 to state 3 when the time has run out. Type 0
// also reaches 0 but stays in state 2.
TEST(GoldFactoryData, AFinishedProductionOfAMenuBecomesReady) {
    const struct {
        int produceType;
        int state;
    } cases[] = {{1, 3}, {2, 3}, {0, 2}};
    for (const auto& c : cases) {
        GoldFactoryData factory;
        const LandInfo record = Land(0, 2, c.produceType, 0);
        factory.setLandInfo(&record);
        // The land has 300 ms left and the tick takes 500, so the remainder stops at 0 instead of
        // going to -200.
        factory.setRemaintime(300, 0);
        factory.setRemaintime(300, 6);  // no such land
        factory.Tick(500);
        EXPECT_EQ(factory.getLandInfo(0)->remainMs, 0);
        EXPECT_EQ(factory.getLandInfo(0)->landState, c.state) << "produce type " << c.produceType;
    }
}

class GoldFactoryCoolDownTest : public testenv::CleanTest {};

TEST_F(GoldFactoryCoolDownTest, TheWindowIsMeasuredOnTheDeviceClockAcrossMidnight) {
    // The zone is fixed before the timer is initialised, so the wall time below reads as three
    // minutes past midnight on every machine.
    testenv::ScopedTimeZone zone("UTC0");
    std::time_t wall = 1404172800 + 3 * 60;  // 2014-07-01 00:03:00
    sys::SetWallSource([&wall] { return wall; });
    SystemTimer::GetSingleton()->Initial();
    // A start is a clock time written as the number HHMMSS, and the window lasts 720 seconds. For
    // 235500, five minutes before midnight and three after make 480 seconds, which leaves 240. For
    // 235000, 780 seconds have passed, so the result is 0 and not negative.
    const struct {
        int start;
        int seconds;
    } cases[] = {
        {235500, 240},   // started at 23:55:00 the day before: 8 minutes gone
        {235000, 0},     // 13 minutes ago
        {1, 720 - 179},  // 00:00:01
        {0, 0},          // no window
    };
    for (const auto& c : cases) {
        LandInfo record = Land(0, 1);
        record.m_coolDownStart = c.start;
        GoldFactoryData factory;
        factory.setLandInfo(&record);
        EXPECT_EQ(factory.getLandInfo(0)->coolDownMs, c.seconds * 1000) << c.start;
        // The static function must agree with the value kept in the land, both in milliseconds.
        EXPECT_EQ(GoldFactoryData::getCoolDownMs(c.start), c.seconds * 1000);
    }
}

}  // namespace
