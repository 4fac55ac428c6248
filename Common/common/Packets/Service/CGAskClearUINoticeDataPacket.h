// CGAskClearUINoticeDataPacket (184): clears one badge of the screens.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskClearUINoticeDataPacket final : public RequestPacketOf<CGAskClearUINoticeDataPacket, 184> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_flag);
    }

    std::int32_t m_flag = -1;
};
