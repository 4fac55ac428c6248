// CGFactionCreatePacket (680): founds a guild with the given name.
#pragma once

#include "FactionBaseData.h"
#include "FixedText.h"
#include "Packet.h"
#include "XGuid.h"

class CGFactionCreatePacket final : public RequestPacketOf<CGFactionCreatePacket, 680> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_name);
        io.Guid(m_unused);
    }

    FixedText<FACTION_NAME_SIZE> m_name;  // our own text: at most 31 bytes and a terminating zero
    X_GUID m_unused;                      // always none
};
