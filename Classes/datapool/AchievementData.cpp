// The achievements, their rows and their groups.
#include "AchievementData.h"

#include <algorithm>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "Service/AchieveData.h"
#include "TableRow.h"
#include "UtilTools.h"

namespace {

// Server records become Achieve objects joined to their table row, and are filed into the groups
// whose tag list names their tag. Initial must run before AddData, since a new achievement is
// filed only into groups that already exist. m_all owns the achievements while m_groups holds
// plain pointers to them, so both are emptied together. An accepted AddData ends by recounting and
// sorting the groups, so their order follows the latest states.
constexpr int kAchieveTable = 28;
constexpr int kAchieveGroupTable = 34;
constexpr int kGroupIdCell = 0;
constexpr int kGroupTagsCell = 4;

DBRecord GroupRow(int groupId) {
    const DataBase* groups = TableByIndex(kAchieveGroupTable);
    return groups ? groups->GetRecordByIndexKey(groupId) : DBRecord();
}

// Splits a list cell at the bars: "3|5|8" gives 3, 5 and 8.
std::vector<int> Ints(const DBRecord& row, int cell) {
    std::vector<int> values;
    UtilTools::ConvertStringToIntVector(row.GetText(cell, ""), values, "|");
    return values;
}

}  // namespace

// The id is stored before the lookup, so after a false return the object has the new id and a null
// row.
bool Achieve::setData(const AchieveData* data) {
    if (!data) return false;
    id = data->m_id;
    const DataBase* table = TableByIndex(kAchieveTable);
    row = table ? table->GetRecordByIndexKey(id) : DBRecord();
    return static_cast<bool>(row);
}

std::string Achieve::getName() const {
    return row.GetText(1, "");
}
std::string Achieve::getIcon() const {
    return row.GetText(2, "");
}
int Achieve::getGold() const {
    return row.GetInt(9, 0);
}
int Achieve::getJewel() const {
    return row.GetInt(16, 0);
}

std::string Achieve::getDesc() const {
    const std::string text = row.GetText(13, "");
    return text == "-1" ? std::string() : text;
}

int Achieve::getGroupTag() const {
    return row.GetInt(3, -1);
}
int Achieve::getAchieveType() const {
    return row.GetInt(6, -1);
}

int Achieve::getAllTimes() const {
    // Tested first: without a row the type reads as -1, and the last line would then give 0
    // instead of 100.
    if (!row) return 100;
    const int type = getAchieveType();
    return type == 1 || type == 2 ? 1 : row.GetInt(7, 0);
}

int Achieve::getStartTime() const {
    return startTime != 0 ? startTime : row.GetInt(14, 0);
}
int Achieve::getEndTime() const {
    return endTime != 0 ? endTime : row.GetInt(15, 0);
}
void Achieve::getItemId(std::vector<int>& out) const {
    out = Ints(row, 10);
}
void Achieve::getItemNum(std::vector<int>& out) const {
    out = Ints(row, 11);
}
void Achieve::getEquipGroupID(std::vector<int>& out) const {
    out = Ints(row, 20);
}
void Achieve::getEquipGroupNum(std::vector<int>& out) const {
    out = Ints(row, 21);
}
void Achieve::getEquipGroupStage(std::vector<int>& out) const {
    out = Ints(row, 22);
}

// State 1 comes before state 0, so id 9 when done precedes ids 3 and 5 that are not. Two equal
// entries compare false both ways, as std::sort requires.
bool AchievementData::__dataSort1(const Achieve* a, const Achieve* b) {
    if (a->getState() == b->getState()) return a->getId() < b->getId();
    return a->getState() > b->getState();
}

void AchievementData::Initial() {
    m_groupRows.clear();
    m_doneCounts.clear();
    m_groups.clear();
    m_all.clear();  // the list owns its achievements: emptying it frees them
    AddDataGroup();
}

// m_groupRows keeps table order while m_groups is ordered by id. Lines without a record are
// skipped, so an index into m_groupRows can differ from the table line. Rows that repeat an id
// share one group but both stay in m_groupRows.
void AchievementData::AddDataGroup() {
    const DataBase* groups = TableByIndex(kAchieveGroupTable);
    if (!groups) return;
    const int lines = groups->GetRecordsNum();
    for (int line = 0; line < lines; ++line) {
        const DBRecord row = groups->GetRecordByLineNum(line);
        if (!row) continue;
        m_groupRows.push_back(row);
        const int groupId = row.GetInt(kGroupIdCell, -1);
        m_groups[groupId].clear();
        m_doneCounts[groupId] = 0;
    }
}

// The first record for an id creates and files the achievement; later ones only update it, so
// group membership is settled once. A null time leaves the times set earlier.
void AchievementData::AddData(const AchieveData* data, const AchieveTime* time) {
    if (!data) return;
    Achieve* achieve = getData(data->m_id);
    if (!achieve) {
        auto made = std::make_unique<Achieve>();
        if (!made->setData(data)) return;  // no row: not kept
        // Taken before the move empties made. The object stays at the same heap address, so the
        // pointers in the groups survive growth of m_all.
        achieve = made.get();
        m_all.push_back(std::move(made));
        __addAchieveToGroup(achieve);
    }
    achieve->setState(data->m_state);
    achieve->setProgress(data->m_progress);
    if (time) {
        achieve->setStartTime(time->m_start);
        achieve->setEndTime(time->m_end);
    }
    // Runs after the state is set, because both the count and the sort order read it.
    __onAchieveStatsChange();
}

// One achievement can join several groups: tag 3 is filed under a group listing "1|3" and under
// another listing "3|4".
void AchievementData::__addAchieveToGroup(const Achieve* achieve) {
    const int tag = achieve->getGroupTag();
    for (auto& [groupId, members] : m_groups) {
        const DBRecord row = GroupRow(groupId);
        if (!row) continue;
        const std::vector<int> tags = Ints(row, kGroupTagsCell);
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) members.push_back(achieve);
    }
}

// Counts are rebuilt from the members rather than adjusted, so a repeated record for the same
// achievement is not counted twice.
void AchievementData::__onAchieveStatsChange() {
    for (auto& [groupId, members] : m_groups) {
        m_doneCounts[groupId] = static_cast<int>(std::count_if(
            members.begin(), members.end(), [](const Achieve* a) { return a->getState() == 1; }));
        if (GroupRow(groupId)) std::sort(members.begin(), members.end(), __dataSort1);
    }
}

// Only the owning pointers change places; the achievements do not move, so the group lists stay
// valid.
void AchievementData::Sort() {
    std::sort(m_all.begin(), m_all.end(),
              [](const std::unique_ptr<Achieve>& a, const std::unique_ptr<Achieve>& b) {
                  return __dataSort1(a.get(), b.get());
              });
}

void AchievementData::Reset() {
    // The lists go before the objects they point to. The group keys remain, so AddData can file
    // again without Initial.
    for (auto& group : m_groups) group.second.clear();
    m_all.clear();
}

// Unlike Reset this drops the groups too: until Initial runs again, AddData would keep
// achievements but file them nowhere.
void AchievementData::Release() {
    m_groups.clear();
    m_all.clear();
    m_doneCounts.clear();
    m_groupRows.clear();
}

Achieve* AchievementData::getData(int id) const {
    for (const auto& achieve : m_all) {
        if (achieve->getId() == id) return achieve.get();
    }
    return nullptr;
}

// The reference stays valid when other groups are added, as std::map does not move its elements,
// but Initial and Release end it. AddData may extend or reorder the list behind it.
const std::vector<const Achieve*>& AchievementData::getAchievesWithGroup(int groupId) {
    return m_groups[groupId];
}

int AchievementData::getDoneCount(int groupId) const {
    // Uses find so that asking for an unknown group does not create a count.
    const auto found = m_doneCounts.find(groupId);
    return found == m_doneCounts.end() ? 0 : found->second;
}

DBRecord AchievementData::getAchievesGroupTbaleData(int i) const {
    if (i < 0 || i >= static_cast<int>(m_groupRows.size())) return DBRecord();
    return m_groupRows[static_cast<std::size_t>(i)];
}
