// FriendData: one entry of the friend list or of a friend search, 88 bytes on the wire.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

struct FriendData {
    // Bits of the state word that the friends store keeps as three flags.
    static constexpr std::int32_t kStateFlagA = 1 << 2;
    static constexpr std::int32_t kStateFlagB = 1 << 3;
    static constexpr std::int32_t kStateFlagC = 1 << 4;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_guid);
        io.Int(m_value8);
        io.Int(m_portrait);
        io.Text(m_name);
        io.Int(m_shownValue);
        io.Int(m_level);
        io.Int(m_lastSeen);
        io.Int(m_value64);
        io.Int(m_actionValue);
        io.Int(m_value72);
        io.Int(m_value76);
        io.Int(m_online);
        io.Int(m_stateBits);
    }

    X_GUID m_guid;
    std::int32_t m_value8 = 0;     // the value a deleted friendship hands to the remaining entry
    std::int32_t m_portrait = -1;  // hero table id of the list icon
    FixedText<32> m_name;
    std::int64_t m_shownValue = 0;  // shown with its own label on the list
    std::int32_t m_level = 0;
    std::int32_t m_lastSeen = 0;  // hour and minute of the server clock
    std::int32_t m_value64 = 0;
    std::int32_t m_actionValue = 0;  // below 1 and from 1 on the action button reads differently
    std::int32_t m_value72 = 0;
    std::int32_t m_value76 = 0;
    std::int32_t m_online = 0;  // non-zero while online
    std::int32_t m_stateBits = 0;
};
