// The player's achievements as the server reports them, each with its achievement-table row, sorted
// into the achievement groups with a done count per group.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DBRecord.h"

struct AchieveData;
struct AchieveTime;

class Achieve {
public:
    Achieve() = default;

    // Takes the record's id and looks its row up; false for null, or when the table has no row.
    bool setData(const AchieveData* data);

    int getId() const { return id; }
    int getState() const { return state; }
    int getProgress() const { return progress; }
    void setState(int value) { state = value; }
    void setProgress(int value) { progress = value; }
    void setStartTime(int value) { startTime = value; }
    void setEndTime(int value) { endTime = value; }
    const DBRecord& getRow() const { return row; }

    std::string getName() const;
    std::string getIcon() const;
    int getGold() const;
    int getJewel() const;
    // The description; empty when the table says "-1".
    std::string getDesc() const;
    // The group tag that the group table lists; -1 without row.
    int getGroupTag() const;
    int getAchieveType() const;
    // The target count: 100 without row, 1 for types 1 and 2.
    int getAllTimes() const;
    // The server's time when it sent one (not 0), else the table's.
    int getStartTime() const;
    int getEndTime() const;
    void getItemId(std::vector<int>& out) const;
    void getItemNum(std::vector<int>& out) const;
    void getEquipGroupID(std::vector<int>& out) const;
    void getEquipGroupNum(std::vector<int>& out) const;
    void getEquipGroupStage(std::vector<int>& out) const;

private:
    int id = -1;
    int state = 0;  // 1: done
    int progress = 0;
    int startTime = 0;  // 0: the table's
    int endTime = 0;    // 0: the table's
    DBRecord row;       // a view into the achievement table
};

class AchievementData {
public:
    AchievementData() = default;
    AchievementData(const AchievementData&) = delete;
    AchievementData& operator=(const AchievementData&) = delete;

    // Empties everything and creates the groups of the group table in its order.
    void Initial();
    // Files or updates one achievement; an id without an achievement-table row is dropped.
    void AddData(const AchieveData* data, const AchieveTime* time);
    void Sort();
    // Deletes every achievement and empties the groups; the groups and their counts stay.
    void Reset();
    void Release();

    Achieve* getData(int id) const;
    // The group's achievements (a missing group is created empty).
    const std::vector<const Achieve*>& getAchievesWithGroup(int groupId);
    int getDoneCount(int groupId) const;
    // The i-th group row, a null view out of range.
    DBRecord getAchievesGroupTbaleData(int i) const;
    const std::vector<std::unique_ptr<Achieve>>& getAll() const { return m_all; }

    // a before b: state descending, then id ascending.
    static bool __dataSort1(const Achieve* a, const Achieve* b);

private:
    void AddDataGroup();
    void __addAchieveToGroup(const Achieve* achieve);
    void __onAchieveStatsChange();

    std::vector<std::unique_ptr<Achieve>> m_all;
    std::map<int, std::vector<const Achieve*>> m_groups;  // views into m_all
    std::map<int, int> m_doneCounts;
    std::vector<DBRecord> m_groupRows;  // in table order
};
