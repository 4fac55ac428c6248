// GCNewHeroListPacket (81): full records of the heroes in one container, of the player or of another
// player whose team is shown.
#pragma once

#include <cstdint>

#include "FixedText.h"
#include "HeroAttrData.h"
#include "Packet.h"

// One hero of the list: its record, then its position in the container.
struct HeroListEntry {
    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_attr);
        io.Int(m_position);
    }

    HeroAttrData m_attr;
    std::int16_t m_position = -1;
};

class GCNewHeroListPacket final : public PacketOf<GCNewHeroListPacket, 81> {
public:
    static constexpr int kHeroCapacity = 256;

    int Execute(Player* player) override;

    // The heroes carried and usable: the received count within 0..256.
    int HeroCount() const { return ReceivedCount(m_heroCount, kHeroCapacity); }

    // The hero count travels ahead of the clear value and the purpose, apart from its heroes.
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_owner);
        io.Int(m_containerType);
        io.Int(m_containerSize);
        io.Int(m_heroCount);
        io.Int(m_clear);
        io.Int(m_purpose);
        io.Elements(m_heroes, m_heroCount);
        io.Text(m_ownerName);
        io.Int(m_teamPower);
        io.Int(m_ownerValue);
    }

    X_GUID m_owner;                       // the player whose heroes these are
    std::uint8_t m_containerType = 0xFF;  // 0 is the main container
    std::int32_t m_containerSize = 0;
    std::int32_t m_heroCount = 0;
    std::int32_t m_clear = 0;       // non-zero empties the main container first
    std::uint8_t m_purpose = 0xFF;  // 0..7: where the heroes go (own, a friend's, another team)
    HeroListEntry m_heroes[kHeroCapacity];
    FixedText<32> m_ownerName;      // the team owner's name, for other players' teams
    std::int64_t m_teamPower = 0;   // the team's combat power, for other players' teams
    std::int32_t m_ownerValue = 0;  // a value of the team's owner, for other players' teams
};
