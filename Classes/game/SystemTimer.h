// The client's three clocks (frame, server, device calendar) and small arithmetic on packed decimal dates.
#pragma once

#include <cstdint>
#include <ctime>

#include "Singleton.h"

// Packed decimal forms used between the clock and the screens:
//   yyMMddHHmm (year mod 100, month 1..12, day, hour, minute), MMddHHmmss, yyMMdd (year - 2000), HHmmss.
// A yyMMddHHmm of a year after 2021 exceeds the signed 32-bit range; it travels as its 32-bit pattern
// (as the server's int32 fields carry it) and is read back as unsigned.
class SystemTimer : public Singleton<SystemTimer> {
public:
    SystemTimer();

    // Restarts the frame clock at 0, lets the server clock run on the device clock until the server
    // speaks, and ticks once.
    void Initial();
    // Advances the frame clock from the monotonic clock (the frame's elapsed time is not needed).
    void Tick();

    // Frame clock in milliseconds since Initial; time-outs and intervals run on it.
    std::uint64_t GetNowTime() const { return m_now; }
    // Milliseconds between the last two ticks (0 on the first one).
    int GetDeltaTime() const { return m_delta; }

    void SetServerTime(std::int64_t seconds);
    // Server seconds shifted by the zone, so that broken down as UTC it is the server zone's calendar;
    // 0 while the last server time was not positive.
    std::int64_t GetServerTime() const;
    // GetServerTime broken down as UTC.
    std::tm GetServerDate() const;

    // The device's local time now, as yyMMddHHmm and as MMddHHmmss.
    int GetCurrentHourMinute();
    int GetCurrentHourMinuteSecond();

    // b - a in seconds, both yyMMddHHmm read as local times.
    static int GetDiffTimes(int a, int b);
    // Days between two yyMMdd dates lying in the same or in consecutive months, in either order.
    static int GetDifferenceDays(int a, int b);
    // Days of month 1..12 of the year; 31 for any other month number.
    static int GetDayForMon(int year, int month);
    static bool IsLeap(int year);
    // a - b of two HHmmss times, as HHmmss, across midnight when b is later.
    static int GetDiffSecond2(int a, int b);

private:
    void RefreshDeviceTime();

    std::uint64_t m_clockStart = 0;  // monotonic milliseconds at the last Initial
    int m_zoneHours = 8;
    std::int64_t m_serverSeconds = 0;
    std::time_t m_setAt = 0;  // device wall-clock seconds when the server seconds were stored
    std::uint64_t m_now = 0;
    int m_delta = 0;
    std::uint64_t m_previousTick = 0;
    bool m_ticked = false;  // a tick since Initial: the first one has no delta
    std::time_t m_deviceSeconds = 0;
    std::tm m_deviceTime{};
};
