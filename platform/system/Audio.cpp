// Recorded audio engine.
#include "Audio.h"

#include <memory>

namespace sys {
namespace {

// Records playback calls as text and keeps the state they leave, without producing sound. Shared
// creates the engine on first use in the static pointer held here, and ResetShared destroys it.
// References obtained before a reset are then invalid, and the next use of Shared starts with
// fresh state.
std::unique_ptr<AudioEngine>& Slot() {
    static std::unique_ptr<AudioEngine> slot;
    return slot;
}

}  // namespace

AudioEngine& AudioEngine::Shared() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<AudioEngine>();
    return *slot;
}

void AudioEngine::ResetShared() { Slot().reset(); }

void AudioEngine::Record(const std::string& call, const std::string& file) {
    // Dropping the older half at once keeps recording O(1) per call on average.
    if (m_calls.size() >= kKeptCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + kKeptCalls / 2);
    // With 512 calls kept, the first 256 have just gone and this one becomes the 257th. An empty
    // file adds no trailing space.
    m_calls.push_back(file.empty() ? call : call + " " + file);
}

void AudioEngine::PlayMusic(const std::string& file, bool loop) {
    Record("playMusic", file);
    m_music = file;
    m_musicLoop = loop;
    m_musicPlaying = true;
    // Clears a pause left by earlier music, which would make IsMusicPlaying answer false.
    m_musicPaused = false;
}

void AudioEngine::StopMusic(bool releaseData) {
    Record(releaseData ? "stopMusic release" : "stopMusic");
    // The file name stays, so CurrentMusic still gives the last one after a stop.
    m_musicPlaying = false;
    m_musicPaused = false;
}

void AudioEngine::PauseMusic() {
    Record("pauseMusic");
    // With nothing playing, the call is recorded but leaves no pause behind.
    if (m_musicPlaying) m_musicPaused = true;
}

void AudioEngine::ResumeMusic() {
    Record("resumeMusic");
    m_musicPaused = false;
}

void AudioEngine::PreloadMusic(const std::string& file) { Record("preloadMusic", file); }

unsigned AudioEngine::PlayEffect(const std::string& file, bool loop) {
    Record(loop ? "playEffect loop" : "playEffect", file);
    return m_nextEffect++;
}

void AudioEngine::StopEffect(unsigned id) { Record("stopEffect " + std::to_string(id)); }
void AudioEngine::StopAllEffects() { Record("stopAllEffects"); }
void AudioEngine::PauseAllEffects() {
    Record("pauseAllEffects");
    m_effectsPaused = true;
}

void AudioEngine::ResumeAllEffects() {
    Record("resumeAllEffects");
    m_effectsPaused = false;
}

void AudioEngine::End() {
    Record("end");
    // Volumes, the effect counter and the recorded calls are kept.
    m_musicPlaying = false;
    m_musicPaused = false;
    m_effectsPaused = false;
}

void AudioEngine::PreloadEffect(const std::string& file) { Record("preloadEffect", file); }
void AudioEngine::UnloadEffect(const std::string& file) { Record("unloadEffect", file); }

}  // namespace sys
