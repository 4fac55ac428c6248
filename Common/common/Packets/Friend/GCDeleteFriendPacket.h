// GCDeleteFriendPacket (465): a friendship between two players has ended.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class GCDeleteFriendPacket final : public PacketOf<GCDeleteFriendPacket, 465> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_first);
        io.Int(m_value);
        io.Guid(m_second);
        io.Int(m_unused);
    }

    X_GUID m_first;
    std::int32_t m_value = -1;  // handed to the friends store with the pair
    X_GUID m_second;
    std::int32_t m_unused = -1;
};
