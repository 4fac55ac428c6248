// CGEquipStrenPacket (440): strengthens a piece of equipment.
#pragma once

#include <cstdint>

#include "Packet.h"

// Sends the equipment guid, a value and the strengthening type, in that order.
class CGEquipStrenPacket final : public RequestPacketOf<CGEquipStrenPacket, 440> {
public:
    enum StrenType : std::int32_t {
        STREN_ONCE = 0,
        STREN_AUTO = 1,
    };

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_equip);
        io.Int(m_value);
        io.Int(m_type);
    }

    X_GUID m_equip;
    // Int follows the member's width, so this travels in two bytes; 65536 assigned here would
    // become 0.
    std::uint16_t m_value = 0;
    std::int32_t m_type = STREN_ONCE;
};
