// GCListFactionPacket (711): the list of guilds.
#pragma once

#include <cstdint>

#include "FactionBaseData.h"
#include "Packet.h"

// Transfers a count and then the guild records; room for 3000 of them sits inside the object
// whatever the count, so it belongs on the heap.
class GCListFactionPacket final : public PacketOf<GCListFactionPacket, 711> {
public:
    static constexpr int kCapacity = 3000;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_factions);
    }

    std::int32_t m_count = 0;
    FactionBaseData m_factions[kCapacity];
};
