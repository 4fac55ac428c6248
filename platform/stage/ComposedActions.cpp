// Actions run together, scale by a factor, and the turn about the vertical axis.
#include "ComposedActions.h"

#include <algorithm>

#include "Node.h"

namespace stage {

TogetherAction::TogetherAction(std::vector<Ptr<Action>> actions) : m_actions(actions) {
    TrackAs("TogetherAction");
}

TogetherAction::TogetherAction(Action* const* actions, std::size_t count) : m_actions(actions, count) {
    TrackAs("TogetherAction");
}

float TogetherAction::Duration() const {
    float longest = 0.0f;
    for (const Action* action : m_actions) longest = std::max(longest, action->Duration());
    return longest;
}

void TogetherAction::OnStart() {
    for (Action* action : m_actions) action->Start(Target());
}

float TogetherAction::OnAdvance(float dt) {
    // Every action gets the whole step; what is left over is what the last one to end did not use.
    float left = dt;
    bool allDone = true;
    for (Action* action : m_actions) {
        if (!action->IsRunning()) continue;
        const float unused = action->Advance(dt);
        if (!IsRunning()) return 0.0f;  // stopped from inside, e.g. by a call that removed the node
        if (!action->IsDone()) {
            allDone = false;
            continue;
        }
        left = std::min(left, unused);
        action->Stop();
    }
    if (!allDone) return 0.0f;
    Finish();
    return left;
}

void TogetherAction::OnStop() {
    for (Action* action : m_actions) action->Stop();
}

ScaleByAction::ScaleByAction(float duration, float factorX, float factorY)
    : IntervalAction(duration), m_factorX(factorX), m_factorY(factorY) {
    TrackAs("ScaleByAction");
}

void ScaleByAction::Begin() {
    m_startX = Target()->ScaleX();
    m_startY = Target()->ScaleY();
}

void ScaleByAction::Apply(float t) {
    const float x = m_startX + (m_startX * m_factorX - m_startX) * t;
    const float y = m_startY + (m_startY * m_factorY - m_startY) * t;
    Target()->SetScale(x, y);
}

TurnAction::TurnAction(float duration, float radius, float startDegrees, float deltaDegrees)
    : IntervalAction(duration),
      m_radius(radius),
      m_start(startDegrees),
      m_delta(deltaDegrees),
      m_angle(startDegrees) {
    TrackAs("TurnAction");
}

void TurnAction::Apply(float t) {
    m_angle = m_start + m_delta * t;
}

namespace act {

// Together is built with Sequence (Actions.cpp), whose filter it shares.

IntervalAction* ScaleBy(float duration, float factor) {
    return Create<ScaleByAction>(duration, factor, factor);
}
IntervalAction* ScaleBy(float duration, float factorX, float factorY) {
    return Create<ScaleByAction>(duration, factorX, factorY);
}
IntervalAction* Turn(float duration, float radius, float startDegrees, float deltaDegrees) {
    return Create<TurnAction>(duration, radius, startDegrees, deltaDegrees);
}

}  // namespace act
}  // namespace stage
