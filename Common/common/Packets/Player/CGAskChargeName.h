// CGAskChargeName (59): renames the player.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

class CGAskChargeName final : public RequestPacketOf<CGAskChargeName, 59> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_name);
        io.Int(m_value);
        io.Guid(m_guid);
        io.Int(m_flag);
        io.Guid(m_unusedGuid);
    }

    FixedText<32> m_name;  // the new name, empty when none is given
    std::int32_t m_value = 0;
    X_GUID m_guid;
    std::uint8_t m_flag = 0;  // the client sends 0
    X_GUID m_unusedGuid;      // not set by the client
};
