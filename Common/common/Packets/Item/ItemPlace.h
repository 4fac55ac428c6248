// ItemPlace: where an item lies, its container and its place there, as the item moves carry it.
#pragma once

#include <cstdint>

struct ItemPlace {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_container);
        io.Int(m_place);
    }

    std::uint8_t m_container = 0xFF;  // 255: none
    std::int16_t m_place = -1;
};
