// The player's magic books: six books of up to thirty pages each.
#pragma once

#include <cstdint>

#include "XGuid.h"

// One page, 12 bytes; its second and third values travel swapped.
struct MagicBook {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value1);
        io.Int(m_value3);
        io.Int(m_value2);
    }

    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;
    std::int32_t m_value3 = 0;
};

// One book: its page count and value, the pages, then fourteen values.
struct MagicBooks {
    static constexpr int kPageCapacity = 30;
    static constexpr int kValueCount = 14;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_pageCount);
        io.Int(m_bookValue);
        io.Elements(m_pages, m_pageCount);
        io.Array(m_values);
    }

    MagicBook m_pages[kPageCapacity];
    std::int32_t m_bookValue = 0;
    std::int32_t m_pageCount = 0;
    std::int32_t m_values[kValueCount] = {};
};

struct _MAGICBOOKDB_LOAD {
    static constexpr int kValueCount = 14;
    static constexpr int kBookCount = 6;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_owner);
        io.Array(m_values);
        io.Array(m_books);  // always all six
    }

    X_GUID m_owner;
    std::int32_t m_values[kValueCount] = {};
    MagicBooks m_books[kBookCount];
};
