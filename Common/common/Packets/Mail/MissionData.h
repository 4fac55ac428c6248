// MissionData: the server's record of one mission (task), 28 bytes.
#pragma once

#include <cstdint>

struct MissionData {
    static constexpr int kProgressCount = 5;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_id);
        io.Int(m_state);
        io.Array(m_progress);
    }

    std::int32_t m_id = -1;
    std::int32_t m_state = 0;
    std::int32_t m_progress[kProgressCount] = {};  // the first is the done count
};
