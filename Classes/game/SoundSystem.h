// Music and sound effects. (Foundation placeholder: forwards pause and resume to the audio engine.)
#pragma once

#include "Singleton.h"

class SoundSystem : public Singleton<SoundSystem> {
public:
    void Initial() {}
    void Release() {}
    // true pauses the background music; false resumes it.
    void pauseBackgroundMusic(bool pause);
};
