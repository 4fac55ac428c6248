// The entries of the fight ranking and of the campaign ranking, 60 bytes each.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

// Both entries open with the player's guid and a 32-byte name, then differ in the numbers that
// follow.
struct RankingListFightData {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_player);
        io.Text(m_name);
        io.Int(m_value1);
        io.Int(m_value2);
        io.Int(m_value3);
        // 8 + 32 + 3 x 4 + 8 = 60; fields travel singly, so padding before the int64 stays off the
        // wire.
        io.Int(m_value64);
    }

    X_GUID m_player;
    FixedText<32> m_name;
    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;
    std::int32_t m_value3 = 0;
    std::int64_t m_value64 = 0;
};

struct RankingListCopyScenetData {
    static constexpr int kValueCount = 5;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_player);
        io.Text(m_name);
        // 8 + 32 + 5 x 4 = 60.
        io.Array(m_values);
    }

    X_GUID m_player;
    FixedText<32> m_name;
    std::int32_t m_values[kValueCount] = {};
};
