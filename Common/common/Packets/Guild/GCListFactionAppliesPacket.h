// GCListFactionAppliesPacket (721): the open applications to the player's guild.
#pragma once

#include <cstdint>

#include "FactionApply.h"
#include "Packet.h"

// Transfers a count and then that many applications; kCapacity determines the largest body, 16004
// bytes in the packet's row, so the two have to change together.
class GCListFactionAppliesPacket final : public PacketOf<GCListFactionAppliesPacket, 721> {
public:
    static constexpr int kCapacity = 200;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_applies);
    }

    std::int32_t m_count = 0;
    FactionApply m_applies[kCapacity];
};
