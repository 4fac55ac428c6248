// The tower rankings: four lists (one per difficulty) of ten entries, their counts and one further
// value; the tower-ranking handler copies them entry by entry.
#pragma once

#include "FixedText.h"
#include "XGuid.h"

struct StairChartsNewEntry {
    X_GUID m_player;
    FixedText<32> m_name;  // copied bounded from the packet
    int m_floorReached = 0;
    int m_score = 0;
    int m_value2 = 0;
    int m_rank = 0;
    int m_value4 = 0;
};

class StairChartsNewData {
public:
    static constexpr int kCharts = 4;
    static constexpr int kEntries = 10;

    StairChartsNewData() = default;
    void Release() {}

    StairChartsNewEntry m_charts[kCharts][kEntries];
    int m_chartCounts[kCharts] = {-1, -1, -1, -1};
    int m_chartValue = 0;
};
