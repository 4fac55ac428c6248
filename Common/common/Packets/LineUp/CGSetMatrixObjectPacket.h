// CGSetMatrixObjectPacket (62): sets which heroes stand in the places of a line-up.
#pragma once

#include <cstdint>

#include "HeroItem/PacketEntries.h"
#include "Packet.h"

class CGSetMatrixObjectPacket final : public RequestPacketOf<CGSetMatrixObjectPacket, 62> {
public:
    static constexpr int kPlaceCapacity = 6;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_places);
        io.Int(m_matrixType);
    }

    std::int32_t m_count = 0;
    PositionGuid m_places[kPlaceCapacity];  // the line-up place 0..5 and the hero standing there
    std::int32_t m_matrixType = 0;          // EN_HUMAN_MATRIX_TYPE
};
