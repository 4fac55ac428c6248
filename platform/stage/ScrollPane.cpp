// Scroll panes: the container, clamped offsets, timed offsets and dragging.
#include "ScrollPane.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Action.h"
#include "TouchRouter.h"
#include "system/Console.h"

namespace stage {
namespace {

// Scrolls a container node by moving it inside the pane: the offset is the container's own
// position and is stored nowhere else. Drags, direct calls and timed offsets end in
// PlaceContainer, which clamps, moves and then tells the listener. A timed offset is an action
// under the tag below; a direct call, a new touch, another timed offset and a container swap each
// stop it by that tag.
constexpr int kOffsetActionTag = 0x5c011;

// Walks the pane's offset from where it is to a target.
class OffsetAction final : public IntervalAction {
public:
    OffsetAction(float seconds, Point target) : IntervalAction(seconds), m_target(target) {}

    void Apply(float t) override {
        if (auto* pane = dynamic_cast<ScrollPane*>(Target())) {
            // The last step uses the target itself, since the interpolated sum may miss it by
            // rounding. PlaceContainer and not SetOffset, which would stop this very action.
            pane->PlaceContainer(t >= 1.0f ? m_target : m_start + (m_target - m_start) * t);
        }
    }

protected:
    void Begin() override {
        if (auto* pane = dynamic_cast<ScrollPane*>(Target())) m_start = pane->Offset();
    }

private:
    Point m_target;
    Point m_start;
};

bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void ScrollListener::PaneScrolled(ScrollPane&) {}

ScrollPane* ScrollPane::Create(Size viewSize, Node* container) {
    ScrollPane* pane = stage::Create<ScrollPane>(viewSize);
    if (container) pane->SetContainer(container);
    return pane;
}

ScrollPane::ScrollPane(Size viewSize) {
    TrackAs("ScrollPane");
    SetContentSize(viewSize);
    SetTouchMode(TouchMode::Targeted);
    SetTouchPriority(0);
    SetSwallowTouches(false);
    SetContainer(Node::Create());
}

void ScrollPane::SetViewSize(Size size) {
    SetContentSize(size);
    PlaceContainer(Offset());
}

void ScrollPane::SetContainer(Node* container) {
    if (!container || container == m_container.Get()) return;
    if (container->Parent()) {
        sys::ConsoleLog("stage: a scroll pane refused a container that has a parent");
        return;
    }
    const Point offset = m_container ? Offset() : Point{};
    StopActionByTag(kOffsetActionTag);
    if (m_container) RemoveChild(m_container.Get());
    m_container = container;
    container->SetAnchor(Point{});
    AddChild(container);
    // Clamped only now, because Clamp reads the size and scale of m_container, which must already
    // be the new one. Set directly, so a swap doesn't tell the listener.
    container->SetPosition(Clamp(offset));
}

Size ScrollPane::ScrollSize() const { return m_container->ContentSize(); }

void ScrollPane::SetScrollSize(Size size) {
    m_container->SetContentSize(size);
    PlaceContainer(Offset());
}

Point ScrollPane::Offset() const { return m_container->Position(); }

Point ScrollPane::MinOffset() const {
    const Size view = ViewSize();
    const Size inner = ScrollSize();
    const float x = view.width - inner.width * m_container->ScaleX();
    const float y = view.height - inner.height * m_container->ScaleY();
    // A view 300 wide over a container 500 wide at scale 2 gives 300 - 1000 = -700; over one 200
    // wide at scale 1 it gives 100, cut to 0, so a small container can't move. Staying at or below
    // MaxOffset is what std::clamp requires.
    return Point{std::isfinite(x) ? std::min(x, 0.0f) : 0.0f, std::isfinite(y) ? std::min(y, 0.0f) : 0.0f};
}

Point ScrollPane::Clamp(Point offset) const {
    const Point low = MinOffset();
    const Point high = MaxOffset();
    // std::clamp would let a NaN through, so one bad coordinate discards the whole point in favour
    // of the present position.
    if (!Finite(offset)) offset = m_container ? m_container->Position() : Point{};
    return Point{std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollPane::PlaceContainer(Point offset) {
    const Point clamped = Clamp(offset);
    // A listener that sets the same offset again ends here instead of recursing.
    if (clamped == m_container->Position()) return;
    m_container->SetPosition(clamped);
    OffsetChanged();
}

void ScrollPane::OffsetChanged() {
    if (m_listener) m_listener->PaneScrolled(*this);
}

void ScrollPane::SetOffset(Point offset) {
    StopActionByTag(kOffsetActionTag);
    PlaceContainer(offset);
}

void ScrollPane::SetOffset(Point offset, float seconds) {
    // Negated so that NaN also counts as no duration.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        SetOffset(offset);
        return;
    }
    StopActionByTag(kOffsetActionTag);
    Action* action = stage::Create<OffsetAction>(seconds, Clamp(offset));
    action->SetTag(kOffsetActionTag);
    RunAction(action);
}

bool ScrollPane::IsMovingToOffset() const { return ActionByTag(kOffsetActionTag) != nullptr; }

bool ScrollPane::OnTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        // One finger at a time: a second touch is declined until the tracked one ends.
        if (m_tracking || !isVisibleTransfer(false) || !ContainsWorldPoint(touch.location)) return false;
        StopActionByTag(kOffsetActionTag);
        m_tracking = true;
        m_trackedId = touch.id;
        m_touchMoved = false;
        return true;
    }
    if (!m_tracking || touch.id != m_trackedId) return false;
    if (touch.phase == TouchPhase::Moved) {
        if (touch.location != touch.start) m_touchMoved = true;
        // The step in the pane's own space, so a scaled or rotated pane still follows the finger.
        const Point now = ToNodeSpace(touch.location);
        const Point before = ToNodeSpace(touch.previous);
        Point step = now - before;
        if (!Finite(step)) return true;
        if (m_axis == ScrollAxis::Horizontal) step.y = 0.0f;
        if (m_axis == ScrollAxis::Vertical) step.x = 0.0f;
        // Steps build on the clamped offset, so overshoot isn't remembered: from x = -50 a step of
        // 80 gives 30, clamped to 0, and a step of -10 then moves the container at once.
        PlaceContainer(Offset() + step);
        return true;
    }
    if (touch.location != touch.start) m_touchMoved = true;
    m_tracking = false;
    return true;
}

void ScrollPane::LeavingStage() {
    // A touch cut off here may not report its end, and a tracking flag left set would make OnTouch
    // decline new touches.
    m_tracking = false;
    Layer::LeavingStage();
}

std::string ScrollPane::Describe() const {
    char text[96];
    const Point offset = Offset();
    std::snprintf(text, sizeof text, "offset=(%g,%g)", static_cast<double>(offset.x),
                  static_cast<double>(offset.y));
    const std::string touch = Layer::Describe();
    return touch.empty() ? std::string(text) : touch + " " + text;
}

}  // namespace stage
