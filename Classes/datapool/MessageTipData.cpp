// Badge counters from the badge packet, from one completed achievement and from the achievement store.
#include "MessageTipData.h"

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "Service/GCSendUINoticeDataPacket.h"

namespace {

constexpr int kAchieveTable = 28;  // "Achieve.tab"
constexpr int kCountKindCell = 25;
constexpr int kKindAchievement = 0;
constexpr int kKindTask = 1;
constexpr int kKindGuildTask = 3;

}  // namespace

void MessageTipData::load(const GCSendUINoticeDataPacket* packet) {
    if (!packet) return;
    m_bagTips.clear();
    for (const std::int16_t count : packet->m_counts) m_bagTips.push_back(count < 0 ? 0 : count);
}

void MessageTipData::load(int achieveId) {
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(kAchieveTable) : nullptr;
    const DBRecord row = table ? table->GetRecordByIndexKey(achieveId) : DBRecord();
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

void MessageTipData::load(const AchievementData* achievements) {
    (void)achievements;  // wired once the achievement store lands
}

void MessageTipData::Release() {
    m_bagTips.clear();
    m_taskNum = 0;
    m_taskFactionNum = 0;
    m_achieveNum = 0;
}
