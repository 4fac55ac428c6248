// CGAskStartPlantPacket (478): starts a production on a land; 14 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

// Packs five numbers back to back in call order: widths of 1, 4, 4, 1 and 4 bytes put them at
// offsets 0, 1, 5, 9 and 10.
class CGAskStartPlantPacket final : public RequestPacketOf<CGAskStartPlantPacket, 478> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_first);
        io.Int(m_second);
        io.Int(m_third);
        io.Int(m_fourth);
        io.Int(m_fifth);
    }

    std::uint8_t m_first = 255;
    std::int32_t m_second = -1;
    std::int32_t m_third = -1;
    std::uint8_t m_fourth = 255;
    std::int32_t m_fifth = -1;
};
