// GCEquipManufactureListPacket (71): the entries of the equipment-manufacture list.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCEquipManufactureListPacket final : public PacketOf<GCEquipManufactureListPacket, 71> {
public:
    static constexpr int kEntryCapacity = 512;

    int Execute(Player* player) override;

    // The ids listed: the received count within 0..512.
    int EntryCount() const { return ReceivedCount(m_count, kEntryCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_entries);
    }

    std::int32_t m_count = 0;
    std::int32_t m_entries[kEntryCapacity] = {};
};
