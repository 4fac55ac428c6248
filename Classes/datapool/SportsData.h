// The store of the arena ladder and its countdowns; filled by its packet handlers, read by the screens.
#pragma once

class SportsData {
public:
    SportsData() = default;
    void Initial() {}
    void Release() {}
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }
};
