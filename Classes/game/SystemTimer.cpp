// Frame clock on the monotonic clock, server time on the wall clock, local calendar forms.
#include "SystemTimer.h"

#include <climits>

#include "system/Clock.h"

namespace {

// Tick advances the frame clock, so GetNowTime and GetDeltaTime stay fixed between ticks, while
// server time and the device calendar are worked out from the wall clock at each call. Initial
// must run before server time means anything, as it seeds the server clock that SetServerTime
// later corrects. The static functions use no member state and work on packed decimal ints.
constexpr std::int64_t kSecondsPerHour = 3600;

std::tm LocalTime(std::time_t seconds) {
    std::tm out{};
    // A failed conversion yields an all-zero tm instead of a half-filled one.
    if (!localtime_r(&seconds, &out)) out = std::tm{};
    return out;
}

// The 32-bit pattern of a packed value computed in 64 bits (see the header on yyMMddHHmm).
int ToPacked(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

std::time_t LocalSecondsOfPacked(int packed) {
    // Read as unsigned, because late years are stored as negative ints: -1891816066 is 2403151230,
    // which splits into 24, 03, 15, 12 and 30, or 15 March 2024, 12:30.
    const std::uint32_t v = static_cast<std::uint32_t>(packed);
    std::tm t{};
    t.tm_year = 100 + static_cast<int>(v / 100000000u);
    t.tm_mon = static_cast<int>(v / 1000000u % 100u) - 1;
    t.tm_mday = static_cast<int>(v / 10000u % 100u);
    t.tm_hour = static_cast<int>(v / 100u % 100u);
    t.tm_min = static_cast<int>(v % 100u);
    t.tm_sec = 0;
    t.tm_isdst = -1;  // the C library decides daylight saving
    return std::mktime(&t);
}

}  // namespace

SystemTimer::SystemTimer() : m_clockStart(sys::MonotonicMs()) {}

void SystemTimer::Initial() {
    m_clockStart = sys::MonotonicMs();
    m_serverSeconds = 0;
    m_setAt = 0;
    m_now = 0;
    m_delta = 0;
    m_previousTick = 0;
    m_ticked = false;
    m_zoneHours = 8;
    // Must follow the resets above, which would otherwise wipe the seeded seconds.
    SetServerTime(static_cast<std::int64_t>(sys::WallTime()));
    Tick();
}

void SystemTimer::Tick() {
    const std::uint64_t mono = sys::MonotonicMs();
    // Clamped at 0 so the unsigned subtraction can't wrap to a huge time.
    m_now = mono > m_clockStart ? mono - m_clockStart : 0;
    if (m_ticked) {
        const std::uint64_t step = m_now - m_previousTick;
        // A gap too long for int is held at INT_MAX instead of turning negative.
        m_delta = step > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(step);
    } else {
        m_delta = 0;
        m_ticked = true;
    }
    m_previousTick = m_now;
}

void SystemTimer::SetServerTime(std::int64_t seconds) {
    m_serverSeconds = seconds;
    // Stored with the seconds, as GetServerTime adds the wall time passed since this moment.
    m_setAt = sys::WallTime();
}

std::int64_t SystemTimer::GetServerTime() const {
    if (m_serverSeconds <= 0) return 0;
    const std::int64_t elapsed = static_cast<std::int64_t>(sys::WallTime()) - static_cast<std::int64_t>(m_setAt);
    // With 1000 stored, 30 seconds passed and zone 8, this gives 1000 + 30 + 28800 = 29830.
    return m_serverSeconds + elapsed + m_zoneHours * kSecondsPerHour;
}

std::tm SystemTimer::GetServerDate() const {
    const std::time_t seconds = static_cast<std::time_t>(GetServerTime());
    std::tm out{};
    // gmtime_r, because the zone is already added; localtime_r would shift it by the device's zone
    // as well.
    if (!gmtime_r(&seconds, &out)) out = std::tm{};
    return out;
}

void SystemTimer::RefreshDeviceTime() {
    m_deviceSeconds = sys::WallTime();
    m_deviceTime = LocalTime(m_deviceSeconds);
}

int SystemTimer::GetCurrentHourMinute() {
    RefreshDeviceTime();
    const std::tm& t = m_deviceTime;
    // Computed in 64 bits, since year 24 alone contributes 2400000000, more than an int holds.
    const std::int64_t packed = static_cast<std::int64_t>((t.tm_year + 1900) % 100) * 100000000 +
                                static_cast<std::int64_t>(t.tm_mon + 1) * 1000000 + t.tm_mday * 10000 +
                                t.tm_hour * 100 + t.tm_min;
    return ToPacked(packed);
}

int SystemTimer::GetCurrentHourMinuteSecond() {
    RefreshDeviceTime();
    const std::tm& t = m_deviceTime;
    // Plain int is enough: the last second of the year packs to 1231235959.
    return (t.tm_mon + 1) * 100000000 + t.tm_mday * 1000000 + t.tm_hour * 10000 + t.tm_min * 100 + t.tm_sec;
}

int SystemTimer::GetDiffTimes(int a, int b) {
    const double diff = std::difftime(LocalSecondsOfPacked(b), LocalSecondsOfPacked(a));
    // Clamped before the cast, as converting an out-of-range double to int is undefined.
    if (diff > INT_MAX) return INT_MAX;
    if (diff < INT_MIN) return INT_MIN;
    return static_cast<int>(diff);
}

int SystemTimer::GetDifferenceDays(int a, int b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    const int loMonth = lo / 100;  // yyMM
    const int hiMonth = hi / 100;
    const int loDay = lo % 100;
    const int hiDay = hi % 100;
    if (loMonth == hiMonth) return hiDay - loDay;
    // Days left in the earlier month plus the later day: 231215 and 240110 give 10 + 31 - 15 = 26,
    // so a year's end needs no special case.
    return hiDay + GetDayForMon(2000 + lo / 10000, lo / 100 % 100) - loDay;
}

int SystemTimer::GetDayForMon(int year, int month) {
    switch (month) {
        case 4: case 6: case 9: case 11: return 30;
        case 2: return IsLeap(year) ? 29 : 28;
        default: return 31;
    }
}

bool SystemTimer::IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Subtracts field by field with borrows: 000510 - 235950 gives 20 seconds, 5 minutes and -24
// hours, which wraps to 0, so the result is 520, or 00:05:20.
int SystemTimer::GetDiffSecond2(int a, int b) {
    int seconds = a % 100 - b % 100;
    int borrow = 0;
    if (seconds < 0) {
        seconds += 60;
        borrow = 1;
    }
    int minutes = a / 100 % 100 - borrow - b / 100 % 100;
    borrow = 0;
    if (minutes < 0) {
        minutes += 60;
        borrow = 1;
    }
    // Wide arithmetic: a value far outside HHmmss (bad data) must not overflow.
    long long hours = static_cast<long long>(a / 10000) - borrow - b / 10000;
    if (hours < 0) hours += 24;
    const long long packed = hours * 10000 + minutes * 100 + seconds;
    if (packed > INT_MAX) return INT_MAX;
    if (packed < INT_MIN) return INT_MIN;
    return static_cast<int>(packed);
}
