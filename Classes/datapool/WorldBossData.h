// WorldBossData: the world boss as the server last told it (entry state, own encouragement, the
// report, the last hit's prize), the damage broadcasts waiting to be shown, and the kind of the last
// server message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WorldBoss/GCWorldBossReport.h"

class GCWorldBossAskEnterRetEnter;
class GCWorldBossAttactPrize;
class GCWorldBossGuwuResult;

// The boss-enter answer.
class WorldBossEnter {
public:
    virtual ~WorldBossEnter() = default;
    void load(const GCWorldBossAskEnterRetEnter& packet);

    virtual int getBossLevel() const { return m_bossLevel; }
    virtual std::int64_t getCurBossBlood() const { return m_curBossBlood; }
    virtual std::int64_t getTotalBossBlood() const { return m_totalBossBlood; }
    virtual int getSelfEncourageID() const { return m_selfEncourageId; }
    virtual int getTotalEncourage() const { return m_totalEncourage; }
    virtual int getBeginTime() const { return m_beginTime; }  // seconds until the boss arrives
    virtual int getEndTime() const { return m_endTime; }      // seconds until it leaves
    virtual int getLiftCD() const { return m_liftCd; }        // seconds of attack cool-down
    virtual std::int64_t getAccumulativeDamage() const { return m_accumulativeDamage; }
    virtual int getRank() const { return m_rank; }

private:
    int m_bossLevel = 0;
    std::int64_t m_curBossBlood = 0;
    std::int64_t m_totalBossBlood = 0;
    int m_selfEncourageId = 0;
    int m_totalEncourage = 0;
    int m_beginTime = 0;
    int m_endTime = 0;
    int m_liftCd = 0;
    std::int64_t m_accumulativeDamage = 0;
    int m_rank = 0;
};

// The outcome of the player's own encouragement.
class WorldBossEncourage {
public:
    virtual ~WorldBossEncourage() = default;
    void load(const GCWorldBossGuwuResult& packet);

    virtual int getEncourageID() const { return m_encourageId; }
    virtual int getTotalEncourage() const { return m_totalEncourage; }
    virtual int getPrizeValue() const { return m_prizeValue; }

private:
    int m_encourageId = 0;
    int m_totalEncourage = 0;
    int m_prizeValue = 0;
};

// The boss report: the killer's entry first when the kill reward was won, then the ranked entries.
class WorldRankList {
public:
    virtual ~WorldRankList() = default;
    void load(const GCWorldBossReport& packet);

    virtual int getBossId() const { return m_bossId; }
    virtual int getKillTime() const { return m_killTime; }  // 0 or less: the boss was not killed
    virtual int getCount() const { return m_count; }
    virtual std::vector<WorldBossRank> getRankVec() const { return m_ranks; }
    virtual int getKillReward() const { return m_killReward; }

private:
    int m_bossId = 0;
    int m_killTime = 0;
    int m_count = 0;
    int m_killReward = 0;
    std::vector<WorldBossRank> m_ranks;
};

// What the player's last hit gained.
class WorldHitPrize {
public:
    virtual ~WorldHitPrize() = default;
    void load(const GCWorldBossAttactPrize& packet);

    virtual int getGold() const { return m_gold; }
    virtual int getBadge() const { return m_badge; }
    virtual std::int64_t getHurt() const { return m_hurt; }

private:
    int m_gold = 0;
    int m_badge = 0;
    std::int64_t m_hurt = 0;
};

// One damage broadcast: the attacker's name, the damage and the boss's HP after it.
class WorldBossFight {
public:
    WorldBossFight() = default;
    WorldBossFight(std::string name, std::int64_t attackValue, std::int64_t curBossBlood)
        : m_name(std::move(name)), m_attackValue(attackValue), m_curBossBlood(curBossBlood) {}

    const std::string& getName() const { return m_name; }
    std::int64_t getAttackValue() const { return m_attackValue; }
    std::int64_t getCurBossBlood() const { return m_curBossBlood; }

private:
    std::string m_name;
    std::int64_t m_attackValue = 0;
    std::int64_t m_curBossBlood = 0;
};

class WorldBossData {
public:
    // The kind of the last server message; the boss screen sets it back to none once handled.
    enum WorldBossDataType : int {
        DATA_NONE = 0,
        DATA_ENTER = 1,
        DATA_FIGHT = 2,
        DATA_ENCOURAGE_RESULT = 3,
        DATA_ENCOURAGE_TOTAL = 4,
        DATA_RANK = 5,
        DATA_BEGIN = 6,
        DATA_END = 7,
        DATA_REPORT = 8,
        DATA_HIT_PRIZE = 9,
    };
    // Which report the report screen asked for.
    enum ReportType : int {
        REPORT_NONE = 0,
        REPORT_CURRENT = 1,
        REPORT_PREVIOUS = 2,
    };
    static constexpr int kFightLinesBeforeAppend = 10;

    WorldBossData() = default;
    virtual ~WorldBossData() = default;
    WorldBossData(const WorldBossData&) = delete;
    WorldBossData& operator=(const WorldBossData&) = delete;

    // Makes each missing sub-record with all values 0 and takes the total encouragement from the
    // entry record.
    void init();
    void Release() { clearFightVec(); }

    // Appends a copy while the list holds 10 lines or fewer, so at most 11 wait.
    void pushFightData(const WorldBossFight& fight);
    void clearFightVec() { m_fights.clear(); }

    // The sub-records, owned by the store; null before init.
    virtual WorldBossEnter* getWorldBossEnter() const { return m_enter.get(); }
    virtual WorldBossEncourage* getWorldBossEncourage() const { return m_encourage.get(); }
    virtual WorldRankList* getWorldRankList() const { return m_rankList.get(); }
    virtual WorldHitPrize* getWorldHitPrize() const { return m_hitPrize.get(); }
    virtual std::vector<WorldBossFight> getFightVec() const { return m_fights; }
    virtual WorldBossDataType getWorldBossDataType() const { return m_dataType; }
    virtual void setWorldBossDataType(WorldBossDataType type) { m_dataType = type; }
    virtual int getRank() const { return m_rank; }
    virtual void setRank(int rank) { m_rank = rank; }
    virtual int getTotalEncourage() const { return m_totalEncourage; }
    virtual void setTotalEncourage(int total) { m_totalEncourage = total; }
    virtual ReportType getReportType() const { return m_reportType; }
    virtual void setReportType(ReportType type) { m_reportType = type; }
    virtual int getBossLevel() const { return m_bossLevel; }
    virtual void setBossLevel(int level) { m_bossLevel = level; }
    virtual std::int64_t getBossBlood() const { return m_bossBlood; }
    virtual void setBossBlood(std::int64_t blood) { m_bossBlood = blood; }

private:
    std::unique_ptr<WorldBossEnter> m_enter;
    std::unique_ptr<WorldBossEncourage> m_encourage;
    std::unique_ptr<WorldRankList> m_rankList;
    std::unique_ptr<WorldHitPrize> m_hitPrize;
    std::vector<WorldBossFight> m_fights;
    WorldBossDataType m_dataType = DATA_NONE;
    int m_rank = 0;
    int m_totalEncourage = 0;
    ReportType m_reportType = REPORT_NONE;
    int m_bossLevel = 0;
    std::int64_t m_bossBlood = 0;
};
