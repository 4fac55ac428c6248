// The activity store: lines copied from the activity records, their countdowns and the recruit records.
#include "NewActivityData.h"

#include <algorithm>

#include "ModelValues.h"
#include "SystemTimer.h"

namespace {

constexpr std::int32_t kLineOver = -2;
constexpr std::uint8_t kStateOver = 2;
constexpr std::uint8_t kStateNotRunning = 0;

// Milliseconds from now to a yyMMddHHmm end time: 0 once it has passed, at most 2^31 - 1.
std::int32_t CountdownTo(std::int32_t endTime) {
    SystemTimer* timer = SystemTimer::GetSingletonPtr();
    // Without a timer there is no current time, and the countdown reads as already passed.
    if (!timer) return 0;
    // A difference of 90 seconds gives 90000; one of 3000000 seconds would exceed the 32-bit range
    // and gives 2147483647.
    return SecondsToCountdownMs(SystemTimer::GetDiffTimes(timer->GetCurrentHourMinute(), endTime));
}

}  // namespace

NewActivityData::NewActivityData() = default;
NewActivityData::~NewActivityData() = default;

void NewActivityData::Initial() {
    m_activities.clear();
    m_unusedA = 0;
    m_unusedB = 0;
    for (int i = 0; i < kRecordCount; ++i) {
        m_records[i].reset();
        m_recordTimes[i].reset();
    }
}

// Drops the activity lines only; the recruit records and their times stay until Initial.
void NewActivityData::Release() {
    m_activities.clear();
}

void NewActivityData::Tick(unsigned elapsedMs) {
    for (auto& [tableId, lines] : m_activities) {
        (void)tableId;
        if (lines.empty()) continue;
        // Only the first line of a table id counts down, the same line ForEachListed judges the
        // activity by.
        std::int32_t& left = lines.front()->leftTimeMs;
        if (left <= 0) continue;
        // left is above 0 here, so the unsigned comparison is exact, and it comes before the
        // subtraction to keep the result from going negative: 500 left and 700 elapsed gives 0. It
        // also means elapsedMs fits a signed value when it is cast.
        left = elapsedMs >= static_cast<unsigned>(left) ? 0 : left - static_cast<std::int32_t>(elapsedMs);
    }
}

// Flattens parts and their lines into single entries. They are filed under the line's table id,
// not the part's id, so one part may feed several lists. New entries go behind those already held,
// and only Initial and Release remove any.
void NewActivityData::setHuoDong(const MyHuoDongData* record) {
    if (!record || record->m_kind < kFirstKind || record->m_kind > kLastKind) return;
    const int parts = std::clamp(record->m_partCount, 0, MyHuoDongData::kPartCapacity);
    for (int p = 0; p < parts; ++p) {
        const HuoDongType& part = record->m_parts[p];
        const int lines = std::clamp(part.m_lineCount, 0, HuoDongType::kLineCapacity);
        for (int l = 0; l < lines; ++l) {
            const MyHuoDongRecord& source = part.m_lines[l];
            auto line = std::make_unique<HuoDongSingle>();
            line->tableId = source.m_tableId;
            line->actType = record->m_kind;
            line->actId = part.m_partId;
            line->stepValue = source.m_value;
            line->stepState = source.m_stateValue;
            line->beginTime = part.m_valueA;
            line->endTime = part.m_endTime;
            // A line value of -2 overrides the part: the entry becomes state 2 even while its part
            // is still running.
            line->state = source.m_stateValue == kLineOver ? kStateOver : part.m_state;
            line->vipLevel = part.m_valueC;
            line->partValueD = part.m_valueD;
            line->leftTimeMs = CountdownTo(part.m_endTime);
            // The first line of a new table id creates its list. Each line is its own allocation,
            // so pointers given out earlier stay valid while the list grows.
            m_activities[line->tableId].push_back(std::move(line));
        }
    }
}

void NewActivityData::setRecord(const GemRecord* record, int index) {
    if (!record || index < 0 || index >= kRecordCount) return;
    m_records[index] = *record;
}

void NewActivityData::setRecordTime(const _RECRUIT_TIMES* times, int index) {
    if (!times || index < 0 || index >= kRecordCount) return;
    m_recordTimes[index] = *times;
}

// Null also for a slot not filled since Initial, so callers must check even with a valid index.
const GemRecord* NewActivityData::getRecord(int index) const {
    if (index < 0 || index >= kRecordCount || !m_records[index]) return nullptr;
    return &*m_records[index];
}

const _RECRUIT_TIMES* NewActivityData::getRecordTime(int index) const {
    if (index < 0 || index >= kRecordCount || !m_recordTimes[index]) return nullptr;
    return &*m_recordTimes[index];
}

// The vector is a copy but the lines still belong to the store; the pointers end with the next
// Initial or Release.
std::vector<HuoDongSingle*> NewActivityData::getHuoDongWithTableId(int tableId) const {
    std::vector<HuoDongSingle*> copy;
    const auto found = m_activities.find(tableId);
    if (found == m_activities.end()) return copy;
    for (const auto& line : found->second) copy.push_back(line.get());
    return copy;
}

// The first line decides for the whole table id. Kind 0 is listed whatever its state; any other
// kind is left out in state 0 or 2.
template <class Visit>
void NewActivityData::ForEachListed(Visit visit) const {
    for (const auto& [tableId, lines] : m_activities) {
        if (lines.empty()) continue;
        const HuoDongSingle& first = *lines.front();
        const bool listed =
            first.actType == 0 || (first.state != kStateNotRunning && first.state != kStateOver);
        if (listed) visit(tableId, first.actType);
    }
}

std::vector<int> NewActivityData::getAllHuoDongType() const {
    std::vector<int> kinds;
    ForEachListed([&kinds](int, int kind) { kinds.push_back(kind); });
    return kinds;
}

// Walks the map just as getAllHuoDongType does, so while the lines are unchanged, entry i of both
// results belongs to the same activity.
std::vector<int> NewActivityData::getAllHuoDongTableId() const {
    std::vector<int> ids;
    ForEachListed([&ids](int tableId, int) { ids.push_back(tableId); });
    return ids;
}
