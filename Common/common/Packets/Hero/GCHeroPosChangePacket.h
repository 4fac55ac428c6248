// GCHeroPosChangePacket (84): heroes moved between two containers or places.
#pragma once

#include <cstdint>

#include "Packet.h"

// Names the source and target container once for the whole packet, then lists up to three heroes,
// each with its old and new position. A move that involves another pair of containers therefore
// needs a packet of its own. Loops over m_heroes should be bounded by EntryCount(), not by the raw
// m_count.
class GCHeroPosChangePacket final : public PacketOf<GCHeroPosChangePacket, 84> {
public:
    static constexpr int kHeroCapacity = 3;

    struct Entry {
        template <class IO>
        void Transfer(IO& io) {
            io.Guid(m_hero);
            io.Int(m_oldPosition);
            io.Int(m_newPosition);
        }

        X_GUID m_hero;
        std::uint8_t m_oldPosition = 0xFF;
        std::uint8_t m_newPosition = 0xFF;
    };

    int Execute(Player* player) override;

    // The moves listed: the received count within 0..3.
    int EntryCount() const { return ReceivedCount(m_count, kHeroCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_sourceContainer);
        io.Int(m_targetContainer);
        io.List(m_count, m_heroes);
    }

    std::uint8_t m_sourceContainer = 0xFF;
    std::uint8_t m_targetContainer = 0xFF;
    std::int32_t m_count = 0;
    Entry m_heroes[kHeroCapacity];
};
