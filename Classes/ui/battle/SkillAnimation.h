// Self-timing frame-animation layers: SkillAnimation for the battle's skill and impact effects, and
// EffectAnimation, cut from a sheet of its own, for the level-up screens.
#pragma once

#include <vector>

#include "stage/Layer.h"

namespace stage {
class Action;
class Sprite;
class SpriteFrame;
}  // namespace stage

// What both animation layers share: the first frame's sprite at its scale, the action through the
// frames, and the clock from the start delay to the end of the last frame.
class FrameAnimationLayer : public stage::Layer {
public:
    // Restarts the frames after the start delay and the clock at 0.
    void playAnimation();

    stage::Sprite* getSprite() const { return m_sprite.Get(); }
    float getElapsed() const { return m_elapsed; }

protected:
    FrameAnimationLayer() = default;
    ~FrameAnimationLayer() override = default;

    // A layer of type T showing `frames` (frame 0 must be non-null) at `scale`, sized to the scaled
    // frame and anchored at its corner; it ends at startDelay + frame count x frame delay. Null, and
    // no layer made, when frame 0 cannot be shown.
    template <class T>
    static T* createLayer(const std::vector<stage::SpriteFrame*>& frames, float scale, float frameDelay,
                          bool loop, bool keep, float startDelay) {
        stage::Action* animate = nullptr;
        stage::Sprite* sprite = makeFrames(frames, scale, frameDelay, animate);
        if (!sprite) return nullptr;
        T* layer = stage::Create<T>();
        layer->mountFrames(sprite, animate, scale, startDelay,
                           startDelay + static_cast<float>(frames.size()) * frameDelay, loop, keep);
        return layer;
    }

    stage::Ptr<stage::Sprite> m_sprite;
    stage::Ptr<stage::Action> m_animate;  // null when the frame delay gave no animation
    float m_startDelay = 0.0f;
    float m_endTime = 0.0f;
    float m_elapsed = 0.0f;
    bool m_loop = false;
    bool m_keep = false;

private:
    // The sprite of frame 0 at `scale` (null when it cannot be made) and, in `animate`, the action
    // through all frames.
    static stage::Sprite* makeFrames(const std::vector<stage::SpriteFrame*>& frames, float scale,
                                     float frameDelay, stage::Action*& animate);
    void mountFrames(stage::Sprite* sprite, stage::Action* animate, float scale, float startDelay,
                     float endTime, bool loop, bool keep);
};

// Plays its frames after a start delay. A layer that does not loop takes itself away (or hides,
// with keep) once its time is up; a looping one runs until its owner removes it. Removal with
// clean-up drops its update, so a layer taken away early never calls back.
class SkillAnimation : public FrameAnimationLayer {
public:
    // Null when there is no frame. The layer is owned by the release pool until added.
    static SkillAnimation* createWith(const std::vector<stage::SpriteFrame*>& frames, float scale,
                                      float frameDelay, bool loop, bool keep, float startDelay);
    SkillAnimation();

    void update(float dt);

    float getStartDelay() const { return m_startDelay; }
    // Start delay + frame count × frame delay.
    float getEndTime() const { return m_endTime; }
    // The time the frames take, as the battle counts it.
    float getDuration() const { return m_endTime - m_startDelay; }
    bool isLoop() const { return m_loop; }
    bool isKeep() const { return m_keep; }

protected:
    ~SkillAnimation() override = default;
    void OnEnter() override;
    void OnExit() override;
};

// As SkillAnimation, with frames "<sheet><n>.png" from a sheet it loads itself, and a stop that
// lets the current cycle finish before the layer goes.
class EffectAnimation : public FrameAnimationLayer {
public:
    // Loads "<sheet>.plist" (released at the next scene change) and takes up to `frameCount` frames.
    // Null when the sheet has no frame 0.
    static EffectAnimation* createWith(const char* sheet, int frameCount, float scale, float frameDelay,
                                       bool loop, bool keep, float startDelay);
    // Frames "<sheet>0.png", "<sheet>1.png", ... up to `count` of them, ending at the first missing one.
    static std::vector<stage::SpriteFrame*> getAnimationFramesArray(const char* sheet, int count);
    EffectAnimation();

    // The layer goes once the elapsed time reaches the total time.
    void stopAnimation() { m_stopped = true; }
    void update(float dt);

    // Start delay + collected frame count × frame delay.
    float getTotalTime() const { return m_endTime; }
    bool isStopped() const { return m_stopped; }

protected:
    ~EffectAnimation() override = default;
    void OnEnter() override;
    void OnExit() override;

private:
    bool m_stopped = false;
};
