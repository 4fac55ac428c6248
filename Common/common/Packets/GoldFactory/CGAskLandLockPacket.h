// CGAskLandLockPacket (479): unlocks a land of the gold factory.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskLandLockPacket final : public RequestPacketOf<CGAskLandLockPacket, 479> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_land);
    }

    std::int32_t m_land = -1;
};
