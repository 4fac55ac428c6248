// GCMailOpenPacket (122): the whole mail box.
#pragma once

#include "Mail.h"
#include "Packet.h"

// The body is the box alone: its owner's guid, then the mail count and the mails, with room for
// 100.
class GCMailOpenPacket final : public PacketOf<GCMailOpenPacket, 122> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_box);
    }

    MailBoxData m_box;
};
