// GCPlantPIPInfoPacket (477): one raid record left on the gold factory; 60 bytes.
#pragma once

#include "LandInfo.h"
#include "Packet.h"

class GCPlantPIPInfoPacket final : public PacketOf<GCPlantPIPInfoPacket, 477> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_raid);
    }

    LandPIPInfo m_raid;
};
