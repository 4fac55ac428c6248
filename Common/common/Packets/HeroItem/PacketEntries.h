// Small list entries that several packet areas share: heroes, line-up, items, activity rewards, hand books.
#pragma once

#include <cstdint>

#include "XGuid.h"

// A hero or an item a request names: its position (a hero's place in its container or an item's place
// in the bag) and its guid.
template <std::int32_t DefaultPosition>
struct PositionGuidOf {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_position);
        io.Guid(m_guid);
    }

    std::int32_t m_position = DefaultPosition;
    X_GUID m_guid;
};

using PositionGuid = PositionGuidOf<-1>;
// A worn piece of equipment: its place in the bag, 0 until set.
using BagPlaceGuid = PositionGuidOf<0>;

// An item table id with a count, as the answers that hand out items list them.
struct TableIdCount {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_tableId);
        io.Int(m_count);
    }

    std::int32_t m_tableId = -1;
    std::int32_t m_count = 0;
};
