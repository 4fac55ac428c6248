// GCFactionViewMemsPacket (693): the members of the player's guild.
#pragma once

#include <cstdint>

#include "FactionMember.h"
#include "Packet.h"

// Transfers a count and then that many members; a full list of 200 takes 4 + 200 * 104 = 20804
// bytes, the size in the packet's row.
class GCFactionViewMemsPacket final : public PacketOf<GCFactionViewMemsPacket, 693> {
public:
    static constexpr int kCapacity = 200;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_members);
    }

    std::int32_t m_count = 0;
    FactionMember m_members[kCapacity];
};
