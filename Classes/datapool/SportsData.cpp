// The arena store: its start values, the countdown tick and the arena-enter answer.
#include "SportsData.h"

#include "Arena/GCArenaAskEnterRetPacket.h"
#include "GameLog.h"
#include "ModelValues.h"

namespace {

// Holds the arena figures, replaces them when the server answers and runs two timers down between
// answers. Initial sets the start values, OnServerData copies a packet in, and Tick lowers both
// countdowns by the elapsed milliseconds. The subtraction here is done in 64 bits because an
// unsigned elapsed time may not fit an int; 500 left and 800 elapsed give 0, not -300.
int CountDown(int ms, unsigned elapsedMs) {
    const std::int64_t left = static_cast<std::int64_t>(ms) - static_cast<std::int64_t>(elapsedMs);
    return left > 0 ? static_cast<int>(left) : 0;
}

// Copies the members the packet carries, at most the store's ten; the number kept.
int CopyMembers(ArenaMember (&to)[SportsData::kMemberCapacity], const ArenaMember* from, int fromCapacity,
                int count) {
    int kept = 0;
    // The count comes from the packet, so both array sizes bound it as well. A count of 12 copies
    // ten at most, and a negative one copies nothing.
    while (kept < count && kept < fromCapacity && kept < SportsData::kMemberCapacity) {
        to[kept] = from[kept];
        ++kept;
    }
    return kept;
}

}  // namespace

void SportsData::Initial() {
    m_rank = -1;
    m_pendingPrize = 0;
    m_challengeCountdownMs = 0;
    m_challengesTotal = 15;
    // Used equals total, so the difference is 0 until an answer arrives.
    m_challengesUsed = 15;
    m_prizeCountdownMs = 0;
    m_lastGain = 0;
    m_rankBefore = 0;
    m_lastChallengeValue = 0;
    m_firstCount = 0;
    m_secondCount = 0;
    for (ArenaMember& member : m_firstMembers) member.CleanUp();
    for (ArenaMember& member : m_secondMembers) member.CleanUp();
}

void SportsData::Tick(unsigned elapsedMs) {
    m_challengeCountdownMs = CountDown(m_challengeCountdownMs, elapsedMs);
    m_prizeCountdownMs = CountDown(m_prizeCountdownMs, elapsedMs);
}

void SportsData::OnServerData(const GCArenaAskEnterRetPacket* packet) {
    if (!packet) {
        GAME_LOG(0, "arena answer missing");
        return;
    }
    m_rank = packet->m_rank;
    m_pendingPrize = packet->m_pendingPrize;
    m_challengesTotal = packet->m_challengesTotal;
    m_challengesUsed = packet->m_challengesUsed;
    // Converted because Tick subtracts milliseconds.
    m_challengeCountdownMs = SecondsToCountdownMs(packet->m_nextChallengeSeconds);
    m_prizeCountdownMs = SecondsToCountdownMs(packet->m_ladderPrizeSeconds);
    // Entries past the new count keep their old contents, so readers must stop at the count.
    m_firstCount = CopyMembers(m_firstMembers, packet->m_opponents, GCArenaAskEnterRetPacket::kListCapacity,
                               packet->m_opponentCount);
    m_secondCount = CopyMembers(m_secondMembers, packet->m_second, GCArenaAskEnterRetPacket::kListCapacity,
                                packet->m_secondCount);
}
