// CGHeartBeatPacket (1): the client's keep-alive; an empty body.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGHeartBeatPacket final : public RequestPacketOf<CGHeartBeatPacket, 1> {
public:
    template <class IO>
    void Transfer(IO&) {}

    std::int64_t m_value = 0;  // held, never sent
};
