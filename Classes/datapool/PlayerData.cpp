// The player record: initial values, guarded setters, line-ups and the countdowns of its tick.
#include "PlayerData.h"

#include "DataPool.h"
#include "ObjectHero.h"
#include "ObjectManager.h"

namespace {

ObjectHero* FindOrCreateHero(X_GUID guid) {
    DataPool* pool = DataPool::GetSingletonPtr();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    if (!objects) return nullptr;
    return static_cast<ObjectHero*>(objects->CreateObject(OBJECT_TYPE_HERO, guid));
}

bool IsHeroGuid(X_GUID guid) {
    return guid.Value() != 0 && !guid.IsNone();
}

}  // namespace

PlayerData::PlayerData() {
    Initial();
}

PlayerData::~PlayerData() = default;

void PlayerData::Initial() {
    m_level = 1;
    for (int m = 0; m < 3; ++m) {
        m_lineups[m].assign(kLineupSlots, nullptr);
        m_lineupCounts[m] = 0;
    }
    m_friendTroops.assign(kLineupSlots, nullptr);
}

void PlayerData::Release() {
    for (auto& lineup : m_lineups) lineup.clear();
    m_friendTroops.clear();
}

void PlayerData::Tick(int elapsedMs) {
    (void)elapsedMs;
}

void PlayerData::SetLevel(std::int16_t level) {
    if (level >= 0) m_level = level;
}

const std::vector<ObjectHero*>& PlayerData::GetFightHero(unsigned matrix) const {
    return m_lineups[matrix <= 2 ? matrix : 0];
}

int PlayerData::GetMatrixHeroNum(unsigned matrix) const {
    return matrix <= 2 ? m_lineupCounts[matrix] : 0;
}

ObjectHero* PlayerData::getFightHeroWithIdx(unsigned slot, unsigned matrix) const {
    if (slot > 5 || matrix > 2 || slot >= m_lineups[matrix].size()) return nullptr;
    ObjectHero* hero = m_lineups[matrix][slot];
    return hero && hero->IsDataReady() ? hero : nullptr;
}

void PlayerData::SetFightHero(const X_GUID* guids, unsigned matrix) {
    if (!guids || matrix > 2) return;
    m_lineups[matrix].assign(kLineupSlots, nullptr);
    m_lineupCounts[matrix] = 0;
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        if (!IsHeroGuid(guids[slot])) continue;
        m_lineups[matrix][slot] = FindOrCreateHero(guids[slot]);
        ++m_lineupCounts[matrix];
    }
}

void PlayerData::SetFriendTroops(const X_GUID* guids) {
    if (!guids) return;
    m_friendTroops.assign(kLineupSlots, nullptr);
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        if (IsHeroGuid(guids[slot])) m_friendTroops[slot] = FindOrCreateHero(guids[slot]);
    }
}

ObjectHero* PlayerData::GetFriendTroops(int slot) const {
    if (slot < 0 || slot > 5 || m_friendTroops.size() != kLineupSlots) return nullptr;
    return m_friendTroops[static_cast<std::size_t>(slot)];
}
