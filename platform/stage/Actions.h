// The actions a node can run (move, scale, rotate, fade, tint, delay, blink, frame animation,
// call, remove self, show, hide) and the builders that make them.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Action.h"
#include "Animation.h"
#include "Geometry.h"

namespace stage {

class Sprite;

// Position to a point, or by an offset from where it started.
class MoveAction final : public IntervalAction {
public:
    MoveAction(float duration, Point value, bool relative);
    void Apply(float t) override;

protected:
    void Begin() override;

private:
    Point m_value;
    bool m_relative;
    Point m_start;
    Point m_delta;
};

class ScaleAction final : public IntervalAction {
public:
    ScaleAction(float duration, float scaleX, float scaleY);
    void Apply(float t) override;

protected:
    void Begin() override;

private:
    float m_endX, m_endY;
    float m_startX = 1.0f, m_startY = 1.0f;
};

// Degrees clockwise, to an angle or by an amount; no wrapping to the shorter way.
class RotateAction final : public IntervalAction {
public:
    RotateAction(float duration, float degrees, bool relative);
    void Apply(float t) override;

protected:
    void Begin() override;

private:
    float m_value;
    bool m_relative;
    float m_start = 0.0f;
    float m_delta = 0.0f;
};

class FadeAction final : public IntervalAction {
public:
    FadeAction(float duration, std::uint8_t opacity);
    void Apply(float t) override;

protected:
    void Begin() override;

private:
    std::uint8_t m_end;
    std::uint8_t m_start = 255;
};

class TintAction final : public IntervalAction {
public:
    TintAction(float duration, Color3 color);
    void Apply(float t) override;

protected:
    void Begin() override;

private:
    Color3 m_end;
    Color3 m_start;
};

class DelayAction final : public IntervalAction {
public:
    explicit DelayAction(float duration);
    void Apply(float) override {}
};

// Hides and shows the node `times` times (each blink: hidden, then shown), then restores the
// visibility it had when it started.
class BlinkAction final : public IntervalAction {
public:
    BlinkAction(float duration, unsigned times);
    void Apply(float t) override;

protected:
    void Begin() override;
    void OnStop() override;

private:
    unsigned m_times;
    bool m_wasVisible = true;
};

// Walks a sprite through the animation's frames; on a node that is not a sprite it only waits.
class AnimateAction final : public IntervalAction {
public:
    explicit AnimateAction(Ptr<Animation> animation);
    void Apply(float t) override;

protected:
    void Begin() override;
    void OnStop() override;

private:
    Sprite* TargetSprite() const;

    Ptr<Animation> m_animation;
    Ptr<SpriteFrame> m_original;
    std::size_t m_shown = static_cast<std::size_t>(-1);
};

// Calls a function with the node running the action as sender.
class CallAction final : public InstantAction {
public:
    explicit CallAction(std::function<void(Node* sender)> function);

protected:
    void Perform() override;

private:
    std::function<void(Node*)> m_function;
};

// Takes the node out of its parent, with cleanup.
class RemoveSelfAction final : public InstantAction {
public:
    RemoveSelfAction();

protected:
    void Perform() override;
};

class VisibilityAction final : public InstantAction {
public:
    explicit VisibilityAction(bool visible);

protected:
    void Perform() override;

private:
    bool m_visible;
};

// Builders: each returns a new action owned by the release pool.
namespace act {

IntervalAction* MoveTo(float duration, Point to);
IntervalAction* MoveBy(float duration, Point offset);
IntervalAction* ScaleTo(float duration, float scale);
IntervalAction* ScaleTo(float duration, float scaleX, float scaleY);
IntervalAction* RotateTo(float duration, float degrees);
IntervalAction* RotateBy(float duration, float degrees);
IntervalAction* FadeTo(float duration, std::uint8_t opacity);
IntervalAction* FadeIn(float duration);
IntervalAction* FadeOut(float duration);
IntervalAction* TintTo(float duration, Color3 color);
IntervalAction* Delay(float duration);
IntervalAction* Blink(float duration, unsigned times);
// Null for a null animation.
IntervalAction* Animate(Animation* animation);
Action* Call(std::function<void(Node* sender)> function);
Action* RemoveSelf();
Action* Show();
Action* Hide();
// Null entries and actions that already run are left out with a console line.
Action* Sequence(const std::vector<Action*>& actions);
// The same for a list written out at the call, without a vector in between.
Action* Sequence(std::initializer_list<Action*> actions);
// Null for a null action or one that already runs.
Action* Repeat(Action* action, unsigned times);
Action* Forever(Action* action);
IntervalAction* EaseSineOut(IntervalAction* action);

}  // namespace act
}  // namespace stage
