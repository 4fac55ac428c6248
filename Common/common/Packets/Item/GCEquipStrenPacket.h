// GCEquipStrenPacket (441): the strengthening record of one piece of equipment.
#pragma once

#include "Item/EquipStrenData.h"
#include "Packet.h"

class GCEquipStrenPacket final : public PacketOf<GCEquipStrenPacket, 441> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_equip);
        io.Field(m_stren);
    }

    X_GUID m_equip;
    EquipStrenData m_stren;
};
