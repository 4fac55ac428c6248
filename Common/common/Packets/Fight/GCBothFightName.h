// GCBothFightName (111): the names of the two sides of the coming fight.
#pragma once

#include "FixedText.h"
#include "Packet.h"

class GCBothFightName final : public PacketOf<GCBothFightName, 111> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Text(m_firstName);
        io.Text(m_secondName);
    }

    FixedText<32> m_firstName;  // may fill all 32 bytes: read through View() or c_str()
    FixedText<32> m_secondName;
};
