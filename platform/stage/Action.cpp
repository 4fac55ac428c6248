// Action base, timed and instant actions, sequence, repeat and sine-out ease.
#include "Action.h"

#include <cmath>

#include "system/Console.h"

namespace stage {

Action::Action() { TrackAs("Action"); }

void Action::Start(Node* target) {
    m_target = target;
    m_done = false;
    OnStart();
}

float Action::Advance(float dt) {
    if (!IsRunning() || m_done) return dt;
    return OnAdvance(dt);
}

void Action::Stop() {
    if (!m_target) return;
    OnStop();
    m_target = nullptr;
}

IntervalAction::IntervalAction(float duration) : m_duration(duration) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        sys::ConsoleLog("stage: an action duration of %g s runs as 0 s", static_cast<double>(duration));
        m_duration = 0.0f;
    }
}

void IntervalAction::OnStart() {
    m_elapsed = 0.0f;
    Begin();
}

float IntervalAction::OnAdvance(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= m_duration) {
        const float left = m_elapsed - m_duration;
        m_elapsed = m_duration;
        Apply(1.0f);
        Finish();
        return left;
    }
    Apply(m_elapsed / m_duration);
    return 0.0f;
}

float InstantAction::OnAdvance(float dt) {
    Finish();  // before Perform, which may stop or even restart this action
    Perform();
    return dt;
}

ActionList::ActionList(std::size_t count)
    : m_spill(count > kInPlace ? new Action*[count] : nullptr), m_items(m_spill ? m_spill.get() : m_inPlace),
      m_count(count) {}

ActionList::ActionList(Action* const* actions, std::size_t count) : ActionList(count) {
    for (std::size_t i = 0; i < count; ++i) {
        m_items[i] = actions[i];
        m_items[i]->Retain();
    }
}

ActionList::ActionList(const std::vector<Ptr<Action>>& actions) : ActionList(actions.size()) {
    for (std::size_t i = 0; i < m_count; ++i) {
        m_items[i] = actions[i].Get();
        m_items[i]->Retain();
    }
}

ActionList::~ActionList() {
    // First to last, as a list of counted pointers releases them.
    for (std::size_t i = 0; i < m_count; ++i) m_items[i]->Release();
}

SequenceAction::SequenceAction(std::vector<Ptr<Action>> actions) : m_actions(actions) {
    TrackAs("SequenceAction");
}

SequenceAction::SequenceAction(Action* const* actions, std::size_t count) : m_actions(actions, count) {
    TrackAs("SequenceAction");
}

float SequenceAction::Duration() const {
    float total = 0.0f;
    for (const Action* action : m_actions) total += action->Duration();
    return total;
}

void SequenceAction::OnStart() { m_index = 0; }

float SequenceAction::OnAdvance(float dt) {
    while (m_index < m_actions.Size()) {
        // The list never changes after construction and whoever advances this sequence holds it,
        // so the child lives through the step without a reference of its own.
        Action* current = m_actions[m_index];
        if (!current->IsRunning()) current->Start(Target());
        dt = current->Advance(dt);
        if (!IsRunning()) return 0.0f;  // stopped from inside, e.g. by a call that removed the node
        if (!current->IsDone()) return 0.0f;
        current->Stop();
        ++m_index;
    }
    Finish();
    return dt;
}

void SequenceAction::OnStop() {
    if (m_index < m_actions.Size()) m_actions[m_index]->Stop();
}

RepeatAction::RepeatAction(Ptr<Action> action, unsigned times) : m_action(std::move(action)), m_times(times) {
    TrackAs("RepeatAction");
}

float RepeatAction::Duration() const {
    if (m_times == kForever) return kEndless;
    return m_action->Duration() * static_cast<float>(m_times);
}

void RepeatAction::OnStart() { m_count = 0; }

float RepeatAction::OnAdvance(float dt) {
    if (m_times == 0) {
        Finish();
        return dt;
    }
    for (;;) {
        if (!m_action->IsRunning()) m_action->Start(Target());
        const float before = dt;
        dt = m_action->Advance(dt);
        if (!IsRunning()) return 0.0f;
        if (!m_action->IsDone()) return 0.0f;
        m_action->Stop();
        if (m_times != kForever && ++m_count >= m_times) {
            Finish();
            return dt;
        }
        // A cycle that used no time would otherwise repeat without end within this step.
        if (dt >= before) return 0.0f;
    }
}

void RepeatAction::OnStop() { m_action->Stop(); }

EaseSineOutAction::EaseSineOutAction(Ptr<IntervalAction> action)
    : IntervalAction(action->Duration()), m_action(std::move(action)) {
    TrackAs("EaseSineOutAction");
}

void EaseSineOutAction::Begin() { m_action->Start(Target()); }

void EaseSineOutAction::Apply(float t) {
    constexpr float kHalfPi = 1.57079632679f;
    m_action->Apply(t >= 1.0f ? 1.0f : std::sin(t * kHalfPi));
}

void EaseSineOutAction::OnStop() { m_action->Stop(); }

}  // namespace stage
