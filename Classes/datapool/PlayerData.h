// The signed-in player's account state: name, level, currencies, timers, line-ups and progress markers,
// with the owned VIP, gold-factory and recharge records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DBRecord.h"
#include "XGuid.h"

class GoldFactoryData;
class ObjectHero;
class RechargeData;
class VIPData;

// The line-ups of a player.
enum EN_HUMAN_MATRIX_TYPE : int {
    EN_HUMAN_MATRIX_BATTLE = 0,
    EN_HUMAN_MATRIX_FRIEND = 1,
    EN_HUMAN_MATRIX_SECOND = 2,
};

class PlayerData {
public:
    static constexpr int kLineupSlots = 6;
    static constexpr int kHandBookSize = 50;

    // Runs Initial.
    PlayerData();
    virtual ~PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // Every member to its start value; new VIP and gold-factory records, a recharge record when none.
    void Initial();
    // Drops the VIP and gold-factory records and empties the line-ups and the handbooks.
    void Release();
    // Counts the timers down (never below 0) and ticks the gold factory.
    void Tick(int elapsedMs);

    virtual RechargeData* getRechargeData() const { return m_recharge.get(); }
    virtual int gettimesNum() const { return m_timesNum; }
    virtual void settimesNum(int value) { m_timesNum = value; }
    virtual unsigned gettimeNum() const { return m_timeNum; }
    virtual void settimeNum(unsigned ms) { m_timeNum = ms; }
    virtual unsigned getRunetimes() const { return m_runeTimes; }
    virtual void setRunetimes(unsigned ms) { m_runeTimes = ms; }

    // At most 31 characters and a terminating zero.
    void setName(const char* name);
    std::string getName() const { return m_name; }
    std::int16_t GetLevel() const { return m_level; }
    // Every call after the first raises the level-up flag; a negative level is not stored.
    void SetLevel(std::int16_t level);
    bool GetLevelUp() const { return m_levelUp; }
    void SetLevelUp(bool levelUp) { m_levelUp = levelUp; }
    int GetExp() const { return m_exp; }
    void SetExp(int exp);
    int GetHeroTableId() const { return m_heroTableId; }
    void SetHeroTableId(int id);
    VIPData* getVIPData() const { return m_vip.get(); }
    GoldFactoryData* getGoldFactoryData() const { return m_goldFactory.get(); }
    int GetGold() const { return m_gold; }
    void SetGold(int gold);
    unsigned GetGem() const { return m_gem; }
    void SetGem(unsigned gem) { m_gem = gem; }
    int GetActionPoint() const { return m_actionPoint; }
    void SetActionPoint(int points);
    // Server seconds, kept as millisecond countdowns.
    int GetActionPointBuyTimes() const { return m_actionPointBuyTimeMs; }
    void SetActionPointBuyTimes(int seconds);
    int GetRecruitRefreshLefttime() const { return m_recruitRefreshMs; }
    void SetRecruitRefreshLefttime(int seconds);
    // The lottery's two draw counters (the lottery shows the draws left to the next tenth): the
    // first for its hero page, the second for its equipment page.
    int getRecruitNum1() const { return m_recruitNum[0]; }
    int getRecruitNum2() const { return m_recruitNum[1]; }
    void setRecruitNums(int first, int second) {
        m_recruitNum[0] = first;
        m_recruitNum[1] = second;
    }
    int GetRecruitRefreshLefttime_s() const { return m_recruitRefreshSecondMs; }
    void SetRecruitRefreshLefttime_s(int seconds);
    int GetRockLeftTime() const { return m_rockLeftMs; }
    void SetRockLeftTime(int seconds);
    int GetStatusCountdown() const { return m_statusCountdownMs; }
    int GetAdventureTimes() const { return m_adventureTimes; }
    void SetAdventureTimes(int times);
    unsigned getBadge() const { return m_badge; }
    void setBadge(unsigned badge) { m_badge = badge; }
    unsigned getBadgeRank() const { return m_badgeRank; }
    void setBadgeRank(unsigned rank) { m_badgeRank = rank; }
    int getBagSize() const { return m_bagSize; }
    void setBagSize(int size);
    int getEquipSize() const { return m_equipBagSize; }
    void setEquipSize(int size);
    int getHeroBagSize() const { return m_heroBagSize; }
    void setHeroBagSize(int size);
    void setFriendName(const char* name);
    std::string getFriendName() const { return m_friendName; }
    void seInviteCode(const char* code);
    std::string getInviteCode() const { return m_inviteCode; }
    int getInviteFriendNum() const { return m_inviteFriendNum; }
    void setInviteFriendNum(int count);
    std::int64_t GetCombatPower() const { return m_combatPower; }
    void SetCombatPower(std::int64_t power) { m_combatPower = power; }
    // The player-detail values this record only keeps, by the mask bit that carries them (16-bit
    // value and 4-byte values of bits 26, 30, 34, 46, 50, 64-bit value of bit 60).
    std::int16_t GetDetailShort() const { return m_detailShort; }
    void SetDetailShort(std::int16_t value) { m_detailShort = value; }
    int GetDetailInt(int bit) const;
    void SetDetailInt(int bit, int value);
    std::int64_t GetDetailInt64() const { return m_detailInt64; }
    void SetDetailInt64(std::int64_t value) { m_detailInt64 = value; }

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

    // The VIP row's action-point maximum (cell 11) and adventure maximum (cell 10); 16 and 100 without.
    int GetActionPointMax() const;
    int GetAdventureMaxTimes() const;
    // HumanLevel.tab cell 1 of the level (-1: the player's), at least 1.
    int GetMaxExpWithLevel(int level) const;
    // Stored and saved under "head_ID" for an id of 0 or more.
    void setHeadIconId(int id);
    int getHeadIconId() const { return m_headIconId; }
    // The hero row of the head icon (read from "head_ID" while unset), else of the hero table id.
    DBRecord getHeadIconTable();

    // Handbooks become exactly the n ids; a null list or a negative n changes nothing.
    void setHeroHandBook(const int* ids, int n);
    void setEquipHandBook(const int* ids, int n);
    void setGoodsHandBook(const int* ids, int n);
    std::vector<int> getHeroHandBook() const { return m_heroHandBook; }
    std::vector<int> getEquipHandBook() const { return m_equipHandBook; }
    std::vector<int> getGoodsHandBook() const { return m_goodsHandBook; }

    // The furthest chapter of the main campaign (kind 0), of the S campaign (kind 1) and of the D
    // campaign (kind 2): the first value asks for that chapter's list, every value tells the
    // campaign model.
    void SetMaxCopySceneGroupID(int group);
    void SetMaxCopySceneGroupIDD(int group);
    // Below 1000 the S value; 1,000 to 999,999 carry D in the thousands and S below (S 0: D only);
    // larger values are refused.
    void SetMaxCopySceneGroupIDS(int value);
    int GetMaxCopySceneGroupID(int kind) const;

private:
    void SetMaxGroup(int kind, int group);

    char m_name[32] = {};
    std::int16_t m_level = 1;
    int m_exp = 0;
    int m_heroTableId = -1;
    std::unique_ptr<VIPData> m_vip;
    std::unique_ptr<GoldFactoryData> m_goldFactory;
    int m_gold = 0;
    unsigned m_gem = 0;
    std::int16_t m_detailShort = 0;
    int m_actionPoint = 0;
    int m_actionPointBuyTimeMs = 0;
    int m_recruitRefreshMs = 3600;
    int m_recruitRefreshSecondMs = 3600;
    int m_recruitNum[2] = {};
    // Views of heroes the ObjectManager owns.
    std::vector<ObjectHero*> m_lineups[3];
    int m_lineupCounts[3] = {};
    std::vector<ObjectHero*> m_friendTroops;
    int m_maxCopySceneGroup[3] = {-1, -1, -1};  // normal, S, D
    bool m_levelUp = false;
    // A level was set once on this record (each record its own: another player's record must not
    // swallow the player's next level-up).
    bool m_levelSetOnce = false;
    int m_adventureTimes = 0;
    int m_rockLeftMs = 3600;
    int m_statusCountdownMs = 3600;
    unsigned m_badge = 0;
    unsigned m_badgeRank = 0;
    int m_bagSize = 0;
    int m_equipBagSize = 0;
    int m_heroBagSize = 0;
    int m_headIconId = -1;
    char m_friendName[32] = {};
    char m_inviteCode[32] = {};
    int m_inviteFriendNum = 0;
    std::vector<int> m_heroHandBook;
    std::vector<int> m_equipHandBook;
    std::vector<int> m_goodsHandBook;
    int m_detailInts[5] = {};  // bits 26, 30, 34, 46, 50
    std::int64_t m_combatPower = 0;
    std::int64_t m_detailInt64 = 0;
    std::unique_ptr<RechargeData> m_recharge;
    int m_timesNum = 0;
    unsigned m_timeNum = 0;
    unsigned m_runeTimes = 0;
};
