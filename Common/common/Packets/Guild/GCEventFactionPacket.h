// GCEventFactionPacket (718): the player's guild and the player's standing in it.
#pragma once

#include <cstdint>

#include "FactionBaseData.h"
#include "Packet.h"

class GCEventFactionPacket final : public PacketOf<GCEventFactionPacket, 718> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_faction);
        io.Int(m_state);
    }

    FactionBaseData m_faction;
    std::int32_t m_state = -1;  // the player's guild state, kept by the guild store
};
