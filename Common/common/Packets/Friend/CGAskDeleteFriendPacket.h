// CGAskDeleteFriendPacket (466): removes a friend.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

// Writes the friend's guid and then a 32-bit value, 12 bytes in all; the call order is the wire
// layout.
class CGAskDeleteFriendPacket final : public RequestPacketOf<CGAskDeleteFriendPacket, 466> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_friend);
        io.Int(m_value);
    }

    X_GUID m_friend;
    std::int32_t m_value = -1;  // 0..127, else -1
};
