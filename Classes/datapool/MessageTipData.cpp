// Badge counters from the badge packet, from one completed achievement and from the achievement store.
#include "MessageTipData.h"

#include <algorithm>

#include "AchievementData.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "Service/GCSendUINoticeDataPacket.h"
#include "TableRow.h"

namespace {

constexpr int kAchieveTable = 28;  // "Achieve.tab"
constexpr int kCountKindCell = 25;
constexpr int kKindAchievement = 0;
constexpr int kKindTask = 1;
constexpr int kKindGuildTask = 3;
constexpr int kAchievementGroup = 0;
constexpr int kTaskGroup = 1;
// Kinds come from the table's cell and groups from the achievement store, and the two are numbered
// apart: guild tasks are kind 3 but group 4.
constexpr int kGuildTaskGroup = 4;
constexpr int kDoneState = 1;

}  // namespace

void MessageTipData::load(const GCSendUINoticeDataPacket* packet) {
    if (!packet) return;
    // The old counts are dropped only once a packet is there, so a null one leaves them in place.
    m_bagTips.clear();
    for (const std::int16_t count : packet->m_counts) m_bagTips.push_back(count < 0 ? 0 : count);
}

// Adds to the counts without remembering the id, so the same achievement passed twice counts twice
// until the recount from the store overwrites the totals.
void MessageTipData::load(int achieveId) {
    const DBRecord row = TableRowByKey(kAchieveTable, achieveId);
    if (!row) return;
    switch (row.GetInt(kCountKindCell, -1)) {
        case kKindAchievement:
            ++m_achieveNum;
            break;
        case kKindTask:
            ++m_taskNum;
            break;
        case kKindGuildTask:
            ++m_taskFactionNum;
            break;
        default:
            break;
    }
}

void MessageTipData::load(AchievementData* achievements) {
    if (!achievements) return;
    // Counted from the groups themselves: a group's done count is not refreshed by the store's Reset.
    const auto done = [achievements](int group) {
        const std::vector<const Achieve*>& list = achievements->getAchievesWithGroup(group);
        // Null entries in a group are skipped, and achievements in a state other than 1 do not
        // count.
        return static_cast<std::int32_t>(std::count_if(list.begin(), list.end(), [](const Achieve* achieve) {
            return achieve && achieve->getState() == kDoneState;
        }));
    };
    // These are assignments, so whatever the single-achievement load had added is replaced, not
    // added to.
    m_taskNum = done(kTaskGroup);
    m_taskFactionNum = done(kGuildTaskGroup);
    m_achieveNum = done(kAchievementGroup);
}

void MessageTipData::Release() {
    m_bagTips.clear();
    m_taskNum = 0;
    m_taskFactionNum = 0;
    m_achieveNum = 0;
}
