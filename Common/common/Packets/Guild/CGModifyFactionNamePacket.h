// CGModifyFactionNamePacket (699): changes one of the guild's texts; the kind says which one travels.
#pragma once

#include <cstdint>

#include "FactionBaseData.h"
#include "FixedText.h"
#include "Packet.h"

// Writes a kind and then at most one of three texts, picked by that kind; a text that is not
// picked stays behind even when filled.
class CGModifyFactionNamePacket final : public RequestPacketOf<CGModifyFactionNamePacket, 699> {
public:
    static constexpr std::int32_t kName = 1;
    static constexpr std::int32_t kMessage = 2;
    static constexpr std::int32_t kSlogan = 3;

    template <class IO>
    void Transfer(IO& io) {
        // Goes first because the switch depends on it: kMessage gives a body of 4 + 151 = 155
        // bytes, kName or kSlogan 4 + 32 = 36.
        io.Int(m_kind);
        switch (m_kind) {
            case kName:
                io.Text(m_name);
                break;
            case kMessage:
                io.Text(m_message);
                break;
            case kSlogan:
                io.Text(m_slogan);
                break;
            default:  // the kind alone
                break;
        }
    }

    std::int32_t m_kind = -1;
    FixedText<FACTION_MESSAGE_SIZE> m_message;
    FixedText<FACTION_NAME_SIZE> m_name;
    FixedText<FACTION_SLOGAN_SIZE> m_slogan;
};
