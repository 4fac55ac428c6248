// The power mall's state: the purchases and the regions with their entries.
#pragma once

#include <cstdint>

// One purchase: 12 bytes.
struct PowerMallPurchase {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value64);
        io.Int(m_value);
    }

    std::int64_t m_value64 = 0;
    std::int32_t m_value = 0;
};

// One region: a value and up to 64 entries.
struct PlayerRegionMall {
    static constexpr int kEntryCapacity = 64;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value64);
        io.List(m_entryCount, m_entries);
    }

    std::int64_t m_value64 = 0;
    std::int32_t m_entryCount = 0;
    std::int32_t m_entries[kEntryCapacity] = {};
};

// Both counts travel ahead of the mall value and the two lists.
struct _POWERMALL_LOAD {
    static constexpr int kPurchaseCapacity = 5000;
    static constexpr int kRegionCapacity = 30;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_purchaseCount);
        io.Int(m_regionCount);
        io.Int(m_mallValue);
        io.Elements(m_purchases, m_purchaseCount);
        io.Elements(m_regions, m_regionCount);
    }

    std::int32_t m_purchaseCount = 0;
    std::int32_t m_regionCount = 0;
    std::int32_t m_mallValue = 0;
    PowerMallPurchase m_purchases[kPurchaseCapacity];
    PlayerRegionMall m_regions[kRegionCapacity];
};
