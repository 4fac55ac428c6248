// GCAskFactionAugurInfoPacket (713): the state of the guild augury.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

// Transfers the text first and then seven integers with no count ahead of them, so the body is 32
// + 7 * 4 = 60 bytes.
class GCAskFactionAugurInfoPacket final : public PacketOf<GCAskFactionAugurInfoPacket, 713> {
public:
    static constexpr int kValueCount = 7;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_text);
        io.Array(m_values);
    }

    FixedText<32> m_text;
    std::int32_t m_values[kValueCount] = {};
};
