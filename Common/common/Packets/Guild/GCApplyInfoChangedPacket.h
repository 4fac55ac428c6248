// GCApplyInfoChangedPacket (724): the guilds whose answer to the player's application changed.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class GCApplyInfoChangedPacket final : public PacketOf<GCApplyInfoChangedPacket, 724> {
public:
    static constexpr int kCapacity = 5;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_factions);
    }

    std::int32_t m_count = 0;
    X_GUID m_factions[kCapacity];
};
