// BattleData: the fight being replayed. It owns its copy of the fight record and steps through it
// one round at a time, giving every fighter its state for the round and listing the round's attacks.
#pragma once

#include <memory>
#include <vector>

#include "BattleObject.h"
#include "FightInfo.h"

// A heap copy of a record that a pooled packet holds, made in place (the record is megabytes: no
// temporary on the stack). The replay keeps this copy, because the pool rebuilds the packet for the
// next packet of its id and the network's release frees it.
std::unique_ptr<cFightInfo> CopyFightRecord(const cFightInfo& record);

class BattleData {
public:
    static constexpr int kMaxRounds = cFightInfo::kRoundCapacity;

    BattleData() = default;
    ~BattleData() { Release(); }
    BattleData(const BattleData&) = delete;
    BattleData& operator=(const BattleData&) = delete;

    // A new empty fighter pool.
    void Initial();
    // Deletes the fighters, the pool and the record.
    void Release();

    // Takes the record over and prepares both sides; a null record changes nothing. The fighters of
    // the fight before are returned to the pool and its record deleted first.
    void PrepareData(std::unique_ptr<cFightInfo> record);
    // Loads the next round; false when the fight is over (or there is no record).
    bool tickRound();
    // Ends the replay: the fighters go back to the pool and the record is deleted.
    void DestroyBattleData();

    // The record's result is 1: the attacking side won.
    bool isWin() const { return m_data && m_data->result == 1; }
    // The record's round count; 0 without a record.
    int GetRound() const { return m_data ? m_data->roundCount : 0; }
    // Rounds loaded so far.
    int GetcurRound() const { return m_curRound; }
    // The result screen's replay starts the record again from `round` (0: the first round).
    void SetcurRound(int round) { m_curRound = round < 0 ? 0 : round; }
    // The attacks of the current round in record order (inside the record).
    const std::vector<const cAttackInfo*>& getRoundAttackData() const { return m_roundAttacks; }
    BattleObject* FindFighterByGUID(const X_GUID& guid) const;

    // The fighters; null before Initial and after Release.
    BattleObjectPool* GetPool() const { return m_pool.get(); }
    // The record being replayed, or null.
    const cFightInfo* GetData() const { return m_data.get(); }
    // The replay always owns its record.
    bool OwnsData() const { return m_ownsData; }

private:
    std::unique_ptr<BattleObjectPool> m_pool;
    std::unique_ptr<cFightInfo> m_data;
    std::vector<const cAttackInfo*> m_roundAttacks;  // inside m_data
    int m_curRound = 0;
    const bool m_ownsData = true;
};
