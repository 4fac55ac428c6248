// The store of the tower's last purchase result; filled by its packet handlers, read by the screens.
#pragma once

class StairBuyResultData {
public:
    StairBuyResultData() = default;
    void Release() {}
};
