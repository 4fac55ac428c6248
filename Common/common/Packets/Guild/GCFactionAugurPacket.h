// GCFactionAugurPacket (715): the result of an augury draw.
#pragma once

#include <cstdint>

#include "Packet.h"

// Transfers four integers with no count ahead of them, so the body is 4 * 4 = 16 bytes and
// kValueCount is part of the wire format.
class GCFactionAugurPacket final : public PacketOf<GCFactionAugurPacket, 715> {
public:
    static constexpr int kValueCount = 4;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Array(m_values);
    }

    std::int32_t m_values[kValueCount] = {};
};
