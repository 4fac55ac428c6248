// BattleObject: one fighter of the replayed fight, with its state in the current round; and
// BattleObjectPool, which makes the fighters once and hands them out again fight after fight.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FightInfo.h"
#include "Impact.h"
#include "XGuid.h"

class BattleObject {
public:
    BattleObject() { m_impacts.reserve(cFObjectInfo::kImpactCapacity); }

    // The state of a free object: no fighter, no round state, no impacts. The art and name, quality,
    // colour and the last energy changes stay until they are set again.
    void CleanUp();
    // Takes the fighter's values from the record and its art and name from the hero table (a
    // monster's from the monster table); both empty without the row.
    void SetData(const cFObjectData& data, bool monster);
    // The fighter's state this round (inside the record) and the next round's, or this round's when
    // there is none; a state rebuilds the impacts and the non-zero change lists.
    void SetRoundInfo(cFObjectInfo* info, const cFObjectInfo* next);
    void SetFree(bool free) { m_free = free; }
    bool isFree() const { return m_free; }

    const X_GUID& GetGUID() const { return m_guid; }
    const std::string& GetName() const { return m_name; }
    int GetLevel() const { return m_level; }
    std::uint8_t GetProfession() const { return m_profession; }  // also the normal attack's skill id
    int GetQuality() const { return m_quality; }
    int GetColor() const { return m_color; }
    int GettableId() const { return m_tableId; }
    int GetPosition() const { return m_position; }
    int GetExtra() const { return m_extra; }
    bool isMonster() const { return m_monster; }
    bool isAttackSide() const { return m_attackSide; }
    void SetAttackSide(bool attackSide) { m_attackSide = attackSide; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    // Set by the battle screen once the fighter's fall is shown.
    bool isDeadShown() const { return m_deadShown; }
    void SetDeadShown(bool shown) { m_deadShown = shown; }
    int GetIsResurrection() const { return m_isResurrection; }
    void SetIsResurrection(int value) { m_isResurrection = value; }

    // From the current round's state; 0 before the first round.
    std::int64_t GetHP() const { return m_info ? m_info->hp : 0; }
    std::int64_t GetMaxHP() const { return m_info ? m_info->maxHp : 0; }
    int GetMP() const { return m_info ? m_info->mp : 0; }
    int GetMaxMP() const { return m_info ? m_info->maxMp : 0; }
    int GetStun() const { return m_info ? m_info->stun : 0; }
    int GetResurrection() const { return m_info ? m_info->resurrection : 0; }
    // Writes the record's value of the current round (the battle screen clears it once used).
    void SetResurrection(int value) {
        if (m_info) m_info->resurrection = value;
    }
    // 1 before the first round.
    int GetFightDistance() const { return m_info ? m_info->fightDistance : 1; }
    int GetAttackSpeed() const { return m_info ? m_info->attackSpeed : 1; }
    // The fight distance and the attack speed added.
    int GetNextFightDistance() const { return GetFightDistance() + GetAttackSpeed(); }
    // The round states inside the record the replay owns; null before the first round.
    const cFObjectInfo* GetInfo() const { return m_info; }
    const cFObjectInfo* GetNextInfo() const { return m_nextInfo; }

    const std::vector<Impact>& GetImpact() const { return m_impacts; }
    const std::vector<std::int64_t>& GetImpactHurt() const { return m_impactHurt; }
    const std::vector<std::int64_t>& GetMagicDelta() const { return m_magicDelta; }

    // Art file names: the body and the small icon as PNG files, the head icon as the art is named.
    std::string GetBody() const;
    std::string GetHeadIcon() const;
    std::string GetSmallIcon() const;

private:
    X_GUID m_guid;
    bool m_deadShown = false;
    cFObjectInfo* m_info = nullptr;  // inside the record BattleData owns
    std::vector<Impact> m_impacts;   // the impacts in force this round
    std::vector<std::int64_t> m_impactHurt;
    std::vector<std::int64_t> m_magicDelta;
    const cFObjectInfo* m_nextInfo = nullptr;  // inside the record BattleData owns
    int m_tableId = -1;
    std::uint8_t m_profession = 255;
    int m_level = -1;
    int m_position = -1;
    bool m_free = true;
    bool m_monster = false;
    bool m_attackSide = true;
    std::string m_art;
    std::string m_name;
    int m_index = -1;
    int m_quality = 0;
    int m_color = 0;
    int m_extra = 0;
    int m_isResurrection = 0;
};

class BattleObjectPool {
public:
    BattleObjectPool() = default;
    ~BattleObjectPool() { Release(); }
    BattleObjectPool(const BattleObjectPool&) = delete;
    BattleObjectPool& operator=(const BattleObjectPool&) = delete;

    // Empties the three lists; objects still held are deleted, not lost.
    void Init();
    // Deletes every fighter and empties the lists.
    void Release();
    // Both sides of the record, in record order, from free objects.
    void PrepareFighter(const cFightInfo* record);
    // A free object, cleaned; a new one when none is free.
    BattleObject* __GetFighter();
    BattleObject* __FindAttackFighterByGUID(const X_GUID& guid) const;
    BattleObject* __FindDefenseFighterByGUID(const X_GUID& guid) const;
    // The attacking side first, then the defending side; null when absent.
    BattleObject* FindFighterByGUID(const X_GUID& guid) const;
    // Empties the sides and cleans every object, so all are free for the next fight.
    void DestroyBattleData();

    const std::vector<BattleObject*>& GetAttackFighters() const { return m_attackFighters; }
    const std::vector<BattleObject*>& GetDefenseFighters() const { return m_defenseFighters; }
    // Every object the pool made, free or in use.
    int GetFighterCount() const { return static_cast<int>(m_fighters.size()); }

private:
    std::vector<BattleObject*> m_attackFighters;   // owned by m_fighters
    std::vector<BattleObject*> m_defenseFighters;  // owned by m_fighters
    std::vector<std::unique_ptr<BattleObject>> m_fighters;
};
