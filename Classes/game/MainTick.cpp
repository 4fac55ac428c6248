// Frame tick.
#include "MainTick.h"

#include "Game.h"

unsigned MainTick::ToMilliseconds(float dt) {
    // A negative or absurd delta (clock trouble) must not become a huge unsigned tick.
    if (!(dt > 0.0f)) return 0;
    const float ms = dt * 1000.0f;
    if (ms >= 4.0e9f) return 4000000000u;
    return static_cast<unsigned>(ms);
}

void MainTick::updateLogic(float dt) {
    if (Game* game = Game::GetSingletonPtr()) game->Tick(ToMilliseconds(dt));
}
