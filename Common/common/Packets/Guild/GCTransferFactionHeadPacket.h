// GCTransferFactionHeadPacket (707): the guild has a new head; the player's own post with it.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "Packet.h"
#include "XGuid.h"

class GCTransferFactionHeadPacket final : public PacketOf<GCTransferFactionHeadPacket, 707> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_post);
        io.Text(m_headName);
        io.Guid(m_head);
    }

    std::int32_t m_post = -1;  // the player's new post
    FixedText<32> m_headName;
    X_GUID m_head;
};
