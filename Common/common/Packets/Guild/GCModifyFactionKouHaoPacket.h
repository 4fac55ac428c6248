// GCModifyFactionKouHaoPacket (702): the guild's new slogan.
#pragma once

#include "FactionBaseData.h"
#include "FixedText.h"
#include "Packet.h"

// Carries the slogan alone, so a change of FACTION_SLOGAN_SIZE alters the wire format and the 32
// bytes given in the packet's row.
class GCModifyFactionKouHaoPacket final : public PacketOf<GCModifyFactionKouHaoPacket, 702> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_slogan);
    }

    FixedText<FACTION_SLOGAN_SIZE> m_slogan;
};
