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

struct Frames {
    stage::Sprite* sprite = nullptr;
    stage::Action* animate = nullptr;
};

// The sprite of the first frame at `scale`, and the action that walks through all frames.
Frames MakeFrames(const std::vector<stage::SpriteFrame*>& frames, float scale, float frameDelay) {
    Frames made;
    made.sprite = stage::Sprite::CreateFromFrame(frames.front());
    if (!made.sprite) return made;
    made.sprite->SetScale(scale);
    made.animate = stage::act::Animate(stage::Animation::Create(frames, frameDelay));
    return made;
}

// Wait, then the frames (again and again when looping).
stage::Action* PlaySequence(stage::Action* animate, float startDelay, bool loop) {
    stage::Action* wait = stage::act::Delay(startDelay);
    if (!animate) return wait;
    return stage::act::Sequence({wait, loop ? stage::act::Repeat(animate, kLoopRepeats) : animate});
}

}  // namespace

// --- SkillAnimation ----------------------------------------------------------------------------

SkillAnimation* SkillAnimation::createWith(const std::vector<stage::SpriteFrame*>& frames, float scale,
                                           float frameDelay, bool loop, bool keep, float startDelay) {
    if (frames.empty() || !frames.front()) {
        GAME_LOG(0, "skill animation without frames");
        return nullptr;
    }
    const Frames made = MakeFrames(frames, scale, frameDelay);
    if (!made.sprite) return nullptr;
    SkillAnimation* layer = stage::Create<SkillAnimation>();
    layer->m_sprite = made.sprite;
    layer->m_animate = made.animate;
    layer->AddChild(made.sprite);
    const stage::Size size = made.sprite->ContentSize();
    layer->SetContentSize(stage::Size{size.width * scale, size.height * scale});
    layer->SetAnchor(stage::Point{0.0f, 0.0f});
    layer->m_startDelay = startDelay;
    layer->m_endTime = startDelay + static_cast<float>(frames.size()) * frameDelay;
    layer->m_loop = loop;
    layer->m_keep = keep;
    return layer;
}

SkillAnimation::SkillAnimation() {
    TrackAs("SkillAnimation");
}

void SkillAnimation::playAnimation() {
    m_sprite->StopAllActions();
    m_sprite->RunAction(PlaySequence(m_animate.Get(), m_startDelay, m_loop));
    m_elapsed = 0.0f;
}

void SkillAnimation::update(float dt) {
    m_elapsed += dt;
    if (m_loop || m_elapsed < m_endTime) return;
    UnscheduleUpdate();
    if (m_keep) {
        StopAllActions();
        SetVisible(false);
        return;
    }
    GAME_LOG(1, "------------ remove skill layer");
    RemoveFromParent(true);
}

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
    LoadPvrCczImage::GetSingleton()->loadPng(sheet, true);
    const std::vector<stage::SpriteFrame*> frames = getAnimationFramesArray(sheet, frameCount);
    if (frames.empty()) {
        GAME_LOG(0, "effect sheet %s has no frame 0", sheet);
        return nullptr;
    }
    const Frames made = MakeFrames(frames, scale, frameDelay);
    if (!made.sprite) return nullptr;
    EffectAnimation* layer = stage::Create<EffectAnimation>();
    layer->m_sprite = made.sprite;
    layer->m_animate = made.animate;
    layer->AddChild(made.sprite);
    const stage::Size size = made.sprite->ContentSize();
    layer->SetContentSize(stage::Size{size.width * scale, size.height * scale});
    layer->SetAnchor(stage::Point{0.0f, 0.0f});
    layer->m_startDelay = startDelay;
    layer->m_totalTime = startDelay + static_cast<float>(frames.size()) * frameDelay;
    layer->m_loop = loop;
    layer->m_keep = keep;
    return layer;
}

EffectAnimation::EffectAnimation() {
    TrackAs("EffectAnimation");
}

void EffectAnimation::playAnimation() {
    m_sprite->StopAllActions();
    m_sprite->RunAction(PlaySequence(m_animate.Get(), m_startDelay, m_loop));
    m_elapsed = 0.0f;
}

void EffectAnimation::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed < m_totalTime) return;
    // A stop outranks keep: the owner asked for the layer to go.
    if (m_stopped) {
        UnscheduleUpdate();
        m_sprite->StopAllActions();
        StopAllActions();
        RemoveFromParent(true);
        GAME_LOG(1, "-------------------------  animation removeFromParentAndCleanup");
        return;
    }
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
