// FactionBaseData: a guild's public record; 291 bytes on the wire, plus the player's own post,
// which only the client keeps.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

// The widths of the three guild texts.
constexpr int FACTION_NAME_SIZE = 32;
constexpr int FACTION_MESSAGE_SIZE = 151;
constexpr int FACTION_SLOGAN_SIZE = 32;

struct FactionBaseData {
    // Wire order differs from the order of the members: the member count travels fourth, the name
    // after the head.
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_guid);
        io.Text(m_message);
        io.Int(m_rank);
        io.Int(m_level);
        io.Int(m_value3);
        io.Int(m_memberCount);
        io.Guid(m_head);
        io.Text(m_headName);
        io.Int(m_value4);
        io.Text(m_name);
        io.Int(m_shownValue);
        io.Text(m_slogan);
    }

    X_GUID m_guid;
    FixedText<FACTION_MESSAGE_SIZE> m_message;  // the notice message
    std::int32_t m_rank = 0;                    // the guild list sorts by it, highest first
    std::int32_t m_level = 0;                   // key of the guild level table (member limit)
    std::int32_t m_value3 = 0;
    FixedText<FACTION_NAME_SIZE> m_name;
    X_GUID m_head;
    FixedText<32> m_headName;
    std::int32_t m_value4 = 0;
    std::int32_t m_memberCount = 0;
    std::int64_t m_shownValue = 0;  // shown with its own label on the guild list
    std::int32_t m_post = 0;        // the player's own post; never transferred
    FixedText<FACTION_SLOGAN_SIZE> m_slogan;
};
