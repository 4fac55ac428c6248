// Monotonic and wall clocks with test overrides.
#include "Clock.h"

#include <chrono>
#include <mutex>

namespace sys {
namespace {

// Serves monotonic milliseconds and wall time from replaceable sources, using the real clocks
// while a source is empty. One mutex guards both sources and stays held while a source runs, so a
// source must not call back into these functions.
std::mutex g_mutex;
std::function<std::uint64_t()> g_monotonic;
std::function<std::time_t()> g_wall;

}  // namespace

std::uint64_t MonotonicMs() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_monotonic) return g_monotonic();
    }
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::time_t WallTime() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_wall) return g_wall();
    }
    return std::time(nullptr);
}

void SetMonotonicSource(std::function<std::uint64_t()> source) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_monotonic = std::move(source);
}

void SetWallSource(std::function<std::time_t()> source) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_wall = std::move(source);
}

ManualClock::ManualClock(std::uint64_t startMs) : m_now(startMs) {
    // The source captures this, so the destructor must uninstall it before the object goes.
    SetMonotonicSource([this] { return m_now; });
}

// Restores the real clock, not a source installed earlier.
ManualClock::~ManualClock() { SetMonotonicSource(nullptr); }

}  // namespace sys
