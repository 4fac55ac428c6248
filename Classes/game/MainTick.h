// The scheduled frame tick: turns the scheduler's seconds into the game's whole milliseconds.
#pragma once

#include "stage/Object.h"

class MainTick final : public stage::Object {
public:
    const char* ClassName() const override { return "MainTick"; }
    // Game::Tick with dt seconds as whole milliseconds (truncated).
    void updateLogic(float dt);
    static unsigned ToMilliseconds(float dt);
};
