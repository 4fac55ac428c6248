// GCRanksByTypePacket (728): a ranking by type, then the player's own place, which always travels.
#pragma once

#include <cstdint>

#include "MagicBook/RankRecords.h"
#include "Packet.h"

class GCRanksByTypePacket final : public PacketOf<GCRanksByTypePacket, 728> {
public:
    static constexpr std::uint32_t kTypePower = 0;
    static constexpr std::uint32_t kTypeLevel = 1;
    static constexpr std::uint32_t kTypeFaction = 2;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_type);
        switch (m_type) {
            case kTypePower:
            case kTypeLevel:
                io.Field(m_playerRanks);
                break;
            case kTypeFaction:
                io.Field(m_factionRanks);
                break;
            default:  // any other type carries no list
                break;
        }
        io.Int(m_ownPlace);
    }

    std::uint32_t m_type = ~static_cast<std::uint32_t>(0);
    PlayerLevelPowerRanks m_playerRanks;
    FactionRanks m_factionRanks;
    std::int32_t m_ownPlace = -1;  // below 1: not ranked
};
