// The store of the tower's random items; filled by its packet handlers, read by the screens.
#pragma once

class StairRandItemData {
public:
    StairRandItemData() = default;
    void Release() {}
};
