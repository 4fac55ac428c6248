// GCEventApplyCountPacket (722): a count of the player's guild: open applications or members.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCEventApplyCountPacket final : public PacketOf<GCEventApplyCountPacket, 722> {
public:
    // Kind 1: the value is the number of open applications; any other kind: the member count.
    static constexpr std::int32_t kApplications = 1;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Int(m_value);
    }

    std::int32_t m_kind = -1;
    std::int32_t m_value = 0;
};
