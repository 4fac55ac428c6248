// GCAppointFactionSecPacket (706): the answer to an appointment.
#pragma once

#include <cstdint>

#include "Packet.h"

// Moves a single integer through Transfer; it starts at -1, so an unfilled packet differs from one
// carrying 0.
class GCAppointFactionSecPacket final : public PacketOf<GCAppointFactionSecPacket, 706> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
    }

    std::int32_t m_value = -1;
};
