// GCCompoundPacket (443): what a composition gave: a list and up to two single results.
#pragma once

#include <cstdint>

#include "HeroItem/PacketEntries.h"
#include "Packet.h"

class GCCompoundPacket final : public PacketOf<GCCompoundPacket, 443> {
public:
    static constexpr int kEntryCapacity = 256;
    // Flag values.
    static constexpr std::uint16_t kLastPair = 0x1;
    static constexpr std::uint16_t kFirstPair = 0x2;
    static constexpr std::uint16_t kList = 0x4;

    int Execute(Player* player) override;

    // The entries listed: the received count within 0..256.
    int EntryCount() const { return ReceivedCount(m_count, kEntryCapacity); }

    // The list always travels; the first pair follows as table id and count, the last as count and
    // table id.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_flags);
        io.List(m_count, m_entries);
        if (m_flags & kFirstPair) {
            io.Int(m_first.m_tableId);
            io.Int(m_first.m_count);
        }
        if (m_flags & kLastPair) {
            io.Int(m_last.m_count);
            io.Int(m_last.m_tableId);
        }
    }

    std::uint16_t m_flags = 0;
    std::int32_t m_count = 0;
    TableIdCount m_entries[kEntryCapacity];
    TableIdCount m_first;
    TableIdCount m_last;
};
