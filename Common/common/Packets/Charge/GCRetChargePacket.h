// GCRetChargePacket (341): the bill with which the client starts the platform payment.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

class GCRetChargePacket final : public PacketOf<GCRetChargePacket, 341> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_billNumber);
        io.Int(m_chargeId);
        io.Int(m_zone);
        io.Text(m_roleId);
    }

    std::uint32_t m_billNumber = 0;
    std::int32_t m_chargeId = -1;
    std::int32_t m_zone = -1;
    FixedText<40> m_roleId;
};
