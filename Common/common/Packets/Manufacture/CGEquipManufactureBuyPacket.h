// CGEquipManufactureBuyPacket (70): asks for one entry of the equipment-manufacture list.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGEquipManufactureBuyPacket final : public RequestPacketOf<CGEquipManufactureBuyPacket, 70> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_entry);
    }

    std::int32_t m_entry = -1;
};
