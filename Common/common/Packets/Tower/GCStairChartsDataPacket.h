// GCStairChartsDataPacket (365): the four tower charts of ten entries and five chart values;
// 2420 bytes, no counts.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"
#include "XGuid.h"

// One chart entry; 60 bytes.
struct StairChartEntry {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_player);
        io.Text(m_name);
        io.Array(m_values);
        io.Int(m_lastValue);
    }

    X_GUID m_player;
    FixedText<32> m_name;  // may fill all 32 bytes
    std::int32_t m_values[4] = {};
    std::int32_t m_lastValue = 0;
};

class GCStairChartsDataPacket final : public PacketOf<GCStairChartsDataPacket, 365> {
public:
    static constexpr int kCharts = 4;
    static constexpr int kEntries = 10;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        for (auto& chart : m_charts) io.Array(chart);
        io.Array(m_chartValues);
        io.Int(m_chartValue);
    }

    StairChartEntry m_charts[kCharts][kEntries];
    std::int32_t m_chartValues[4] = {};
    std::int32_t m_chartValue = 0;
};
