// CGMailWritePacket (124): sends a mail to a player, 328 bytes.
#pragma once

#include "FixedText.h"
#include "Packet.h"
#include "XGuid.h"

class CGMailWritePacket final : public RequestPacketOf<CGMailWritePacket, 124> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_receiver);
        io.Text(m_title);
        io.Text(m_text);
    }

    X_GUID m_receiver;
    FixedText<64> m_title;
    FixedText<256> m_text;
};
