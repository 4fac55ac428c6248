// GCArenaAskEnterRetPacket (156): the ladder state with the opponents and a second list.
#pragma once

#include <cstdint>

#include "ArenaMember.h"
#include "Packet.h"

class GCArenaAskEnterRetPacket final : public PacketOf<GCArenaAskEnterRetPacket, 156> {
public:
    static constexpr int kListCapacity = 10;

    int Execute(Player* player) override;

    // 32 bytes and 68 per entry.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_rank);
        io.Int(m_pendingPrize);
        io.Int(m_nextChallengeSeconds);
        io.Int(m_challengesTotal);
        io.Int(m_challengesUsed);
        io.List(m_opponentCount, m_opponents);
        io.List(m_secondCount, m_second);
        io.Int(m_ladderPrizeSeconds);
    }

    std::int32_t m_rank = -1;
    std::int32_t m_pendingPrize = -1;          // the claim is offered while it is above 0
    std::int32_t m_nextChallengeSeconds = -1;  // the arena store keeps milliseconds
    std::int32_t m_challengesTotal = -1;
    std::int32_t m_challengesUsed = -1;
    std::int32_t m_opponentCount = 0;
    ArenaMember m_opponents[kListCapacity];
    std::int32_t m_secondCount = 0;
    ArenaMember m_second[kListCapacity];
    std::int32_t m_ladderPrizeSeconds = 0;  // kept in milliseconds
};
