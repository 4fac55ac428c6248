// GCTakeFactionAugurPacket (717): the augury reward taken.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCTakeFactionAugurPacket final : public PacketOf<GCTakeFactionAugurPacket, 717> {
public:
    static constexpr int kValueCount = 7;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Array(m_values);
    }

    std::int32_t m_values[kValueCount] = {};
};
