// The world-boss store: its sub-records loaded from their answers and the broadcast list.
#include "WorldBossData.h"

#include "WorldBoss/GCWorldBossAskEnterRetEnter.h"
#include "WorldBoss/GCWorldBossAttactPrize.h"
#include "WorldBoss/GCWorldBossGuwuResult.h"

// Copies each world-boss answer into its own sub-record and keeps a short list of damage
// broadcasts. The load methods overwrite their record completely, so nothing from an earlier
// answer remains. The store's init must run before the sub-records are used, since their getters
// return null until then.
void WorldBossEnter::load(const GCWorldBossAskEnterRetEnter& packet) {
    m_bossLevel = packet.m_bossLevel;
    m_totalEncourage = packet.m_totalEncourage;
    m_selfEncourageId = packet.m_encourageId;
    m_curBossBlood = packet.m_currentHp;
    m_totalBossBlood = packet.m_totalHp;
    m_beginTime = packet.m_beginTime;
    m_endTime = packet.m_endTime;
    m_rank = packet.m_rank;
    m_accumulativeDamage = packet.m_damage;
    m_liftCd = packet.m_reviveCooldown;
}

void WorldBossEncourage::load(const GCWorldBossGuwuResult& packet) {
    m_encourageId = packet.m_encourageId;
    m_prizeValue = packet.m_prizeValue;
    m_totalEncourage = packet.m_totalEncourage;
}

// The count covers the ranked slots read, not the list's length: with 5 slots, 2 of them empty,
// and an own entry, the count is 5 and the list holds 4.
void WorldRankList::load(const GCWorldBossReport& packet) {
    m_bossId = packet.m_bossId;
    m_killTime = packet.m_killTime;
    const int count = packet.m_rankCount;
    m_count =
        count < 0 ? 0 : (count > GCWorldBossReport::kRankCapacity ? GCWorldBossReport::kRankCapacity : count);
    m_ranks.clear();
    m_killReward = 0;
    if (!packet.m_own.IsEmpty()) {
        m_killReward = 1;
        m_ranks.push_back(packet.m_own);
    }
    for (int i = 0; i < m_count; ++i) {
        if (!packet.m_ranks[i].IsEmpty()) m_ranks.push_back(packet.m_ranks[i]);
    }
}

void WorldHitPrize::load(const GCWorldBossAttactPrize& packet) {
    m_gold = packet.m_gold;
    m_badge = packet.m_badge;
    m_hurt = packet.m_damage;
}

void WorldBossData::init() {
    if (!m_enter) m_enter = std::make_unique<WorldBossEnter>();
    if (!m_encourage) m_encourage = std::make_unique<WorldBossEncourage>();
    if (!m_rankList) m_rankList = std::make_unique<WorldRankList>();
    if (!m_hitPrize) m_hitPrize = std::make_unique<WorldHitPrize>();
    // Copied on every call, so a repeated init replaces a total set since.
    m_totalEncourage = m_enter->getTotalEncourage();
}

void WorldBossData::pushFightData(const WorldBossFight& fight) {
    // A full list drops the new line, not the oldest, until it is cleared.
    if (static_cast<int>(m_fights.size()) <= kFightLinesBeforeAppend) m_fights.push_back(fight);
}
