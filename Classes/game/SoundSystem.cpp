// Sound (placeholder until the sound system lands).
#include "SoundSystem.h"

#include "system/Audio.h"

void SoundSystem::pauseBackgroundMusic(bool pause) {
    if (pause) {
        sys::AudioEngine::Shared().PauseMusic();
    } else {
        sys::AudioEngine::Shared().ResumeMusic();
    }
}
