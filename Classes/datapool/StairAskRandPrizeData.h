// The tower's random prize flag: set when a reward draw is due, cleared by the tower screen.
#pragma once

class StairAskRandPrizeData {
public:
    StairAskRandPrizeData() = default;
    void Release() {}

    int m_drawDue = 0;
};
