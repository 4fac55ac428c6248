// CGUserQiandaoPacket (486): a sign-in request.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGUserQiandaoPacket final : public RequestPacketOf<CGUserQiandaoPacket, 486> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_request);
    }

    // The only value sent; it stays -1 until the sender chooses a request.
    std::int32_t m_request = -1;
};
