// ArenaMember: one entry of the arena ladder; 68 bytes.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

struct ArenaMember {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_rank);
        io.Guid(m_guid);
        io.Text(m_name);
        io.Int(m_badgeRank);
        io.Int(m_level);
        io.Int(m_shownValue);
        io.Int(m_entryValue);
        io.Int(m_portrait);
    }
    // Every field back to its default (a 68-byte record: rebuilt by assignment).
    void CleanUp() { *this = ArenaMember(); }

    std::int32_t m_rank = -1;  // counted from 0
    X_GUID m_guid;
    FixedText<32> m_name;           // may fill all 32 bytes
    std::int32_t m_badgeRank = -1;  // key of table index 60
    std::int32_t m_level = 0;
    std::int64_t m_shownValue = 0;  // shown on the ladder list with its own label
    std::int32_t m_entryValue = 0;  // robot flag: non-zero for a computer-controlled entry
    std::int32_t m_portrait = -1;   // hero table id of the icon
};
