// A frame animation: sprite frames shown one after the other, a fixed time each.
#pragma once

#include <string>
#include <vector>

#include "FrameCache.h"
#include "Object.h"

namespace stage {

class Animation final : public Object {
public:
    // Frames looked up by name in the stage's frame cache; names not cached are skipped with a
    // console line. Null when no frame is left or the delay is not positive.
    static Animation* CreateFromFrameNames(const std::vector<std::string>& names, float delayPerFrame);
    static Animation* Create(const std::vector<SpriteFrame*>& frames, float delayPerFrame);
    Animation(std::vector<Ptr<SpriteFrame>> frames, float delayPerFrame);

    const std::vector<Ptr<SpriteFrame>>& Frames() const { return m_frames; }
    float DelayPerFrame() const { return m_delay; }
    // Runs of the frame list per play (at least 1).
    unsigned Loops() const { return m_loops; }
    void SetLoops(unsigned loops) { m_loops = loops == 0 ? 1 : loops; }
    // When set, the sprite gets back the frame it showed before the animation once it ends or
    // is stopped.
    bool RestoresOriginalFrame() const { return m_restore; }
    void SetRestoreOriginalFrame(bool restore) { m_restore = restore; }
    float Duration() const { return m_delay * static_cast<float>(m_frames.size() * m_loops); }

private:
    std::vector<Ptr<SpriteFrame>> m_frames;
    float m_delay;
    unsigned m_loops = 1;
    bool m_restore = false;
};

}  // namespace stage
