// The store of the tower ranking; filled by its packet handlers, read by the screens.
#pragma once

class StairChartsNewData {
public:
    StairChartsNewData() = default;
    void Release() {}
};
