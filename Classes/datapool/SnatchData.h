// The store of the plunder competitors; filled by its packet handlers, read by the screens.
#pragma once

class SnatchData {
public:
    SnatchData() = default;
    void Initial() {}
    void Release() {}
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }
};
