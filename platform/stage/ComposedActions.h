// Actions beside the basic set: several actions run together, scale by a factor, and the turn
// about the vertical axis, which takes its time but changes nothing drawn.
#pragma once

#include <initializer_list>
#include <vector>

#include "Action.h"

namespace stage {

// Starts all its actions at once on the same node; it ends when the longest has ended, and its
// duration is that of the longest.
class TogetherAction final : public Action {
public:
    explicit TogetherAction(std::vector<Ptr<Action>> actions);
    // The `count` actions (none may be null).
    TogetherAction(Action* const* actions, std::size_t count);
    float Duration() const override;

protected:
    void OnStart() override;
    float OnAdvance(float dt) override;
    void OnStop() override;

private:
    ActionList m_actions;
};

// Multiplies the scale the node has when the action starts.
class ScaleByAction final : public IntervalAction {
public:
    ScaleByAction(float duration, float factorX, float factorY);
    void Apply(float t) override;

protected:
    void Begin() override;

private:
    float m_factorX, m_factorY;
    float m_startX = 1.0f, m_startY = 1.0f;
};

// A camera turning around the node, by degrees about the vertical axis. The stand-in draws flat,
// so only the time and the angle it has reached are real; the node's properties stay as they are.
class TurnAction final : public IntervalAction {
public:
    TurnAction(float duration, float radius, float startDegrees, float deltaDegrees);
    void Apply(float t) override;

    float Radius() const { return m_radius; }
    // The angle reached so far (the start angle before the first step).
    float Angle() const { return m_angle; }

private:
    float m_radius;
    float m_start;
    float m_delta;
    float m_angle;
};

namespace act {

// Null entries and actions that already run are left out with a console line.
Action* Together(const std::vector<Action*>& actions);
// The same for a list written out at the call, without a vector in between.
Action* Together(std::initializer_list<Action*> actions);
IntervalAction* ScaleBy(float duration, float factor);
IntervalAction* ScaleBy(float duration, float factorX, float factorY);
IntervalAction* Turn(float duration, float radius, float startDegrees, float deltaDegrees);

}  // namespace act
}  // namespace stage
