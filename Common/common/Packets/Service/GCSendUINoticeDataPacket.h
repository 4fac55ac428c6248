// GCSendUINoticeDataPacket (182): the badge counts of the screens, ten 16-bit counts.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCSendUINoticeDataPacket final : public PacketOf<GCSendUINoticeDataPacket, 182> {
public:
    static constexpr int kCount = 10;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Array(m_counts);
    }

    std::int16_t m_counts[kCount] = {};
};
