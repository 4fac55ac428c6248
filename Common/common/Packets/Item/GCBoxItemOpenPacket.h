// GCBoxItemOpenPacket (31): what a box gave; the client takes nothing from it.
#pragma once

#include <cstdint>

#include "Packet.h"

// Carries a counted list of value pairs; Transfer hands the count and the array to List together,
// so the count goes ahead of the entries.
class GCBoxItemOpenPacket final : public PacketOf<GCBoxItemOpenPacket, 31> {
public:
    static constexpr int kEntryCapacity = 512;

    struct Entry {
        template <class IO>
        void Transfer(IO& io) {
            io.Int(m_first);
            io.Int(m_second);
        }

        std::int32_t m_first = 0;
        std::int32_t m_second = 0;
    };

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_entries);
    }

    std::int32_t m_count = 0;
    // Entries at or past m_count are not part of the message.
    Entry m_entries[kEntryCapacity];
};
