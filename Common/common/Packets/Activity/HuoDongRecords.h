// The records of the activity list: activities, their parts and lines, and the two recruit records.
#pragma once

#include <cstdint>

// One line of an activity part: three values.
struct MyHuoDongRecord {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_tableId);
        io.Int(m_value);
        io.Int(m_stateValue);
    }

    std::int32_t m_tableId = -1;
    std::int32_t m_value = 0;
    std::int32_t m_stateValue = 0;  // -2 marks the line as done
};

// One part of an activity: 25 bytes, then its lines.
struct HuoDongType {
    static constexpr int kLineCapacity = 128;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_partId);
        io.Int(m_lineCount);
        io.Int(m_valueA);
        io.Int(m_endTime);
        io.Int(m_state);
        io.Int(m_valueC);
        io.Int(m_valueD);
        io.Elements(m_lines, m_lineCount);  // the count travelled second, ahead of four other fields
    }

    std::int32_t m_partId = -1;
    MyHuoDongRecord m_lines[kLineCapacity];
    std::int32_t m_lineCount = 0;
    std::int32_t m_valueA = 0;
    std::int32_t m_endTime = 0;  // decimal digits yyMMddHHmm
    std::uint8_t m_state = 255;
    std::int32_t m_valueC = 0;
    std::int32_t m_valueD = 0;
};

// One activity: its kind and its parts.
struct MyHuoDongData {
    static constexpr int kPartCapacity = 8;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.List(m_partCount, m_parts);
    }

    std::int32_t m_kind = -1;  // the activity store takes 0..6
    std::int32_t m_partCount = 0;
    HuoDongType m_parts[kPartCapacity];
};

// The recruit progress of one lottery kind: seven values, 28 bytes.
struct GemRecord {
    static constexpr int kValueCount = 7;

    template <class IO>
    void Transfer(IO& io) {
        io.Array(m_values);
    }

    std::int32_t m_values[kValueCount] = {};
};

// The recruit times of one lottery kind: six values, always all six.
struct _RECRUIT_TIMES {
    static constexpr int kValueCount = 6;

    template <class IO>
    void Transfer(IO& io) {
        io.Array(m_values);
    }

    std::int32_t m_values[kValueCount] = {};
};
