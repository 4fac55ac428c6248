// A window onto a larger container that the finger drags: offsets, clamping and timed offsets.
#pragma once

#include "Layer.h"

namespace stage {

class ScrollPane;

enum class ScrollAxis { Horizontal, Vertical, Both };

// Told after every change of the offset, by a drag, a call or a timed offset.
class ScrollListener {
public:
    virtual void PaneScrolled(ScrollPane& pane);

protected:
    ~ScrollListener() = default;
};

// The pane's content size is its view size; the container is its one child and sits at the
// offset, so the offset (0, 0) shows the container's lower left corner at the view's lower left
// corner. Offsets stay between MinOffset (view size minus scaled container size, but not above 0)
// and MaxOffset (0, 0) on every axis: the end of the container never leaves the view's edge.
//
// Registered as a targeted handler at priority 0 that does not swallow, so the buttons inside
// it still get the touch. A touch that begins inside the view while the pane and its ancestors
// are visible is claimed; while it moves, the container follows the finger one to one along the
// pane's axes, clamped; when it ends the container stays where it is (no inertia, no bounce).
class ScrollPane : public Layer {
public:
    static ScrollPane* Create(Size viewSize, Node* container = nullptr);
    explicit ScrollPane(Size viewSize);

    Size ViewSize() const { return ContentSize(); }
    void SetViewSize(Size size);
    // The scrolled node (a plain node until replaced). Replacing it keeps the offset, clamped.
    Node* Container() const { return m_container.Get(); }
    void SetContainer(Node* container);
    // The container's size.
    Size ScrollSize() const;
    void SetScrollSize(Size size);

    ScrollAxis Axis() const { return m_axis; }
    void SetAxis(ScrollAxis axis) { m_axis = axis; }

    Point Offset() const;
    Point MinOffset() const;
    Point MaxOffset() const { return Point{}; }
    // Moves the container at once, clamped; stops a timed offset.
    void SetOffset(Point offset);
    // Moves the container to the clamped offset in `seconds` of stage time (scaled by the time
    // scale, only while the pane is on stage); a duration of 0 or less moves at once.
    void SetOffset(Point offset, float seconds);
    bool IsMovingToOffset() const;

    // Whether a touch is being tracked, and whether that touch (or the last one) moved the finger.
    bool IsDragging() const { return m_tracking; }
    bool TouchMoved() const { return m_touchMoved; }

    // Not owned: the listener (usually the view holding the pane) clears itself before it goes.
    void SetListener(ScrollListener* listener) { m_listener = listener; }
    ScrollListener* Listener() const { return m_listener; }

    bool OnTouch(const TouchEvent& touch) override;

    // Used by the timed offset: places the container, clamped, and tells the listener.
    void PlaceContainer(Point offset);

protected:
    // After every change of the offset; the base tells the listener.
    virtual void OffsetChanged();
    void LeavingStage() override;
    std::string Describe() const override;
    Point Clamp(Point offset) const;

private:
    Ptr<Node> m_container;
    ScrollAxis m_axis = ScrollAxis::Both;
    ScrollListener* m_listener = nullptr;  // not owned
    bool m_tracking = false;
    int m_trackedId = 0;
    bool m_touchMoved = false;
};

}  // namespace stage
