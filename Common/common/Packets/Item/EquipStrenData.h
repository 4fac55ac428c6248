// EquipStrenData: the strengthening steps of one piece of equipment.
#pragma once

#include <cstdint>

struct EquipStrenData {
    static constexpr int kStepCapacity = 150;

    // On the wire each step's three values are interleaved; in memory they are three arrays, which the
    // item model reads.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_count);
        const int n = io.Counted(m_count, kStepCapacity);
        for (int i = 0; i < n; ++i) {
            io.Int(m_values1[i]);
            io.Int(m_values2[i]);
            io.Int(m_values3[i]);
        }
    }

    std::int32_t m_count = 0;
    std::int32_t m_values1[kStepCapacity] = {};
    std::int32_t m_values2[kStepCapacity] = {};
    std::int32_t m_values3[kStepCapacity] = {};
};
