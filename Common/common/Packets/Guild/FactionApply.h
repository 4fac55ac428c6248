// FactionApply: one application to the player's guild, 80 bytes on the wire.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "XGuid.h"

struct FactionApply {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_applicant);
        io.Guid(m_secondGuid);
        io.Text(m_name);
        io.Int(m_time);
        io.Guid(m_thirdGuid);
        io.Int(m_level);
        io.Int(m_value);
        io.Int(m_shownValue);
        io.Int(m_portrait);
    }

    X_GUID m_applicant;
    X_GUID m_secondGuid;
    FixedText<32> m_name;
    std::int32_t m_time = 0;  // when it was made; third sort key
    X_GUID m_thirdGuid;
    std::int32_t m_level = 0;  // second sort key
    std::int32_t m_value = 0;
    std::int64_t m_shownValue = 0;  // first sort key
    std::int32_t m_portrait = -1;   // hero table id of the icon
};
