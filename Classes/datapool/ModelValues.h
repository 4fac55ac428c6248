// Small conversions every store of the model shares: server seconds to countdowns, art names to
// files, received counts to the part of an array they may index.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

// Seconds (or a difference of seconds) from the server as a millisecond countdown: computed in 64
// bits and clamped to 0..2^31 - 1, so a long time neither overflows nor turns negative.
inline int SecondsToCountdownMs(std::int64_t seconds) {
    constexpr std::int64_t kMaxMs = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMaxSeconds = kMaxMs / 1000 + 1;  // beyond this the product only clamps
    if (seconds <= 0) return 0;
    if (seconds >= kMaxSeconds) return static_cast<int>(kMaxMs);
    const std::int64_t ms = seconds * 1000;
    return static_cast<int>(ms > kMaxMs ? kMaxMs : ms);
}

// prefix + art with its last three characters (the file ending) replaced by `ending`; an art text
// shorter than three characters is kept whole.
inline std::string ArtFileName(const std::string& prefix, const std::string& art, const std::string& ending) {
    if (art.size() < 3) return prefix + art;
    return prefix + art.substr(0, art.size() - 3) + ending;
}

// A count that came from the server, held to 0..capacity before it sizes or indexes an array.
inline int HeldCount(int count, int capacity) {
    return count < 0 ? 0 : (count > capacity ? capacity : count);
}
