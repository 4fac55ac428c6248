// The store of the tower's random prize offer; filled by its packet handlers, read by the screens.
#pragma once

class StairAskRandPrizeData {
public:
    StairAskRandPrizeData() = default;
    void Release() {}
};
