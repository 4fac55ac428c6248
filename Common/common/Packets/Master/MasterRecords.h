// The championship's records: its global state with the group leaders and the bracket, battles and
// group members.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

// One group's leader, 48 bytes.
struct GlobalDesireGroup {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_group);
        io.Guid(m_player);
        io.Text(m_name);
        io.Int(m_value);
    }

    std::int32_t m_group = 0;
    X_GUID m_player;
    FixedText<32> m_name;
    std::int32_t m_value = 0;
};

// One bracket match, 136 bytes.
struct DesireFinal {
    static constexpr int kRounds = 5;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_match);
        io.Guid(m_player1);
        io.Guid(m_player2);
        io.Text(m_name1);
        io.Text(m_name2);
        io.Int(m_value1);
        io.Int(m_value2);
        io.Int(m_value3);
        for (int round = 0; round < kRounds; ++round) {
            io.Int(m_roundValue1[round]);
            io.Int(m_roundValue2[round]);
        }
    }

    X_GUID m_player1;
    X_GUID m_player2;
    FixedText<32> m_name1;
    std::int32_t m_match = 0;
    FixedText<32> m_name2;
    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;
    std::int32_t m_value3 = 0;
    std::int32_t m_roundValue1[kRounds] = {};  // one pair per round
    std::int32_t m_roundValue2[kRounds] = {};
};

// The championship's global state: 1424 bytes.
struct ActivityGlogalState {
    static constexpr int kGroupCount = 8;
    // Four matches of the last eight, two of the last four, the final.
    static constexpr int kFinalCount = 7;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_state0);
        io.Int(m_state1);
        io.Int(m_state2);
        io.Text(m_name1);
        io.Text(m_name2);
        io.Int(m_stateValue);
        io.Guid(m_player);
        io.Array(m_groups);
        io.Array(m_finals);
    }

    std::int32_t m_state0 = 0;
    std::int32_t m_state1 = 0;  // zero or not decides which screen the global info opens
    std::int32_t m_state2 = 0;
    X_GUID m_player;
    FixedText<32> m_name1;
    FixedText<32> m_name2;
    std::int32_t m_stateValue = 0;
    GlobalDesireGroup m_groups[kGroupCount];
    DesireFinal m_finals[kFinalCount];
};

// One battle, 96 bytes.
struct MasterDesireBaseBattle {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_battle);
        io.Guid(m_player1);
        io.Guid(m_player2);
        io.Text(m_name1);
        io.Text(m_name2);
        io.Int(m_value1);
        io.Int(m_value2);
        io.Int(m_value3);
    }

    std::int32_t m_battle = 0;
    X_GUID m_player1;
    X_GUID m_player2;
    FixedText<32> m_name1;
    FixedText<32> m_name2;
    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;
    std::int32_t m_value3 = 0;
};

// One group member, 56 bytes.
struct MasterBaseGroupPlayer {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_player);
        io.Int(m_value1);
        io.Int(m_value2);
        io.Int(m_value64);
        io.Text(m_name);
    }

    X_GUID m_player;
    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;
    FixedText<32> m_name;
    std::int64_t m_value64 = 0;
};
