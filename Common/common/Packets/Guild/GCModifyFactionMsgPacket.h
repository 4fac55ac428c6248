// GCModifyFactionMsgPacket (701): the guild's new notice message.
#pragma once

#include "FactionBaseData.h"
#include "FixedText.h"
#include "Packet.h"

// Carries the message alone; FACTION_MESSAGE_SIZE sets its length on the wire, so sender and
// receiver have to agree on that constant.
class GCModifyFactionMsgPacket final : public PacketOf<GCModifyFactionMsgPacket, 701> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_message);
    }

    FixedText<FACTION_MESSAGE_SIZE> m_message;
};
