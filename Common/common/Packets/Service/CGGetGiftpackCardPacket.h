// CGGetGiftpackCardPacket (76): redeems a gift code, 40 bytes.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

class CGGetGiftpackCardPacket final : public RequestPacketOf<CGGetGiftpackCardPacket, 76> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Text(m_code);
        io.Int(m_unused);
    }

    std::int32_t m_kind = 0;
    FixedText<32> m_code;  // as the player typed it: at most 31 bytes and a terminating zero
    std::int32_t m_unused = -1;
};
