// The store of the tournament; filled by its packet handlers, read by the screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "XGuid.h"

// The entry view: when the tournament starts and who won the last one.
class MatchEnter final {
public:
    virtual int getTime() const { return time; }
    virtual std::string getChampionName() const { return championName; }

    // Reads the entry area (data type 0); nothing past `length` bytes.
    void load(const char* area, int length);

private:
    std::int32_t time = 0;  // seconds
    std::string championName;
};

// One group of the qualifier view, from an entry player record.
class GroupData final {
public:
    virtual int getGroup() const { return group; }
    virtual int getPhotoId() const { return photoId; }
    virtual std::string getName() const { return name; }
    virtual bool getEmpty() const { return empty; }
    virtual X_GUID getGuid() const { return guid; }

    // One 48-byte entry player record.
    void load(const char* record);

private:
    std::int32_t group = -1;
    std::int32_t photoId = 0;
    std::string name;
    bool empty = true;  // no name
    X_GUID guid;
};

// One player of a group, from a group player record.
class GroupPlayer final {
public:
    virtual std::string getName() const { return name; }
    virtual int getPhotoId() const { return photoId; }
    virtual int getGroup() const { return group; }
    virtual int getLevel() const { return level; }
    virtual std::int64_t getPower() const { return power; }
    virtual X_GUID getGuid() const { return guid; }

    // One 64-byte group player record.
    void load(const char* record);

private:
    std::string name;
    std::int32_t photoId = 0;
    std::int32_t group = -1;
    std::int32_t level = 0;
    std::int64_t power = 0;
    X_GUID guid;
};

// The players of one group, strongest first.
class GroupPlayerListData final {
public:
    static constexpr int kMaxPlayers = 20;

    // Views of the list's players, valid until its next load.
    virtual std::vector<GroupPlayer*> getgroupPlayerVec() const;
    virtual int getGroup() const { return group; }

    // Reads a group player area (data type 5): the first 20 valid players of its 64 records.
    void load(const char* area, int length);

private:
    std::vector<std::unique_ptr<GroupPlayer>> players;
    std::int32_t group = -1;  // loading leaves it at -1
};

// One fight, or the header entry that leads the fights of a record type.
class FightMatchData final {
public:
    virtual std::string getChallenger() const { return challenger; }
    virtual std::string getBeChallenger() const { return beChallenger; }
    virtual bool getWin() const { return win; }
    virtual int getGroup() const { return group; }
    virtual int getRecordIndex() const { return recordIndex; }
    virtual int getRecordType() const { return recordType; }
    virtual bool getEmpty() const { return empty; }

    // One 80-byte fight record.
    void load(const char* record);
    // A header entry: the type only.
    static std::unique_ptr<FightMatchData> Header(int type);

private:
    std::string challenger;
    std::string beChallenger;
    bool win = false;
    std::int32_t group = -1;
    std::int32_t recordIndex = -1;
    std::int32_t recordType = -1;
    bool empty = true;  // a header, or a record without index
};

// The fights of one group, or the player's own fights, grouped by record type under header entries.
class GroupMatchData final {
public:
    static constexpr int kOwnRecords = 17;
    static constexpr int kGroupRecords = 64;

    GroupMatchData() { fights.reserve(kGroupRecords); }

    virtual std::vector<FightMatchData*> getFightDataVec() const;
    virtual bool getMyMatch() const { return myMatch; }
    virtual void setMyMatch(bool value) { myMatch = value; }
    virtual int getGroup() const { return group; }

    // Reads an own-match area (data type 3) or a group match area (data type 4) by the own-match flag.
    void load(const char* area, int length);

private:
    std::vector<std::unique_ptr<FightMatchData>> fights;
    bool myMatch = false;
    std::int32_t group = -1;
};

// One pairing of the bracket: at most 4 fights, 6 for the champion's.
class CupMatchData final {
public:
    static constexpr int kFights = 4;
    static constexpr int kChampionFights = 6;

    virtual std::vector<FightMatchData*> getCupFightDataVec() const;
    virtual bool getChampion() const { return champion; }
    virtual void setChampion(bool value) { champion = value; }

    // Appends while the pairing has room; an entry without room is dropped.
    void addCupMatchData(std::unique_ptr<FightMatchData> fight);
    void Clear() { fights.clear(); }

private:
    std::vector<std::unique_ptr<FightMatchData>> fights;
    bool champion = false;
};

// The qualifier view: the eight groups, the bracket of the last four and two, and the champion.
class QualifierEnter final {
public:
    static constexpr int kGroups = 8;
    static constexpr int kAreaSize = 2300;

    QualifierEnter();

    virtual int getMyGroup() const { return myGroup; }
    virtual int getTime() const { return time; }
    virtual std::vector<int> getRank4Vec() const { return rank4; }
    virtual std::vector<int> getRank2Vec() const { return rank2; }
    // One of the groups (or null); valid until the next load.
    virtual GroupData* getChampionData() const { return championData; }
    virtual int getChampionLine() const { return championLine; }
    virtual std::vector<GroupData*> getGroupDataVec() const;
    virtual std::vector<CupMatchData*> getCup4Vec() const;
    virtual std::vector<CupMatchData*> getCup2Vec() const;
    virtual CupMatchData* getChampionCupData() const { return championCup.get(); }

    // Reads the qualifier area (data type 1); an area shorter than its 2300 bytes is not read.
    void load(const char* area, int length);

    // The group number of the first group of that guid, -1 when none has it.
    int getGroupFromGuid(const X_GUID& guid) const;
    // 0 for groups 0..3, 1 for 4..7, -1 otherwise.
    static int getLeftOrRightSide(int group);

private:
    // Fills pairings from an area of fight records: three records for each pairing that has fights.
    static void FillPairings(std::vector<std::unique_ptr<CupMatchData>>& pairings,
                             const std::vector<bool>& hasFights, const char* records);

    std::int32_t myGroup = -1;
    std::int32_t time = 0;  // seconds
    std::vector<int> rank4;
    std::vector<int> rank2;             // 0 left half, 1 right half, -1 none
    GroupData* championData = nullptr;  // one of `groups`
    std::int32_t championLine = -1;
    std::vector<std::unique_ptr<GroupData>> groups;
    std::vector<std::unique_ptr<CupMatchData>> cup4;
    std::vector<std::unique_ptr<CupMatchData>> cup2;
    std::unique_ptr<CupMatchData> championCup;  // made on the first load
};

class MagnificentMatchData {
public:
    // What a data area holds; set by the packet's handler before it calls load.
    enum DataType : int {
        DATA_NONE = -1,
        DATA_ENTER = 0,
        DATA_QUALIFIER = 1,
        DATA_REPORT = 2,
        DATA_MY_MATCH = 3,
        DATA_GROUP_MATCH = 4,
        DATA_GROUP_PLAYER = 5,
        DATA_GUESS_CLOSED = 7,
    };
    // The server's tournament state, compared only.
    using MagnificentMatchState = int;

    static constexpr int kGroups = 8;
    static constexpr std::int32_t kBetAmounts[3] = {500000, 1000000, 2000000};

    MagnificentMatchData();
    virtual ~MagnificentMatchData();
    MagnificentMatchData(const MagnificentMatchData&) = delete;
    MagnificentMatchData& operator=(const MagnificentMatchData&) = delete;

    // Makes what is missing. True.
    bool init();
    // Reads a data area by the current data type, nothing past `length` bytes; null reads nothing.
    void load(const char* area, int length);

    virtual MatchEnter* getMatchEnter() const { return matchEnter.get(); }
    virtual QualifierEnter* getQualifierEnter() const { return qualifierEnter.get(); }
    virtual GroupMatchData* getMyMatchData() const { return myMatch.get(); }
    virtual int getTableViewDataType() const { return tableViewDataType; }
    virtual void setTableViewDataType(int type) { tableViewDataType = type; }
    virtual int getDataType() const { return dataType; }
    virtual void setDataType(int type) { dataType = type; }
    virtual MagnificentMatchState getMatchState() const { return matchState; }
    virtual void setMatchState(MagnificentMatchState state) { matchState = state; }
    virtual bool getReported() const { return reported; }
    virtual int getCanGuess() const { return canGuess; }
    virtual int getCurrentGroup() const { return currentGroup; }
    virtual int getSelectPlayerIndex() const { return selectPlayerIndex; }
    virtual void setSelectPlayerIndex(int index) { selectPlayerIndex = index; }
    virtual int getSelectGoldIndex() const { return selectGoldIndex; }
    virtual void setSelectGoldIndex(int index) { selectGoldIndex = index; }

    // The lists of the current group while the table view shows them (data types 4 and 5), else null.
    GroupMatchData* getCurrentGroupMatchData() const;
    GroupPlayerListData* getCurrentGroupListData() const;

private:
    static bool IsGroup(int group) { return group >= 0 && group < kGroups; }

    std::unique_ptr<MatchEnter> matchEnter;
    std::unique_ptr<QualifierEnter> qualifierEnter;
    std::unique_ptr<GroupMatchData> myMatch;
    int tableViewDataType = DATA_NONE;
    int dataType = DATA_NONE;
    MagnificentMatchState matchState = -1;
    bool reported = false;
    std::int32_t canGuess = 1;
    std::int32_t currentGroup = -1;
    std::int32_t selectPlayerIndex = -1;
    std::int32_t selectGoldIndex = -1;
    std::vector<std::unique_ptr<GroupMatchData>> groupMatches;
    std::vector<std::unique_ptr<GroupPlayerListData>> groupPlayers;
};
