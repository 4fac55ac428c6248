// The wall that lets every touch through.
#include "CrossWall.h"

CrossWall* CrossWall::create() {
    return stage::Create<CrossWall>();
}

CrossWall::CrossWall() {
    TrackAs("CrossWall");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kPriority);
    SetSwallowTouches(true);
}

bool CrossWall::OnTouch(const stage::TouchEvent&) {
    return false;
}
