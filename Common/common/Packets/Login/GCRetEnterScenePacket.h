// GCRetEnterScenePacket (46): the answer to entering the game; result 0 starts it.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCRetEnterScenePacket final : public PacketOf<GCRetEnterScenePacket, 46> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_result);
        io.Guid(m_guid);
    }

    std::int32_t m_result = -1;
    X_GUID m_guid;  // not used by the client
};
