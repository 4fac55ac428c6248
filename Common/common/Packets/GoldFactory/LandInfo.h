// The gold factory's records: one land (LandInfo, 36 bytes) and one raid record (LandPIPInfo, 60 bytes).
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

struct LandInfo {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_landIndex);
        io.Int(m_produceType);
        io.Int(m_produceIndex);
        io.Int(m_produceTime);
        io.Int(m_produceTotal);
        io.Int(m_bonusRate);
        io.Int(m_yieldNum);
        io.Int(m_landState);
        io.Int(m_coolDownStart);
    }

    std::int32_t m_landIndex = -1;    // 0..5
    std::int32_t m_produceType = 0;   // production menu: 1 or 2
    std::int32_t m_produceIndex = 0;  // option chosen in that menu, from 0
    std::int32_t m_produceTime = 0;   // seconds still to run
    std::int32_t m_produceTotal = 0;  // seconds of one whole production
    std::int32_t m_bonusRate = 0;     // percent
    std::int32_t m_yieldNum = 0;      // amount produced
    // -1 not opened (so is a land the packet does not carry), 2 producing, 3 ready to collect,
    // other values idle.
    std::int32_t m_landState = -1;
    std::int32_t m_coolDownStart = 0;  // time of day at which the cooldown window starts
};

struct LandPIPInfo {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
        io.Int(m_date);
        io.Int(m_time);
        io.Guid(m_raider);
        io.Text(m_name);
        io.Int(m_landIndex);
        io.Int(m_result);
    }

    std::int32_t m_value = 0;  // kept, not shown
    std::int32_t m_date = 0;
    std::int32_t m_time = 0;  // time of day
    X_GUID m_raider;          // not kept by the store
    FixedText<32> m_name;     // the raiding player's name; may fill all 32 bytes
    std::int32_t m_landIndex = -1;
    std::int32_t m_result = 0;  // zero and non-zero select two texts
};
