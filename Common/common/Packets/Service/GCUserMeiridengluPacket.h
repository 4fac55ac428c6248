// GCUserMeiridengluPacket (490): the five values of the daily login reward, 20 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCUserMeiridengluPacket final : public PacketOf<GCUserMeiridengluPacket, 490> {
public:
    static constexpr int kValueCount = 5;

    int Execute(Player* player) override;

    // The wire takes the values in the order 1, 4, 5, 2, 3 of their places here.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_values[0]);
        io.Int(m_values[3]);
        io.Int(m_values[4]);
        io.Int(m_values[1]);
        io.Int(m_values[2]);
    }

    std::int32_t m_values[kValueCount] = {-1, -1, -1, -1, -1};
};
