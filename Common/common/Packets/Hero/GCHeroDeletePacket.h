// GCHeroDeletePacket (83): heroes removed from one container.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCHeroDeletePacket final : public PacketOf<GCHeroDeletePacket, 83> {
public:
    // A one-byte count: any value it carries fits.
    static constexpr int kHeroCapacity = 256;

    struct Entry {
        template <class IO>
        void Transfer(IO& io) {
            io.Int(m_position);
            io.Guid(m_hero);
        }

        std::uint8_t m_position = 0xFF;
        X_GUID m_hero;
    };

    int Execute(Player* player) override;

    // The heroes listed: the received count within 0..256.
    int HeroCount() const { return ReceivedCount(m_count, kHeroCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_containerType);
        io.List(m_count, m_heroes);
    }

    std::uint8_t m_containerType = 0xFF;
    std::uint8_t m_count = 0;
    Entry m_heroes[kHeroCapacity];
};
