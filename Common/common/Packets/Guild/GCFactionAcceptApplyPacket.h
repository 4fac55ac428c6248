// GCFactionAcceptApplyPacket (696): the guild that has accepted the player.
#pragma once

#include "FactionBaseData.h"
#include "Packet.h"

class GCFactionAcceptApplyPacket final : public PacketOf<GCFactionAcceptApplyPacket, 696> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_faction);
    }

    FactionBaseData m_faction;
};
