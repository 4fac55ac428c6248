// The store of the tower's floor prizes; filled by its packet handlers, read by the screens.
#pragma once

class StairPrizeData {
public:
    StairPrizeData() = default;
    void Release() {}
};
