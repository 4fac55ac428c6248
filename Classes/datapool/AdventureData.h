// The store of the adventure count and rest time; filled by its packet handlers, read by the screens.
#pragma once

class AdventureData {
public:
    AdventureData() = default;
    void Release() {}
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }
};
