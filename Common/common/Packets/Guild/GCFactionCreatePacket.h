// GCFactionCreatePacket (687): the guild the player has just founded.
#pragma once

#include "FactionBaseData.h"
#include "Packet.h"

class GCFactionCreatePacket final : public PacketOf<GCFactionCreatePacket, 687> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_faction);
    }

    FactionBaseData m_faction;
};
