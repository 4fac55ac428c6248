// Server clock: frame clock on the injected monotonic clock, server time, local calendar forms, date arithmetic.
#include <climits>
#include <cstdint>
#include <ctime>
#include <optional>

#include <gtest/gtest.h>

#include "SystemTimer.h"
#include "TestEnv.h"
#include "TimeZone.h"
#include "system/Clock.h"

namespace {

// 2014-07-01 00:00:00 UTC.
constexpr std::time_t kJuly2014 = 1404172800;

class SystemTimerTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        sys::SetWallSource([this] { return m_wall; });
        m_clock.emplace(50000);  // the process has run a while before the timer starts
    }

    std::time_t m_wall = kJuly2014;
    std::optional<sys::ManualClock> m_clock;
};

TEST_F(SystemTimerTest, FrameClockFollowsTheMonotonicClockFromZero) {
    SystemTimer* timer = SystemTimer::GetSingleton();
    timer->Initial();
    EXPECT_EQ(timer->GetNowTime(), 0u);
    EXPECT_EQ(timer->GetDeltaTime(), 0) << "the first tick has no delta";

    struct Step {
        std::uint64_t advance;
        std::uint64_t now;
        int delta;
    };
    const Step steps[] = {{22, 22, 22}, {0, 22, 0}, {34, 56, 34}, {2944, 3000, 2944}, {40000, 43000, 40000}};
    for (const Step& s : steps) {
        m_clock->Advance(s.advance);
        timer->Tick();
        EXPECT_EQ(timer->GetNowTime(), s.now) << "after +" << s.advance;
        EXPECT_EQ(timer->GetDeltaTime(), s.delta) << "after +" << s.advance;
    }
    // Wall time jumping (the player sets the device clock) does not move the frame clock.
    m_wall += 86400;
    timer->Tick();
    EXPECT_EQ(timer->GetNowTime(), 43000u);
}

TEST_F(SystemTimerTest, InitialAgainRestartsTheFrameClockWithoutAStaleDelta) {
    SystemTimer* timer = SystemTimer::GetSingleton();
    timer->Initial();
    m_clock->Advance(90000);
    timer->Tick();
    ASSERT_EQ(timer->GetNowTime(), 90000u);

    m_clock->Advance(5);
    timer->Initial();
    EXPECT_EQ(timer->GetNowTime(), 0u);
    EXPECT_EQ(timer->GetDeltaTime(), 0);
    m_clock->Advance(10);
    timer->Tick();
    EXPECT_EQ(timer->GetDeltaTime(), 10);

    // A timer created afresh (the singleton was deleted) starts over as well.
    SystemTimer::ReleaseSingleton();
    timer = SystemTimer::GetSingleton();
    timer->Initial();
    EXPECT_EQ(timer->GetNowTime(), 0u);
    EXPECT_EQ(timer->GetDeltaTime(), 0);
}

TEST_F(SystemTimerTest, ServerTimeRunsOnTheDeviceClockUntilTheServerSpeaks) {
    SystemTimer* timer = SystemTimer::GetSingleton();
    timer->Initial();
    EXPECT_EQ(timer->GetServerTime(), kJuly2014 + 8 * 3600);
    m_wall += 10;
    EXPECT_EQ(timer->GetServerTime(), kJuly2014 + 10 + 8 * 3600);

    // The server's own time, then device seconds elapsed since it arrived.
    timer->SetServerTime(kJuly2014 - 100);
    EXPECT_EQ(timer->GetServerTime(), kJuly2014 - 100 + 8 * 3600);
    m_wall += 7;
    EXPECT_EQ(timer->GetServerTime(), kJuly2014 - 93 + 8 * 3600);

    // Broken down as UTC it is the UTC+8 calendar.
    const std::tm date = timer->GetServerDate();
    EXPECT_EQ(date.tm_year, 114);
    EXPECT_EQ(date.tm_mon, 6);
    EXPECT_EQ(date.tm_mday, 1);
    EXPECT_EQ(date.tm_hour, 7);
    EXPECT_EQ(date.tm_min, 58);
    EXPECT_EQ(date.tm_sec, 27);
}

TEST_F(SystemTimerTest, ServerTimeZeroOrNegativeReadsZeroUntilAPositiveTimeArrives) {
    SystemTimer* timer = SystemTimer::GetSingleton();
    timer->Initial();
    for (std::int64_t bad : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{INT64_MIN}}) {
        timer->SetServerTime(bad);
        m_wall += 3600;
        EXPECT_EQ(timer->GetServerTime(), 0) << bad;
    }
    timer->SetServerTime(kJuly2014);
    EXPECT_EQ(timer->GetServerTime(), kJuly2014 + 8 * 3600);
}

TEST_F(SystemTimerTest, ServerTimeKeepsSixtyFourBits) {
    // A server time past 2038 (beyond the signed 32-bit count), as the time packet's int64 carries it.
    const std::int64_t y2040 = 2208988800;
    SystemTimer* timer = SystemTimer::GetSingleton();  // the time handler may create the timer itself
    timer->SetServerTime(y2040);
    EXPECT_EQ(timer->GetServerTime(), y2040 + 8 * 3600);
    EXPECT_EQ(timer->GetServerDate().tm_year, 140);
}

TEST_F(SystemTimerTest, LocalCalendarFormsUseTheDeviceZone) {
    testenv::ScopedTimeZone zone("CST-8");
    SystemTimer* timer = SystemTimer::GetSingleton();
    m_wall = 1393993800;  // 2014-03-05 04:30:00 UTC, 12:30 in UTC+8
    EXPECT_EQ(timer->GetCurrentHourMinute(), 1403051230);
    EXPECT_EQ(timer->GetCurrentHourMinuteSecond(), 305123000);

    // From 2022 on, yyMMddHHmm no longer fits an int: it comes back as its 32-bit pattern.
    m_wall = 1735758240;  // 2025-01-01 19:04:00 UTC, 2025-01-02 03:04 in UTC+8
    EXPECT_EQ(static_cast<std::uint32_t>(timer->GetCurrentHourMinute()), 2501020304u);
    EXPECT_EQ(timer->GetCurrentHourMinuteSecond(), 102030400);
}

TEST_F(SystemTimerTest, DiffTimesReadsBothAsLocalTimes) {
    struct Case {
        const char* zone;
        std::uint32_t a;
        std::uint32_t b;
        int seconds;
    };
    const Case cases[] = {
        {"CST-8", 1403051230, 1403051330, 3600},
        {"CST-8", 1403051330, 1403051230, -3600},
        {"CST-8", 1402282359, 1403010000, 60},             // across a month end
        {"CST-8", 2112312359, 2201010000, 60},             // into the years past the int range
        {"CST-8", 2501020304u, 2501020404u, 3600},
        {"EST5EDT,M3.2.0,M11.1.0", 1403090100, 1403090300, 3600},  // daylight saving starts at 02:00
    };
    for (const Case& c : cases) {
        testenv::ScopedTimeZone zone(c.zone);
        EXPECT_EQ(SystemTimer::GetDiffTimes(static_cast<int>(c.a), static_cast<int>(c.b)), c.seconds)
            << c.zone << " " << c.a << " " << c.b;
    }
}

TEST(SystemTimerDates, DaysOfMonth) {
    struct Case {
        int year;
        int month;
        int days;
    };
    const Case cases[] = {{2000, 2, 29}, {1900, 2, 28}, {2016, 2, 29}, {2014, 2, 28}, {2014, 12, 31},
                          {2014, 4, 30}, {2014, 11, 30}, {2014, 0, 31}, {2014, 13, 31}, {2014, -1, 31}};
    for (const Case& c : cases) {
        EXPECT_EQ(SystemTimer::GetDayForMon(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

TEST(SystemTimerDates, DifferenceDaysInEitherOrder) {
    struct Case {
        int a;
        int b;
        int days;
    };
    const Case cases[] = {
        {140715, 140803, 19}, {140803, 140715, 19}, {140701, 140715, 14}, {140715, 140715, 0},
        {141231, 150102, 2},  {160228, 160301, 2},  {150228, 150301, 1},  {140430, 140501, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemTimer::GetDifferenceDays(c.a, c.b), c.days) << c.a << " " << c.b;
}

TEST(SystemTimerDates, DiffSecondTwoBorrowsAcrossFieldsAndMidnight) {
    struct Case {
        int a;
        int b;
        int diff;
    };
    const Case cases[] = {
        {10000, 230000, 20000},  // two hours across midnight
        {130500, 125930, 530},   // borrows from minutes and hours
        {120000, 115959, 1},
        {0, 1, 235959},
        {235959, 0, 235959},
        {101010, 101010, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemTimer::GetDiffSecond2(c.a, c.b), c.diff) << c.a << " " << c.b;
    // Values far outside HHmmss (bad data) give some number, never an overflow.
    SystemTimer::GetDiffSecond2(INT_MAX, INT_MIN);
    SystemTimer::GetDiffSecond2(INT_MIN, INT_MAX);
}

}  // namespace
