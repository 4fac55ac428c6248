// Counts what screens asked of the stand-in audio engine, for tests that check sounds.
#pragma once

#include <string>

#include "system/Audio.h"

namespace testenv {

// The calls made since the engine's calls were last cleared whose text contains `part`.
inline int AudioCalls(const std::string& part) {
    int n = 0;
    for (const std::string& call : sys::AudioEngine::Shared().Calls())
        if (call.find(part) != std::string::npos) ++n;
    return n;
}

// The common button click, which every button plays.
inline int ButtonClicks() {
    return AudioCalls("ge_btn_common");
}

}  // namespace testenv
