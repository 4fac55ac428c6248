// GCFightInfoPacket (100): one whole fight record as the body, nothing before or after it.
#pragma once

#include "FightInfo.h"
#include "Packet.h"

class GCFightInfoPacket final : public PacketOf<GCFightInfoPacket, 100> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_fightInfo);
    }

    // Valid until the pool hands this packet out again; a replay reads it in place.
    cFightInfo m_fightInfo;
};
