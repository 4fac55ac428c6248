// CGTransferFactionHeadPacket (704): hands the head of the guild to a member.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class CGTransferFactionHeadPacket final : public RequestPacketOf<CGTransferFactionHeadPacket, 704> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_newHead);
    }

    X_GUID m_newHead;
};
