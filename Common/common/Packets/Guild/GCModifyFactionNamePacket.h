// GCModifyFactionNamePacket (700): the guild's new name.
#pragma once

#include "FactionBaseData.h"
#include "FixedText.h"
#include "Packet.h"

// Carries the name and nothing else: no guild id comes with it, so the receiver has to know
// already which guild is meant.
class GCModifyFactionNamePacket final : public PacketOf<GCModifyFactionNamePacket, 700> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_name);
    }

    FixedText<FACTION_NAME_SIZE> m_name;
};
