// The store of the quests and daily tasks; filled by its packet handlers, read by the screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DBRecord.h"

struct MissionData;

// One quest: the server's seven values and its row of the mission table.
class Quest {
public:
    static constexpr int kValueCount = 7;

    // Copies the record's values and looks up the row; false when the id has no row.
    bool setServerData(const MissionData& record);

    int getId() const { return m_values[0]; }
    int getState() const { return m_values[1]; }
    int getDoneNum() const { return m_values[2]; }
    // Value 0..6 in the record's order; 0 for any other index.
    int getValue(int index) const;

    int getCopySceneId() const;
    int getNum() const;  // the target count
    std::string getDesc() const;
    std::string getIcon() const;
    int getAwardgold() const;
    int getAwardAction() const;
    int getItemID() const;
    int getItemNum() const;
    int getJewelNum() const;
    int getEquipID() const;

private:
    std::int32_t m_values[kValueCount] = {-1, -1, 0, 0, 0, 0, 0};  // id, state, done count, four more
    DBRecord m_row;                                                // a view into the mission table
};

class QuestData {
public:
    QuestData();
    ~QuestData();
    QuestData(const QuestData&) = delete;
    QuestData& operator=(const QuestData&) = delete;

    // Deletes every quest and clears both flags.
    void Initial();
    // Deletes every quest and clears the second flag; the list-received flag stays.
    void Release();

    // The quest with that id; none appends a new quest (id -1, state -1) and returns it.
    Quest* getQuestbyId(int id);
    // Fills the quest of the record's id (made when missing); a quest whose id has no mission row is
    // taken out of the list. Null is ignored.
    void setServerData(const MissionData* record);
    // State 2 first, then 1, then 4, then the others; within each, higher id first.
    void sortData();

    int getQuestCount() const { return static_cast<int>(m_quests.size()); }
    // Quest i in list order, null out of range.
    Quest* getQuest(int i) const;

    // Set by the task-list handler once the list has arrived; the list request is sent only before.
    void setListReceived(bool received) { m_listReceived = received ? 1 : 0; }
    bool getListReceived() const { return m_listReceived != 0; }
    void setSecondFlag(bool value) { m_secondFlag = value ? 1 : 0; }
    bool getSecondFlag() const { return m_secondFlag != 0; }

private:
    std::vector<std::unique_ptr<Quest>> m_quests;
    std::uint8_t m_listReceived = 0;
    std::uint8_t m_secondFlag = 0;
};
