// FactionMember: one member of the player's guild, 104 bytes on the wire.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

struct FactionMember {
    static constexpr int kValueCount = 6;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_guid);
        io.Guid(m_secondGuid);
        io.Int(m_post);
        io.Int(m_level);
        io.Int(m_value);
        io.Int(m_shownValue);
        io.Text(m_name);
        io.Array(m_values);
        io.Int(m_thirdKey);
        io.Int(m_portrait);
        io.Int(m_online);
    }

    X_GUID m_guid;  // compared with the player's own guid
    X_GUID m_secondGuid;
    std::int32_t m_post = -1;  // key of the guild post table
    std::int32_t m_level = 0;  // second sort key of the member list
    std::int32_t m_value = 0;
    std::int64_t m_shownValue = 0;  // first sort key
    FixedText<32> m_name;
    std::int32_t m_values[kValueCount] = {};
    std::int32_t m_thirdKey = 0;   // third sort key
    std::int32_t m_portrait = -1;  // hero table id of the icon
    std::int32_t m_online = 0;     // non-zero while online
};
