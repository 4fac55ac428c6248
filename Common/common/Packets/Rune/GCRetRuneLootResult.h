// GCRetRuneLootResult (582): what a rune loot gave, 9 bytes per entry.
#pragma once

#include <cstdint>

#include "Packet.h"

// One gained item; an id of -1 travels but gives nothing.
struct RuneLootResultEntry {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_flag);
        io.Int(m_tableId);
        io.Int(m_count);
    }

    std::uint8_t m_flag = 0;  // handed to the reward list with the item
    std::int32_t m_tableId = -1;
    std::int32_t m_count = 0;
};

class GCRetRuneLootResult final : public PacketOf<GCRetRuneLootResult, 582> {
public:
    static constexpr int kCapacity = 10;

    int Execute(Player* player) override;

    // The entries carried and usable: the received count within 0..10.
    int Count() const { return ReceivedCount(m_count, kCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_entries);
    }

    std::int32_t m_count = 0;
    RuneLootResultEntry m_entries[kCapacity];
};
