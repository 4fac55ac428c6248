// CGAskEnterScenePacket (45): asks to enter the game once the player's data has arrived.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGAskEnterScenePacket final : public RequestPacketOf<CGAskEnterScenePacket, 45> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
    }

    std::int32_t m_value = -1;  // the client sends 1
};
