// The replay of one fight record: preparing the sides, stepping the rounds and ending the replay.
#include "BattleData.h"

#include "GameLog.h"
#include "ModelValues.h"

// A fight is replayed from a record that BattleData owns: PrepareData hands it to the pool to
// build the fighters, and tickRound points them at their states round by round. Initial comes
// first, then PrepareData, tickRound until it returns false, and DestroyBattleData. Fighters and
// m_roundAttacks hold plain pointers into the record, so they are cleared before it is deleted.
std::unique_ptr<cFightInfo> CopyFightRecord(const cFightInfo& record) {
    return std::make_unique<cFightInfo>(record);
}

void BattleData::Initial() {
    m_pool = std::make_unique<BattleObjectPool>();
    m_pool->Init();
}

void BattleData::Release() {
    // Fighters first: they point into the record.
    m_roundAttacks.clear();
    if (m_pool) m_pool->Release();
    m_pool.reset();
    m_data.reset();
    m_curRound = 0;
}

void BattleData::PrepareData(std::unique_ptr<cFightInfo> record) {
    if (!record) return;
    // The record came by value, so this early return frees it.
    if (!m_pool) {
        GAME_LOG(0, "fight record prepared before the replay was initialised");
        return;
    }
    // A fight that was never ended leaves its fighters in use: free them before their record goes.
    m_pool->DestroyBattleData();
    m_roundAttacks.clear();
    m_data = std::move(record);
    m_curRound = 0;
    m_pool->PrepareFighter(m_data.get());
}

// m_curRound is the index of the round to load. With roundCount 3, three calls load indexes 0 to 2
// and the fourth returns false.
bool BattleData::tickRound() {
    if (!m_data || !m_pool) return false;
    if (m_curRound >= m_data->roundCount || m_curRound >= kMaxRounds) return false;
    cFightRoundInfo& round = m_data->rounds[m_curRound];
    const cFightRoundInfo* next =
        m_curRound < m_data->roundCount - 1 ? &m_data->rounds[m_curRound + 1] : nullptr;

    const int attackers = HeldCount(round.attackerInfoCount, cFightRoundInfo::kInfoCapacity);
    for (int i = 0; i < attackers; ++i) {
        BattleObject* fighter = m_pool->__FindAttackFighterByGUID(round.attackerInfos[i].guid);
        // A guid with no fighter is skipped. A fighter that the round does not list keeps the
        // state it had before.
        if (fighter) fighter->SetRoundInfo(&round.attackerInfos[i], next ? &next->attackerInfos[i] : nullptr);
    }
    const int defenders = HeldCount(round.defenderInfoCount, cFightRoundInfo::kInfoCapacity);
    for (int i = 0; i < defenders; ++i) {
        BattleObject* fighter = m_pool->__FindDefenseFighterByGUID(round.defenderInfos[i].guid);
        if (fighter) fighter->SetRoundInfo(&round.defenderInfos[i], next ? &next->defenderInfos[i] : nullptr);
    }

    m_roundAttacks.clear();
    const int attacks = HeldCount(round.attackCount, cFightRoundInfo::kAttackCapacity);
    for (int i = 0; i < attacks; ++i) m_roundAttacks.push_back(&round.attacks[i]);

    // Raised only after loading, so GetcurRound then counts the loaded rounds.
    ++m_curRound;
    return true;
}

// Keeps the pool and its objects, unlike Release, so another PrepareData can follow without
// Initial.
void BattleData::DestroyBattleData() {
    m_roundAttacks.clear();
    if (m_pool) m_pool->DestroyBattleData();
    m_data.reset();
    m_curRound = 0;
}

BattleObject* BattleData::FindFighterByGUID(const X_GUID& guid) const {
    return m_pool ? m_pool->FindFighterByGUID(guid) : nullptr;
}
