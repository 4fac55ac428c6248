// CGAskSetPhotoPacket (77): sets the player's portrait.
#pragma once

#include <cstdint>

#include "Packet.h"

// The body is one int32 icon id, which stays -1 until the sender sets it.
class CGAskSetPhotoPacket final : public RequestPacketOf<CGAskSetPhotoPacket, 77> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_headIconId);
    }

    std::int32_t m_headIconId = -1;
};
