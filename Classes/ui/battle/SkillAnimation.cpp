// Skill and effect animation layers: their frames, their clock and their end.
#include "battle/SkillAnimation.h"

#include <string>

#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "stage/Actions.h"
#include "stage/Animation.h"
#include "stage/Sprite.h"

namespace {

// Each play repeats a looping animation this many times; its owner removes it long before.
constexpr unsigned kLoopRepeats = 1000;

// Wait, then the frames (again and again when looping).
stage::Action* PlaySequence(stage::Action* animate, float startDelay, bool loop) {
    // The delay is made before the null check, so an animation that could not be built still gives
    // the sprite an action to run.
    stage::Action* wait = stage::act::Delay(startDelay);
    if (!animate) return wait;
    // Repeat wraps the frames alone, so the start delay is waited once and not before each pass.
    return stage::act::Sequence({wait, loop ? stage::act::Repeat(animate, kLoopRepeats) : animate});
}

}  // namespace

// --- FrameAnimationLayer -----------------------------------------------------------------------

stage::Sprite* FrameAnimationLayer::makeFrames(const std::vector<stage::SpriteFrame*>& frames, float scale,
                                               float frameDelay, stage::Action*& animate) {
    // Cleared first, so a caller never reads a stale action when the sprite cannot be made. The
    // list must not be empty, because front() on an empty vector is undefined; both createWith
    // methods check that beforehand.
    animate = nullptr;
    stage::Sprite* sprite = stage::Sprite::CreateFromFrame(frames.front());
    if (!sprite) return nullptr;
    sprite->SetScale(scale);
    animate = stage::act::Animate(stage::Animation::Create(frames, frameDelay));
    return sprite;
}

// Takes shared ownership of the sprite and action and fixes the clock's limits, but starts
// nothing. The layer itself stays unscaled, so its size is multiplied here: a 100 x 80 frame at
// scale 1.5 gives 150 x 120.
void FrameAnimationLayer::mountFrames(stage::Sprite* sprite, stage::Action* animate, float scale,
                                      float startDelay, float endTime, bool loop, bool keep) {
    m_sprite = sprite;
    m_animate = animate;
    AddChild(sprite);
    const stage::Size size = sprite->ContentSize();
    SetContentSize(stage::Size{size.width * scale, size.height * scale});
    SetAnchor(stage::Point{0.0f, 0.0f});
    m_startDelay = startDelay;
    m_endTime = endTime;
    m_loop = loop;
    m_keep = keep;
}

// Frames move only once this is called, while the clock already counts from OnEnter; zeroing it
// here brings the two together. The old sequence is stopped first because the same kept m_animate
// goes into the new one.
void FrameAnimationLayer::playAnimation() {
    m_sprite->StopAllActions();
    m_sprite->RunAction(PlaySequence(m_animate.Get(), m_startDelay, m_loop));
    m_elapsed = 0.0f;
}

// --- SkillAnimation ----------------------------------------------------------------------------

SkillAnimation* SkillAnimation::createWith(const std::vector<stage::SpriteFrame*>& frames, float scale,
                                           float frameDelay, bool loop, bool keep, float startDelay) {
    // The empty test has to come first, since front() needs an element.
    if (frames.empty() || !frames.front()) {
        GAME_LOG(0, "skill animation without frames");
        return nullptr;
    }
    return createLayer<SkillAnimation>(frames, scale, frameDelay, loop, keep, startDelay);
}

SkillAnimation::SkillAnimation() {
    TrackAs("SkillAnimation");
}

void SkillAnimation::update(float dt) {
    m_elapsed += dt;
    if (m_loop || m_elapsed < m_endTime) return;
    // Unscheduled before either ending, so a kept layer hides once and is not ticked while hidden.
    UnscheduleUpdate();
    if (m_keep) {
        StopAllActions();
        SetVisible(false);
        return;
    }
    GAME_LOG(1, "------------ remove skill layer");
    // Stays the last statement: the parent may hold the last reference, so members must not be
    // touched afterwards.
    RemoveFromParent(true);
}

// The elapsed time is not reset here, so a layer that leaves the stage and enters again resumes
// its clock where it stood.
void SkillAnimation::OnEnter() {
    stage::Layer::OnEnter();
    ScheduleUpdate([this](float dt) { update(dt); });
}

void SkillAnimation::OnExit() {
    StopAllActions();
    UnscheduleUpdate();
    stage::Layer::OnExit();
}

// --- EffectAnimation ---------------------------------------------------------------------------

std::vector<stage::SpriteFrame*> EffectAnimation::getAnimationFramesArray(const char* sheet, int count) {
    std::vector<stage::SpriteFrame*> frames;
    if (!sheet) return frames;
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    for (int i = 0; i < count; ++i) {
        const std::string name = std::string(sheet) + std::to_string(i) + ".png";
        stage::SpriteFrame* frame = loader->getSpriteFrameByName(name.c_str());
        if (!frame) break;
        frames.push_back(frame);
    }
    return frames;
}

EffectAnimation* EffectAnimation::createWith(const char* sheet, int frameCount, float scale, float frameDelay,
                                             bool loop, bool keep, float startDelay) {
    if (!sheet || !*sheet) return nullptr;
    // The sheet is loaded before the lookup, which asks the same loader for its frames by name.
    LoadPvrCczImage::GetSingleton()->loadPng(sheet, true);
    const std::vector<stage::SpriteFrame*> frames = getAnimationFramesArray(sheet, frameCount);
    if (frames.empty()) {
        GAME_LOG(0, "effect sheet %s has no frame 0", sheet);
        return nullptr;
    }
    // The end time follows the frames found, not frameCount: 10 asked for but 6 found, at 0.1 s
    // each after a 0.5 s delay, end at 1.1 s.
    return createLayer<EffectAnimation>(frames, scale, frameDelay, loop, keep, startDelay);
}

EffectAnimation::EffectAnimation() {
    TrackAs("EffectAnimation");
}

void EffectAnimation::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed < m_endTime) return;
    // A stop outranks keep: the owner asked for the layer to go.
    if (m_stopped) {
        UnscheduleUpdate();
        m_sprite->StopAllActions();
        StopAllActions();
        RemoveFromParent(true);
        GAME_LOG(1, "-------------------------  animation removeFromParentAndCleanup");
        return;
    }
    // A looping layer keeps its update scheduled past the end time, which is how a later
    // stopAnimation() gets noticed.
    if (m_loop) return;
    UnscheduleUpdate();
    if (m_keep) {
        StopAllActions();
        SetVisible(false);
        return;
    }
    RemoveFromParent(true);
}

void EffectAnimation::OnEnter() {
    stage::Layer::OnEnter();
    ScheduleUpdate([this](float dt) { update(dt); });
}

void EffectAnimation::OnExit() {
    UnscheduleUpdate();
    stage::Layer::OnExit();
}
