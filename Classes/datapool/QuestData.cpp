// The quest store: quests from the server's mission records, tied to their mission rows and ordered by state.
#include "QuestData.h"

#include <algorithm>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "GameLog.h"
#include "Mail/MissionData.h"
#include "TableRow.h"

namespace {

// Each mission record is folded into one heap-held quest, found by id or appended, which copies
// the record's seven values and looks up its mission row. The reward and text getters read that
// row on demand, with 0 or empty text as fallback. A record whose id has no row takes its quest
// out of the list again. New quests go to the end, so the display order holds only after sortData
// has run.
constexpr int kMissionTable = 31;  // "Mission.tab"

DBRecord MissionRow(int id) {
    return TableRowByKey(kMissionTable, id);
}

// Lower comes first: states 2, 1 and 4, then every other state.
int StateRank(int state) {
    switch (state) {
        case 2:
            return 0;
        case 1:
            return 1;
        case 4:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

// With seven values the record must carry five progress numbers; the copy loop then fills
// m_values[2] to m_values[6] exactly.
static_assert(Quest::kValueCount == 2 + MissionData::kProgressCount,
              "a quest keeps every value of its record");

bool Quest::setServerData(const MissionData& record) {
    m_values[0] = record.m_id;
    m_values[1] = record.m_state;
    for (int i = 0; i < MissionData::kProgressCount; ++i) m_values[2 + i] = record.m_progress[i];
    m_row = MissionRow(record.m_id);
    // The values are already overwritten when this is false, so the caller has to discard the
    // quest.
    return static_cast<bool>(m_row);
}

int Quest::getValue(int index) const {
    return index < 0 || index >= kValueCount ? 0 : m_values[index];
}

int Quest::getCopySceneId() const {
    return m_row.GetInt(1, 0);
}
int Quest::getNum() const {
    return m_row.GetInt(2, 0);
}
std::string Quest::getDesc() const {
    return m_row.GetText(3, "");
}
std::string Quest::getIcon() const {
    return m_row.GetText(4, "");
}
int Quest::getAwardgold() const {
    return m_row.GetInt(5, 0);
}
int Quest::getAwardAction() const {
    return m_row.GetInt(6, 0);
}
int Quest::getItemID() const {
    return m_row.GetInt(7, 0);
}
int Quest::getItemNum() const {
    return m_row.GetInt(8, 0);
}
int Quest::getJewelNum() const {
    return m_row.GetInt(9, 0);
}
int Quest::getEquipID() const {
    return m_row.GetInt(10, 0);
}

QuestData::QuestData() = default;
QuestData::~QuestData() = default;

void QuestData::Initial() {
    m_quests.clear();
    m_listReceived = 0;
    m_secondFlag = 0;
}

void QuestData::Release() {
    m_quests.clear();
    m_secondFlag = 0;
}

Quest* QuestData::getQuestbyId(int id) {
    for (const auto& quest : m_quests) {
        if (quest->getId() == id) return quest.get();
    }
    // The new quest keeps id -1 until it is filled, so asking again for the same id before that
    // appends another one. Growing the vector moves only the owning pointers; Quest addresses
    // handed out earlier stay valid.
    m_quests.push_back(std::make_unique<Quest>());
    return m_quests.back().get();
}

void QuestData::setServerData(const MissionData* record) {
    if (!record) return;
    Quest* quest = getQuestbyId(record->m_id);
    if (quest->setServerData(*record)) return;
    GAME_LOG(0, "quest %d has no mission row: taken out", record->m_id);
    // Matching by address always finds the quest, since getQuestbyId just took it from this list.
    // Erasing deletes it, so no pointer to it may be used afterwards.
    m_quests.erase(std::find_if(m_quests.begin(), m_quests.end(),
                                [quest](const std::unique_ptr<Quest>& q) { return q.get() == quest; }));
}

void QuestData::sortData() {
    std::sort(m_quests.begin(), m_quests.end(),
              [](const std::unique_ptr<Quest>& a, const std::unique_ptr<Quest>& b) {
                  const int rankA = StateRank(a->getState());
                  const int rankB = StateRank(b->getState());
                  if (rankA != rankB) return rankA < rankB;
                  // Example: quests 5 and 9 in state 1 and quest 3 in state 2 sort as 3, 9, 5.
                  return a->getId() > b->getId();
              });
}

Quest* QuestData::getQuest(int i) const {
    if (i < 0 || i >= static_cast<int>(m_quests.size())) return nullptr;
    return m_quests[static_cast<std::size_t>(i)].get();
}
