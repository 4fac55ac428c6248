// GCBeKickedFactionMemberPacket (709): the player was removed from the guild of this name.
#pragma once

#include "FactionBaseData.h"
#include "FixedText.h"
#include "Packet.h"

class GCBeKickedFactionMemberPacket final : public PacketOf<GCBeKickedFactionMemberPacket, 709> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_factionName);
    }

    FixedText<FACTION_NAME_SIZE> m_factionName;
};
