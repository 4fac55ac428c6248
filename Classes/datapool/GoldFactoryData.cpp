// The gold factory store: lands from their records with the next-to-open rule, raids, and the countdowns.
#include "GoldFactoryData.h"

#include <algorithm>

#include "GoldFactory/LandInfo.h"
#include "SystemTimer.h"
#include "XStdio.h"

namespace {

// Lowers a countdown by the elapsed time, stopping at 0.
void CountDown(std::int32_t& ms, int elapsedMs) {
    if (ms <= 0) return;
    ms = elapsedMs >= ms ? 0 : ms - elapsedMs;
}

int SecondsOfHHmmss(int packed) {
    return packed / 10000 * 3600 + packed / 100 % 100 * 60 + packed % 100;
}

}  // namespace

void FactoryInfo::Tick(int elapsedMs) {
    if (elapsedMs < 0) elapsedMs = 0;
    CountDown(remainMs, elapsedMs);
    if (remainMs == 0 && (produceType == 1 || produceType == 2) && landState == kProducingState)
        landState = kReadyState;
    CountDown(coolDownMs, elapsedMs);
}

GoldFactoryData::GoldFactoryData() {
    for (int i = 0; i < kLands; ++i) m_lands.push_back(std::make_unique<FactoryInfo>());
}

GoldFactoryData::~GoldFactoryData() = default;

std::int32_t GoldFactoryData::getCoolDownMs(std::int32_t startHHmmss) {
    if (startHHmmss == 0) return 0;
    SystemTimer* timer = SystemTimer::GetSingletonPtr();
    if (!timer) return 0;
    const int now = timer->GetCurrentHourMinuteSecond() % 1000000;
    const int elapsed = SecondsOfHHmmss(SystemTimer::GetDiffSecond2(now, startHHmmss));
    const int left = std::max(0, kCoolDownSeconds - elapsed);
    return left * 1000;
}

void GoldFactoryData::setLandInfo(const LandInfo* record) {
    if (!record) return;
    auto land = std::make_unique<FactoryInfo>();
    land->landIndex = record->m_landIndex;
    land->produceType = record->m_produceType;
    land->produceIndex = record->m_produceIndex;
    land->produceTime = record->m_produceTime;
    land->produceTotal = record->m_produceTotal;
    land->bonusRate = record->m_bonusRate;
    land->yieldNum = record->m_yieldNum;
    land->landState = record->m_landState;
    if (land->landIndex == getFactoryNum() && land->landIndex <= 5 && land->landState == -1)
        land->landState = 0;
    land->remainMs = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(record->m_produceTime) * 1000, 0, INT32_MAX));
    land->coolDownMs = getCoolDownMs(record->m_coolDownStart);
    if (land->landIndex < 0 || land->landIndex >= kLands) return;
    m_lands[static_cast<std::size_t>(land->landIndex)] = std::move(land);
}

FactoryInfo* GoldFactoryData::getLandInfo(int index) const {
    if (m_lands.empty()) return nullptr;
    if (index < 0 || index >= kLands || static_cast<std::size_t>(index) >= m_lands.size()) index = 0;
    return m_lands[static_cast<std::size_t>(index)].get();
}

std::vector<FactoryInfo*> GoldFactoryData::getLandinfoList() const {
    std::vector<FactoryInfo*> lands;
    for (const auto& land : m_lands) lands.push_back(land.get());
    return lands;
}

void GoldFactoryData::setRemaintime(int ms, int index) {
    if (index < 0 || index >= kLands || static_cast<std::size_t>(index) >= m_lands.size()) return;
    m_lands[static_cast<std::size_t>(index)]->remainMs = ms;
}

void GoldFactoryData::setPvPInfo(const LandPIPInfo* record) {
    if (!record) return;
    auto raid = std::make_unique<FactoryPVPInfo>();
    raid->value = record->m_value;
    raid->date = record->m_date;
    raid->time = record->m_time;
    // The field may fill all 32 bytes without a zero: keep at most 31 and terminate.
    const std::string name(record->m_name.View());
    XStdio::CopyTextField(raid->name, name.c_str(), static_cast<int>(sizeof raid->name));
    raid->landIndex = record->m_landIndex;
    raid->result = record->m_result;
    m_raids.push_back(std::move(raid));
}

FactoryPVPInfo* GoldFactoryData::getPvpInfo(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_raids.size()) return nullptr;
    return m_raids[static_cast<std::size_t>(index)].get();
}

std::vector<FactoryPVPInfo*> GoldFactoryData::getPvpInfoList() const {
    std::vector<FactoryPVPInfo*> raids;
    for (const auto& raid : m_raids) raids.push_back(raid.get());
    return raids;
}

void GoldFactoryData::Relese() {
    for (auto& land : m_lands) land->Clear();
    m_raids.clear();
}

void GoldFactoryData::Tick(int elapsedMs) {
    if (elapsedMs < 0) elapsedMs = 0;
    for (auto& land : m_lands) land->Tick(elapsedMs);
    CountDown(m_mergeTimeMs, elapsedMs);
}
