// CGAskCopySceneListPacket (102): asks for the levels of one campaign chapter group.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskCopySceneListPacket final : public RequestPacketOf<CGAskCopySceneListPacket, 102> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_groupId);
    }

    std::int32_t m_groupId = -1;
};
