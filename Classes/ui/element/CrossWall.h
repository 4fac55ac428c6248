// A full-window layer registered far in front of every screen that takes no touch itself.
#pragma once

#include "stage/Layer.h"

class CrossWall : public stage::Layer {
public:
    static constexpr int kPriority = -192;

    static CrossWall* create();
    CrossWall();

    // Refuses every touch, so the handlers behind it still get it.
    bool OnTouch(const stage::TouchEvent& touch) override;
};
