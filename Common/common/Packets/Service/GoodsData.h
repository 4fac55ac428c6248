// GoodsData: one goods slot of a shop, 16 bytes.
#pragma once

#include <cstdint>

struct GoodsData {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_tableId);
        io.Int(m_kind);
        io.Int(m_priceKind);
        io.Int(m_price);
    }

    std::int32_t m_tableId = -1;
    std::int32_t m_kind = -1;       // which table the id is a key of: 0 index 4, 1 index 5, 2 index 1
    std::int32_t m_priceKind = -1;  // currency of the price; 1 is gems
    std::int32_t m_price = 0;
};
