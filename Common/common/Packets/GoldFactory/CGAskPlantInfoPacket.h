// CGAskPlantInfoPacket (473): asks for a player's gold factory.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class CGAskPlantInfoPacket final : public RequestPacketOf<CGAskPlantInfoPacket, 473> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_owner);
        io.Int(m_kind);
    }

    X_GUID m_owner;  // the factory's owner
    std::uint8_t m_kind = 255;
};
