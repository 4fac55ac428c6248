// The engine's audio engine: no sound here, only the calls and the state they leave.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sys {

class AudioEngine {
public:
    static AudioEngine& Shared();
    static void ResetShared();

    void PlayMusic(const std::string& file, bool loop);
    void StopMusic(bool releaseData = false);
    void PauseMusic();
    void ResumeMusic();
    bool IsMusicPlaying() const { return m_musicPlaying && !m_musicPaused; }
    bool IsMusicPaused() const { return m_musicPaused; }
    const std::string& CurrentMusic() const { return m_music; }
    void PreloadMusic(const std::string& file);

    // Returns the effect's id (1, 2, ...).
    unsigned PlayEffect(const std::string& file, bool loop = false);
    void StopEffect(unsigned id);
    void StopAllEffects();
    void PauseAllEffects();
    void ResumeAllEffects();
    bool EffectsPaused() const { return m_effectsPaused; }
    void PreloadEffect(const std::string& file);
    void UnloadEffect(const std::string& file);

    // Shuts the engine down: music and effects stop.
    void End();

    void SetMusicVolume(float volume) { m_musicVolume = volume; Record("musicVolume"); }
    void SetEffectsVolume(float volume) { m_effectsVolume = volume; Record("effectsVolume"); }
    float MusicVolume() const { return m_musicVolume; }
    float EffectsVolume() const { return m_effectsVolume; }

    // The most recent calls as "name file" (or "name"), oldest first: at least the last kKeptCalls / 2
    // and at most kKeptCalls, so a long run does not grow the record without end.
    static constexpr std::size_t kKeptCalls = 512;
    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

private:
    void Record(const std::string& call, const std::string& file = "");

    std::vector<std::string> m_calls;
    std::string m_music;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    bool m_musicLoop = false;
    unsigned m_nextEffect = 1;
    bool m_effectsPaused = false;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
};

}  // namespace sys
