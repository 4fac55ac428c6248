// HandbookNum: one hand book, its kind and its (table id, count) entries.
#pragma once

#include <cstdint>

struct HandbookNum {
    static constexpr int kCapacity = 256;

    struct Entry {
        template <class IO>
        void Transfer(IO& io) {
            io.Int(m_tableId);
            io.Int(m_count);
        }

        std::int32_t m_tableId = -1;
        std::int32_t m_count = 0;
    };

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.List(m_count, m_entries);
    }

    Entry m_entries[kCapacity];
    std::int32_t m_count = 0;
    std::int32_t m_kind = -1;
};
