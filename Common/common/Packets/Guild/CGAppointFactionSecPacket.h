// CGAppointFactionSecPacket (703): appoints a member to a post.
#pragma once

#include "Packet.h"
#include "XGuid.h"

class CGAppointFactionSecPacket final : public RequestPacketOf<CGAppointFactionSecPacket, 703> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_member);
    }

    X_GUID m_member;
};
