// GCStairBuyResultPacket (367): the outcome of buying tower attempts; 16 bytes.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCStairBuyResultPacket final : public PacketOf<GCStairBuyResultPacket, 367> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_result);
        io.Int(m_value4);
        io.Int(m_value5);
        io.Int(m_value3);
    }

    std::int32_t m_result = 0;   // 0 failed (language text 18003), non-zero success
    std::int32_t m_value4 = -1;  // on success: new value 4 of the enter record
    std::int32_t m_value5 = -1;  // new value 5
    std::int32_t m_value3 = -1;  // new value 3
};
