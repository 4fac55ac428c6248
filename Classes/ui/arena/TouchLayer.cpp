// The touch layer: registration at the menus' priority and the hand-over of a touch's beginning.
#include "arena/TouchLayer.h"

#include "stage/TouchRouter.h"

TouchLayer* TouchLayer::create() {
    return stage::Create<TouchLayer>();
}

TouchLayer::TouchLayer() {
    TrackAs("TouchLayer");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kPriority);
    SetSwallowTouches(true);
}

bool TouchLayer::OnTouch(const stage::TouchEvent& touch) {
    if (touch.phase != stage::TouchPhase::Began || !m_began) return false;
    return m_began(touch);
}
