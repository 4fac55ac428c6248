// Use_Item_Award: one award of an item use or a box, 13 bytes on the wire.
#pragma once

#include <cstdint>

struct Use_Item_Award {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Int(m_count);
        io.Int(m_tableId);
        io.Int(m_value);
    }

    // Kind 255, the rest 0.
    void CleanUp() { *this = Use_Item_Award{}; }

    std::uint8_t m_kind = 0xFF;  // 3, 7 and 8 are shown as tips
    std::int32_t m_count = 0;    // an award with a negative count is skipped
    std::int32_t m_tableId = 0;  // item table id
    std::int32_t m_value = 0;    // not used by the client
};
