// The entries of the rankings by type: ranked players (also the power mall's rankings) and ranked guilds.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

// One ranked player, 68 bytes.
struct RankOfPlayerLevel {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_player);
        io.Int(m_portrait);
        io.Int(m_level);
        io.Int(m_rankValue);
        io.Text(m_name);
        io.Int(m_vipLevel);
        io.Int(m_secondValue);
    }

    X_GUID m_player;
    FixedText<32> m_name;
    std::int32_t m_portrait = -1;  // hero table id of the icon
    std::int32_t m_level = 0;
    std::int64_t m_rankValue = 0;
    std::int32_t m_vipLevel = 0;  // above 0: the VIP badge of that level
    std::int64_t m_secondValue = 0;
};

struct PlayerLevelPowerRanks {
    static constexpr int kCapacity = 100;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_ranks);
    }

    std::int32_t m_count = 0;
    RankOfPlayerLevel m_ranks[kCapacity];
};

// One ranked guild, 88 bytes.
struct RankOfFaction {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_faction);
        io.Int(m_level);
        io.Int(m_value);
        io.Int(m_rankValue);
        io.Text(m_name);
        io.Text(m_secondName);
    }

    X_GUID m_faction;
    FixedText<32> m_name;
    std::int32_t m_level = 0;
    std::int32_t m_value = 0;
    std::int64_t m_rankValue = 0;
    FixedText<32> m_secondName;
};

struct FactionRanks {
    static constexpr int kCapacity = 50;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_ranks);
    }

    std::int32_t m_count = 0;
    RankOfFaction m_ranks[kCapacity];
};
