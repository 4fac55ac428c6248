// The signed-in player's account state: name, level, currencies, timers, line-ups and progress markers.
#pragma once

#include <cstdint>
#include <vector>

#include "XGuid.h"

class ObjectHero;

// The line-ups of a player.
enum EN_HUMAN_MATRIX_TYPE : int {
    EN_HUMAN_MATRIX_BATTLE = 0,
    EN_HUMAN_MATRIX_FRIEND = 1,
    EN_HUMAN_MATRIX_SECOND = 2,
};

class PlayerData {
public:
    static constexpr int kLineupSlots = 6;

    PlayerData();
    ~PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    void Initial();
    void Release();
    void Tick(int elapsedMs);

    std::int16_t GetLevel() const { return m_level; }
    void SetLevel(std::int16_t level);

    // Line-up 0..2; any larger value answers line-up 0.
    const std::vector<ObjectHero*>& GetFightHero(unsigned matrix) const;
    int GetMatrixHeroNum(unsigned matrix) const;
    // The hero of a slot 0..5 of line-up 0..2 whose data is ready, else null.
    ObjectHero* getFightHeroWithIdx(unsigned slot, unsigned matrix) const;
    // Empties the line-up, then finds or creates the hero of every GUID that is neither all zeros nor
    // all ones and counts it.
    void SetFightHero(const X_GUID* guids, unsigned matrix);
    void SetFriendTroops(const X_GUID* guids);
    ObjectHero* GetFriendTroops(int slot) const;
    const std::vector<ObjectHero*>& GetFriendTroopsList() const { return m_friendTroops; }

private:
    std::int16_t m_level = 1;
    // Views of heroes the ObjectManager owns.
    std::vector<ObjectHero*> m_lineups[3];
    int m_lineupCounts[3] = {};
    std::vector<ObjectHero*> m_friendTroops;
};
