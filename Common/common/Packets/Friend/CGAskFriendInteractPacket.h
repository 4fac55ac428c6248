// CGAskFriendInteractPacket (468): one interaction with a friend, 15 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class CGAskFriendInteractPacket final : public RequestPacketOf<CGAskFriendInteractPacket, 468> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_zero);
        io.Guid(m_friend);
        io.Int(m_value);
        io.Int(m_kind);
    }

    std::int16_t m_zero = 0;
    X_GUID m_friend;
    std::int32_t m_value = -1;  // the request's second argument
    std::uint8_t m_kind = 255;  // the kind of interaction
};
