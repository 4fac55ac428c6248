// RecruitReturnData: what one lottery draw gave, table ids with their counts.
#pragma once

#include <cstdint>

#include "Packet.h"

struct RecruitReturnData {
    static constexpr int kCapacity = 10;

    // The pairs carried and usable: the received count within 0..10.
    int Count() const { return Packet::ReceivedCount(m_count, kCapacity); }

    // On the wire the pairs are interleaved (table id, count); in memory they are two arrays.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_count);
        const int n = io.Counted(m_count, kCapacity);
        for (int i = 0; i < n; ++i) {
            io.Int(m_tableIds[i]);
            io.Int(m_counts[i]);
        }
    }

    std::int32_t m_tableIds[kCapacity] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t m_counts[kCapacity] = {};
    std::int32_t m_count = 0;
};
