// CopySceneLevelState: a campaign level's three state bytes, always status, stars, challenges today.
#pragma once

#include <cstdint>

struct CopySceneLevelState {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_status);
        io.Int(m_stars);
        io.Int(m_challenges);
    }

    std::uint8_t m_status = 255;
    std::uint8_t m_stars = 255;
    std::uint8_t m_challenges = 255;  // challenges made today
};
