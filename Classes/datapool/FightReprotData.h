// One arena or duel fight report of the report lists.
#pragma once

#include <cstdint>

#include "XGuid.h"

class FightReprotData {
public:
    static constexpr int kNameSize = 32;

    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    // The other player; none marks a duel report.
    void SetGUID(X_GUID guid) { m_guid = guid; }
    X_GUID GetGUID() const { return m_guid; }
    // The key of the fight's replay.
    void SetSaveID(unsigned id) { m_saveId = id; }
    unsigned GetSaveID() const { return m_saveId; }
    void SetIsRobot(int robot) { m_isRobot = robot; }
    int GetIsRobot() const { return m_isRobot; }
    // Time of the fight in seconds.
    void SetChangeTime(std::int64_t seconds) { m_changeTime = seconds; }
    std::int64_t GetChangeTime() const { return m_changeTime; }
    void SetRankBeFore(int rank) { m_rankBefore = rank; }
    int GetRankBefore() const { return m_rankBefore; }
    void SetRankAfter(int rank) { m_rankAfter = rank; }
    int GetRankAfter() const { return m_rankAfter; }
    void SetBadge(int badge) { m_badge = badge; }
    int GetBadge() const { return m_badge; }
    void SetIsChanger(int challenger) { m_isChanger = challenger; }
    int GetIsChanger() const { return m_isChanger; }
    void SetIsWin(int win) { m_isWin = win; }
    int GetIsWin() const { return m_isWin; }

    // Names arrive in 32-byte fields that need not hold a zero: at most 32 bytes are read and at most
    // 31 kept; null stores an empty name.
    void SetChangerName(const char* text);
    void SetName(const char* text);
    const char* GetChangerName() const { return m_changerName; }
    const char* GetName() const { return m_name; }

private:
    int m_type = 1;
    X_GUID m_guid;
    unsigned m_saveId = 0;
    int m_isRobot = 0;
    std::int64_t m_changeTime = 0;
    int m_rankBefore = 0;
    int m_rankAfter = 0;
    int m_badge = 100;
    int m_isChanger = 0;
    char m_changerName[kNameSize] = {};
    char m_name[kNameSize] = {};
    int m_isWin = 0;
};
