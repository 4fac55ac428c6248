// SportsData: the arena ladder as the server last sent it (rank, prize, challenges, both countdowns
// and the two member lists), with the result of the last challenge; its countdowns tick per frame.
#pragma once

#include <cstdint>

#include "Arena/ArenaMember.h"

class GCArenaAskEnterRetPacket;

class SportsData {
public:
    static constexpr int kMemberCapacity = 10;

    SportsData() = default;

    // Every value to its start, every member record cleared.
    void Initial();
    void Release() {}
    // Both countdowns minus the elapsed time, never below 0.
    void Tick(unsigned elapsedMs);
    // The arena-enter answer: rank, prize, both counters, both countdowns (seconds to milliseconds)
    // and at most ten members of each list; a null packet changes nothing.
    void OnServerData(const GCArenaAskEnterRetPacket* packet);

    // Written by the arena handlers and read by the arena screens.
    int m_rank = -1;                 // the player's rank; replaced by a challenge's new rank
    int m_pendingPrize = 0;          // shown after UI text 16013; the claim is offered while above 0
    int m_challengeCountdownMs = 0;  // until the next challenge
    int m_challengesTotal = 15;      // the screen shows total - used of total
    int m_challengesUsed = 15;
    int m_prizeCountdownMs = 0;    // until the ladder prize
    int m_lastGain = 0;            // the last challenge's gain (fight result screen, UI text 16020)
    int m_rankBefore = 0;          // the rank before the last challenge
    int m_lastChallengeValue = 0;  // the challenge answer's third value
    int m_firstCount = 0;          // 0..10
    ArenaMember m_firstMembers[kMemberCapacity];
    int m_secondCount = 0;  // 0..10
    ArenaMember m_secondMembers[kMemberCapacity];
};
