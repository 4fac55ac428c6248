// The stand-in audio engine keeps a bounded record of its most recent calls.
#include <string>

#include <gtest/gtest.h>

#include "system/Audio.h"

namespace {

TEST(AudioEngineTest, TheCallRecordKeepsOnlyTheRecentCalls) {
    sys::AudioEngine::ResetShared();
    sys::AudioEngine& audio = sys::AudioEngine::Shared();
    audio.ClearCalls();
    const int calls = 10 * static_cast<int>(sys::AudioEngine::kKeptCalls) + 3;
    for (int i = 0; i < calls; ++i) audio.PreloadEffect("e" + std::to_string(i) + ".mp3");
    const auto& record = audio.Calls();
    EXPECT_LE(record.size(), sys::AudioEngine::kKeptCalls);
    EXPECT_GE(record.size(), sys::AudioEngine::kKeptCalls / 2);
    // The newest calls are kept, oldest first and in order.
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back(), "preloadEffect e" + std::to_string(calls - 1) + ".mp3");
    const int first = calls - static_cast<int>(record.size());
    EXPECT_EQ(record.front(), "preloadEffect e" + std::to_string(first) + ".mp3");
    sys::AudioEngine::ResetShared();
}

}  // namespace
