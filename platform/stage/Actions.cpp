// Property actions, instant actions and their builders.
#include "Actions.h"

#include <cmath>

#include "ComposedActions.h"
#include "Node.h"
#include "Sprite.h"
#include "system/Console.h"

namespace stage {
namespace {

// Changes node properties over time, runs one-shot effects, and builds both through small
// functions that turn away unusable input. An interval action reads its starting values from the
// node in Begin; Apply then works out each value from those and the fraction t, not from the
// previous frame, so rounding does not pile up. Begin must therefore run before Apply, and again
// on a restart. Blinking and frame animation also put the node's state back in OnStop. The
// composite builders share one filter, ComposedOf, which drops bad entries and keeps the order.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Mixes as floats, so going down works as well as going up, and rounds to the nearest value
// instead of cutting off: 0 to 255 at t 0.5 gives 127.5, stored as 128.
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(Lerp(static_cast<float>(a), static_cast<float>(b), t)));
}

// An action holds one target and one manager slot at a time, so one that is already running cannot
// also become part of another.
bool Usable(const Action* action, const char* builder) {
    if (!action) {
        sys::ConsoleLog("stage: %s was given a null action", builder);
        return false;
    }
    if (action->IsRunning()) {
        sys::ConsoleLog("stage: %s was given a %s that already runs", builder, action->ClassName());
        return false;
    }
    return true;
}

// A composite of the usable ones of `actions`, in order; a copy is made only when one is left out.
template <class Composite>
Action* ComposedOf(Action* const* actions, std::size_t count, const char* builder) {
    // Filled from the first bad entry on. For A, null, B: A passes without a copy, the null copies
    // A into the list, then B is appended, giving A, B.
    std::vector<Action*> kept;
    bool leftOut = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (Usable(actions[i], builder)) {
            if (leftOut) kept.push_back(actions[i]);
        } else if (!leftOut) {
            leftOut = true;
            kept.assign(actions, actions + i);
        }
    }
    // With every entry left out this still builds a composite, an empty one, and does not return
    // null.
    return leftOut ? Create<Composite>(kept.data(), kept.size()) : Create<Composite>(actions, count);
}

}  // namespace

MoveAction::MoveAction(float duration, Point value, bool relative)
    : IntervalAction(duration), m_value(value), m_relative(relative) {
    TrackAs("MoveAction");
}

void MoveAction::Begin() {
    m_start = Target()->Position();
    // Both modes end up as an offset, so Apply has one formula. From x 40 with value 100: relative
    // moves by 100 and is at 90 halfway; absolute moves by 60 and is at 70 halfway.
    m_delta = m_relative ? m_value : m_value - m_start;
}

void MoveAction::Apply(float t) { Target()->SetPosition(m_start + m_delta * t); }

ScaleAction::ScaleAction(float duration, float scaleX, float scaleY)
    : IntervalAction(duration), m_endX(scaleX), m_endY(scaleY) {
    TrackAs("ScaleAction");
}

void ScaleAction::Begin() {
    m_startX = Target()->ScaleX();
    m_startY = Target()->ScaleY();
}

void ScaleAction::Apply(float t) { Target()->SetScale(Lerp(m_startX, m_endX, t), Lerp(m_startY, m_endY, t)); }

RotateAction::RotateAction(float duration, float degrees, bool relative)
    : IntervalAction(duration), m_value(degrees), m_relative(relative) {
    TrackAs("RotateAction");
}

void RotateAction::Begin() {
    m_start = Target()->Rotation();
    // The plain difference, so from 350 to 10 degrees turns back by 340 and not forward by 20.
    m_delta = m_relative ? m_value : m_value - m_start;
}

void RotateAction::Apply(float t) { Target()->SetRotation(m_start + m_delta * t); }

FadeAction::FadeAction(float duration, std::uint8_t opacity) : IntervalAction(duration), m_end(opacity) {
    TrackAs("FadeAction");
}

void FadeAction::Begin() { m_start = Target()->Opacity(); }

void FadeAction::Apply(float t) { Target()->SetOpacity(LerpByte(m_start, m_end, t)); }

TintAction::TintAction(float duration, Color3 color) : IntervalAction(duration), m_end(color) { TrackAs("TintAction"); }

void TintAction::Begin() { m_start = Target()->Color(); }

void TintAction::Apply(float t) {
    Target()->SetColor(
        Color3{LerpByte(m_start.r, m_end.r, t), LerpByte(m_start.g, m_end.g, t), LerpByte(m_start.b, m_end.b, t)});
}

DelayAction::DelayAction(float duration) : IntervalAction(duration) { TrackAs("DelayAction"); }

BlinkAction::BlinkAction(float duration, unsigned times) : IntervalAction(duration), m_times(times) {
    TrackAs("BlinkAction");
}

void BlinkAction::Begin() { m_wasVisible = Target()->IsVisible(); }

void BlinkAction::Apply(float t) {
    // Zero blinks would divide by zero below; the node keeps its visibility and the action just
    // lasts its time.
    if (m_times == 0) return;
    const float slice = 1.0f / static_cast<float>(m_times);
    const float within = std::fmod(t, slice);
    // The first half of a slice is hidden, the second shown. With 2 blinks a slice is 0.5: t 0.1
    // hides, t 0.3 shows, t 0.6 leaves 0.1 and hides again.
    Target()->SetVisible(within > slice / 2.0f);
}

// Needed for a stop halfway too, when the last Apply may have left the node hidden.
void BlinkAction::OnStop() { Target()->SetVisible(m_wasVisible); }

// The base is initialized before m_animation, so the duration is read while the parameter still
// holds the animation; the move comes after.
AnimateAction::AnimateAction(Ptr<Animation> animation)
    : IntervalAction(animation->Duration()), m_animation(std::move(animation)) {
    TrackAs("AnimateAction");
}

Sprite* AnimateAction::TargetSprite() const { return dynamic_cast<Sprite*>(Target()); }

void AnimateAction::Begin() {
    // No real index equals this value, so the first Apply sets a frame even if the last run ended
    // on the same one.
    m_shown = static_cast<std::size_t>(-1);
    Sprite* sprite = TargetSprite();
    if (!sprite) {
        sys::ConsoleLog("stage: a frame animation runs on a %s, which shows no frames", Target()->ClassName());
        m_original.Reset();
        return;
    }
    m_original = sprite->Frame();
}

void AnimateAction::Apply(float t) {
    Sprite* sprite = TargetSprite();
    if (!sprite) return;
    const auto& frames = m_animation->Frames();
    const std::size_t total = frames.size() * m_animation->Loops();
    std::size_t step = static_cast<std::size_t>(t * static_cast<float>(total));
    // At t 1 the product equals total, one past the last step. With 4 frames and 2 loops, t 0.6
    // gives step 4, frame 0 of the second run; t 1 gives 8, held to 7, which is frame 3.
    if (step >= total) step = total - 1;
    const std::size_t index = step % frames.size();
    // Several updates usually fall within one frame's time; the sprite is touched only when the
    // index changes.
    if (index == m_shown) return;
    m_shown = index;
    sprite->SetFrame(frames[index].Get());
}

void AnimateAction::OnStop() {
    Sprite* sprite = TargetSprite();
    if (sprite && m_original && m_animation->RestoresOriginalFrame()) sprite->SetFrame(m_original.Get());
    // Dropped whether or not it was restored, so a finished action does not keep the old frame
    // alive.
    m_original.Reset();
}

CallAction::CallAction(std::function<void(Node*)> function) : m_function(std::move(function)) {
    TrackAs("CallAction");
}

void CallAction::Perform() {
    // Calling an empty std::function throws, so an action built without a function does nothing.
    if (m_function) m_function(Target());
}

RemoveSelfAction::RemoveSelfAction() { TrackAs("RemoveSelfAction"); }

// During ActionManager::Update the step holds both the node and this action, so neither is
// destroyed under this call.
void RemoveSelfAction::Perform() { Target()->RemoveFromParent(true); }

VisibilityAction::VisibilityAction(bool visible) : m_visible(visible) { TrackAs("VisibilityAction"); }

void VisibilityAction::Perform() { Target()->SetVisible(m_visible); }

namespace act {

IntervalAction* MoveTo(float duration, Point to) { return Create<MoveAction>(duration, to, false); }
IntervalAction* MoveBy(float duration, Point offset) { return Create<MoveAction>(duration, offset, true); }
IntervalAction* ScaleTo(float duration, float scale) { return Create<ScaleAction>(duration, scale, scale); }
IntervalAction* ScaleTo(float duration, float scaleX, float scaleY) {
    return Create<ScaleAction>(duration, scaleX, scaleY);
}
IntervalAction* RotateTo(float duration, float degrees) { return Create<RotateAction>(duration, degrees, false); }
IntervalAction* RotateBy(float duration, float degrees) { return Create<RotateAction>(duration, degrees, true); }
IntervalAction* FadeTo(float duration, std::uint8_t opacity) { return Create<FadeAction>(duration, opacity); }
IntervalAction* FadeIn(float duration) { return FadeTo(duration, 255); }
IntervalAction* FadeOut(float duration) { return FadeTo(duration, 0); }
IntervalAction* TintTo(float duration, Color3 color) { return Create<TintAction>(duration, color); }
IntervalAction* Delay(float duration) { return Create<DelayAction>(duration); }
IntervalAction* Blink(float duration, unsigned times) { return Create<BlinkAction>(duration, times); }

IntervalAction* Animate(Animation* animation) {
    // The null result may be passed straight on: Sequence and Together leave it out, while Repeat
    // and EaseSineOut return null in turn.
    if (!animation) {
        sys::ConsoleLog("stage: Animate was given no animation");
        return nullptr;
    }
    return Create<AnimateAction>(Ptr<Animation>(animation));
}

Action* Call(std::function<void(Node*)> function) { return Create<CallAction>(std::move(function)); }
Action* RemoveSelf() { return Create<RemoveSelfAction>(); }
Action* Show() { return Create<VisibilityAction>(true); }
Action* Hide() { return Create<VisibilityAction>(false); }

Action* Sequence(const std::vector<Action*>& actions) {
    return ComposedOf<SequenceAction>(actions.data(), actions.size(), "Sequence");
}

Action* Sequence(std::initializer_list<Action*> actions) {
    return ComposedOf<SequenceAction>(actions.begin(), actions.size(), "Sequence");
}

// Declared with the together action; built here to share the sequence's filter.
Action* Together(const std::vector<Action*>& actions) {
    return ComposedOf<TogetherAction>(actions.data(), actions.size(), "Together");
}

Action* Together(std::initializer_list<Action*> actions) {
    return ComposedOf<TogetherAction>(actions.begin(), actions.size(), "Together");
}

Action* Repeat(Action* action, unsigned times) {
    // A wrapper has just this one action, so a refusal leaves nothing to build, unlike in a
    // sequence, which goes on with the rest.
    if (!Usable(action, "Repeat")) return nullptr;
    return Create<RepeatAction>(Ptr<Action>(action), times);
}

Action* Forever(Action* action) { return Repeat(action, RepeatAction::kForever); }

IntervalAction* EaseSineOut(IntervalAction* action) {
    if (!Usable(action, "EaseSineOut")) return nullptr;
    return Create<EaseSineOutAction>(Ptr<IntervalAction>(action));
}

}  // namespace act
}  // namespace stage
