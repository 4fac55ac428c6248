// AchieveData and AchieveTime: the state and the time window of one achievement, 12 bytes each.
#pragma once

#include <cstdint>

struct AchieveData {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_id);
        io.Int(m_state);
        io.Int(m_progress);
    }

    std::int32_t m_id = -1;    // key of the achievement table
    std::int32_t m_state = 0;  // 1 when done
    std::int32_t m_progress = 0;
};

struct AchieveTime {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_unused);
        io.Int(m_start);
        io.Int(m_end);
    }

    std::int32_t m_unused = 0;
    std::int32_t m_start = 0;  // 0: the table's own
    std::int32_t m_end = 0;    // 0: the table's own
};
