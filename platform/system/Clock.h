// Monotonic and wall clocks, each replaceable by tests.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace sys {

// Milliseconds on a monotonic clock; never goes back, unaffected by wall-clock changes.
std::uint64_t MonotonicMs();

// Seconds since the epoch on the wall clock.
std::time_t WallTime();

// Tests replace the sources; an empty function restores the real clock.
void SetMonotonicSource(std::function<std::uint64_t()> source);
void SetWallSource(std::function<std::time_t()> source);

// A manual monotonic clock for tests: installs itself on construction, restores the real one on destruction.
class ManualClock {
public:
    explicit ManualClock(std::uint64_t startMs = 0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(std::uint64_t ms) { m_now += ms; }
    void Set(std::uint64_t ms) { m_now = ms; }
    std::uint64_t Now() const { return m_now; }

private:
    std::uint64_t m_now;
};

}  // namespace sys
