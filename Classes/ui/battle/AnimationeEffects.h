// Frame animations cut from a sprite sheet, and the window size for code that lays out by hand.
// (The effect layers and projectiles are in SkillAnimation.h and SkillBullet.h.)
#pragma once

#include "stage/Geometry.h"

namespace stage {
class Animation;
}

class AnimationeEffects {
public:
    static constexpr int kMaxOpenFrames = 50;

    // Frames "<sheet>_<n>.png" at `delay` seconds each. `load` 1 loads the sheet first; it is loaded
    // anyway when frame 0 is missing. `first` -1 takes 0, 1, 2 ... up to the first missing frame
    // (at most 50); otherwise `first` to `last` - 1, skipping missing frames (none when last <
    // first). Null when no frame was found.
    static stage::Animation* GainAnimationPvrCcz(const char* sheet, float delay, int load, int first,
                                                 int last);
};

// Fills `size` with the window size in points and returns it.
stage::Size& winSizeOf(stage::Size& size);
