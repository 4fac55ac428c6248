// A full-window layer in front of its screen's menus that hands each touch's beginning to a member
// function of its target (the screen's view), so a screen can take taps on pictures that are no
// buttons.
#pragma once

#include <functional>

#include "stage/Layer.h"

namespace stage {
struct TouchEvent;
}  // namespace stage

// Registered while on stage as a swallowing targeted handler at kPriority, the menus' own priority:
// being newer than the screen's layout menus it is asked before them. A touch whose beginning the
// target takes (true) is swallowed; every other touch, and every touch while no target is set, goes
// on to the handlers behind. Only the beginning is passed on.
class TouchLayer : public stage::Layer {
public:
    static constexpr int kPriority = -128;
    using Began = std::function<bool(const stage::TouchEvent&)>;

    static TouchLayer* create();
    // A layer aimed at `target`'s member function (the target is the node the layer sits on, so it
    // outlives the layer's time on stage).
    template <class T>
    static TouchLayer* create(T* target, bool (T::*began)(const stage::TouchEvent&)) {
        TouchLayer* layer = create();
        layer->setTarget(target, began);
        return layer;
    }
    TouchLayer();

    template <class T>
    void setTarget(T* target, bool (T::*began)(const stage::TouchEvent&)) {
        if (target && began)
            m_began = [target, began](const stage::TouchEvent& touch) { return (target->*began)(touch); };
        else
            m_began = nullptr;
    }
    void clearTarget() { m_began = nullptr; }
    bool hasTarget() const { return static_cast<bool>(m_began); }

    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    ~TouchLayer() override = default;

private:
    Began m_began;
};
