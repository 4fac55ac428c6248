// GCTakeFactionAugurPacket (717): the augury reward taken.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCTakeFactionAugurPacket final : public PacketOf<GCTakeFactionAugurPacket, 717> {
public:
    static constexpr int kValueCount = 7;
    // Which augury value names the task being rewarded (index into the guild store's augury values:
    // the task id; the one before it counts the tasks done).
    static constexpr int kTaskAugury = 2;

    // The first value is the result (1 taken), the seventh whether a tip is shown.
    std::int32_t Result() const { return m_values[0]; }
    std::int32_t ShowFlag() const { return m_values[6]; }

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Array(m_values);
    }

    std::int32_t m_values[kValueCount] = {};
};
