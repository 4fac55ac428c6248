// HandbookNum: one hand book, its kind and its (table id, count) entries.
#pragma once

#include <cstdint>

#include "HeroItem/PacketEntries.h"

struct HandbookNum {
    static constexpr int kCapacity = 256;

    using Entry = TableIdCount;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.List(m_count, m_entries);
    }

    Entry m_entries[kCapacity];
    std::int32_t m_count = 0;
    std::int32_t m_kind = -1;
};
