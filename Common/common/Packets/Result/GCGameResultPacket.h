// GCGameResultPacket (5): the generic answer to a request: a result code, a value and an object.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"

class GCGameResultPacket final : public PacketOf<GCGameResultPacket, 5> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_unused);
        io.Int(m_code);
        io.Int(m_value);
        io.Text(m_text);
        io.Guid(m_guid);
    }

    std::int32_t m_unused = -1;  // not used by the client
    std::int32_t m_code = -1;    // a language-text id, also selecting the follow-up
    std::int32_t m_value = 0;    // a level, a flag or a count, by code
    FixedText<40> m_text;        // not used by the client
    X_GUID m_guid;               // the object of the result
};
