// CGEquipRefinePacket (444): refines a piece of equipment.
#pragma once

#include "Packet.h"

// Carries two guids in a fixed order, m_equip ahead of m_second, with no count or kind before
// them.
class CGEquipRefinePacket final : public RequestPacketOf<CGEquipRefinePacket, 444> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_equip);
        io.Guid(m_second);
    }

    X_GUID m_equip;
    X_GUID m_second;
};
