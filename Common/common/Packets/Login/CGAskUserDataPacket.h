// CGAskUserDataPacket (43): asks for the data of the account's role.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskUserDataPacket final : public RequestPacketOf<CGAskUserDataPacket, 43> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_role);
        io.Int(m_zero);
    }

    X_GUID m_role;
    std::int32_t m_zero = -1;  // the client sends 0
};
