// GCTimePacket (2): the server's time in seconds.
#pragma once

#include <cstdint>

#include "Packet.h"

// Carries one signed 64-bit value, eight bytes on the wire; narrowing the member would change the
// message's length.
class GCTimePacket final : public PacketOf<GCTimePacket, 2> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_serverTime);
    }

    std::int64_t m_serverTime = 0;
};
