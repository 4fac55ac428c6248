// The store of the mystery shop with its refresh countdowns; filled by its packet handlers, read by the
// screens.
#pragma once

class GoodsReturnData {
public:
    GoodsReturnData() = default;
    void Release() {}
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }
};
