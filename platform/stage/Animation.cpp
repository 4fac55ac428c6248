// Frame animations.
#include "Animation.h"

#include <cmath>

#include "Stage.h"
#include "system/Console.h"

namespace stage {

// Builds frame animations from cached frame names or from frame pointers. The name version only
// resolves names and hands the found frames to Create, where the checks sit, so both ways fail
// alike with a console line and null.
Animation* Animation::CreateFromFrameNames(const std::vector<std::string>& names, float delayPerFrame) {
    std::vector<SpriteFrame*> frames;
    for (const std::string& name : names) {
        SpriteFrame* frame = Stage::Shared().SpriteFrames().Find(name);
        if (frame) {
            frames.push_back(frame);
        } else {
            sys::ConsoleLog("stage: animation skips the missing frame \"%s\"", name.c_str());
        }
    }
    return Create(frames, delayPerFrame);
}

Animation* Animation::Create(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
    std::vector<Ptr<SpriteFrame>> kept;
    for (SpriteFrame* frame : frames) {
        // Null frames are dropped silently; they shorten the animation instead of leaving a gap.
        if (frame) kept.emplace_back(frame);
    }
    if (kept.empty() || !std::isfinite(delayPerFrame) || delayPerFrame <= 0.0f) {
        sys::ConsoleLog("stage: an animation needs frames and a positive delay");
        return nullptr;
    }
    // Qualified, because the class's own Create hides the namespace's template here.
    return stage::Create<Animation>(std::move(kept), delayPerFrame);
}

Animation::Animation(std::vector<Ptr<SpriteFrame>> frames, float delayPerFrame)
    : m_frames(std::move(frames)), m_delay(delayPerFrame) {
    TrackAs("Animation");
}

}  // namespace stage
