// The gold factory of one player: its six lands, the raids on it, the producer hero and the counters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "XGuid.h"

struct LandInfo;
struct LandPIPInfo;
struct PlayerPlantData;

// One land: eleven words, the first nine taken from a land record.
struct FactoryInfo {
    static constexpr int kReadyState = 3;
    static constexpr int kProducingState = 2;

    // Counts the production and the cool-down down; a finished production of menu 1 or 2 becomes
    // ready to collect.
    void Tick(int elapsedMs);
    void Clear() { *this = FactoryInfo(); }

    std::int32_t landIndex = 0;
    std::int32_t produceType = 0;
    std::int32_t produceIndex = 0;
    std::int32_t produceTime = 0;
    std::int32_t produceTotal = 0;
    std::int32_t bonusRate = 0;
    std::int32_t spare = 0;
    std::int32_t yieldNum = 0;
    std::int32_t landState = 0;  // -1 not opened, 2 producing, 3 ready, others idle
    std::int32_t remainMs = 0;
    std::int32_t coolDownMs = 0;
};

// One raid another player made on the factory.
struct FactoryPVPInfo {
    std::int32_t value = 0;
    std::int32_t date = 0;
    std::int32_t time = 0;
    char name[32] = {};
    std::int32_t landIndex = 0;
    std::int32_t result = 0;
};

class GoldFactoryData {
public:
    static constexpr int kLands = 6;
    static constexpr int kCoolDownSeconds = 720;

    GoldFactoryData();
    ~GoldFactoryData();
    GoldFactoryData(const GoldFactoryData&) = delete;
    GoldFactoryData& operator=(const GoldFactoryData&) = delete;

    // Milliseconds left of the 720-second window that started at the time of day `startHHmmss`
    // (HHmmss, read against the device clock, across midnight); 0 for a start of 0.
    static std::int32_t getCoolDownMs(std::int32_t startHHmmss);

    void setisInit(int value) { m_isInit = value; }
    int isInit() const { return m_isInit; }
    void setPlayerGuid(X_GUID guid) { m_playerGuid = guid; }
    X_GUID getPlayerGuid() const { return m_playerGuid; }
    void setGuid(X_GUID guid) { m_producerGuid = guid; }
    X_GUID getGuid() const { return m_producerGuid; }
    void setListPos(int pos) { m_listPos = pos; }
    int getListPos() const { return m_listPos; }
    void setChongnengNum(int count) { m_rechargeCount = count; }
    int getChongnengNum() const { return m_rechargeCount; }
    void setRongheTime(int ms) { m_mergeTimeMs = ms; }
    int getRongheTime() const { return m_mergeTimeMs; }
    void setRongheNum(int count) { m_mergeCount = count; }
    int getRongheNum() const { return m_mergeCount; }
    void setGainAdd(int percent) { m_gainBonus = percent; }
    int getGainAdd() const { return m_gainBonus; }
    void setFactoryNum(int count) { m_factoryCount = count; }
    // The number of opened lands, at least 1.
    int getFactoryNum() const { return m_factoryCount > 0 ? m_factoryCount : 1; }
    void setName(const char* text) { m_name = text ? text : ""; }
    const std::string& getName() const { return m_name; }

    // Replaces the land at the record's index (0..5; others are dropped); the next land to open is
    // offered (state -1 becomes 0).
    void setLandInfo(const LandInfo* record);
    // The land at 0..5; any other index gives land 0.
    FactoryInfo* getLandInfo(int index) const;
    std::vector<FactoryInfo*> getLandinfoList() const;
    void setRemaintime(int ms, int index);
    void setPvPInfo(const LandPIPInfo* record);
    FactoryPVPInfo* getPvpInfo(int index) const;
    std::vector<FactoryPVPInfo*> getPvpInfoList() const;
    void setplayerGoldFacData(PlayerPlantData* data) { (void)data; }
    // Clears the six lands and drops the raids; the counters stay.
    void Relese();
    void Tick(int elapsedMs);

private:
    std::vector<std::unique_ptr<FactoryInfo>> m_lands;
    std::vector<std::unique_ptr<FactoryPVPInfo>> m_raids;
    int m_factoryCount = 0;
    int m_isInit = 0;
    std::string m_name;
    X_GUID m_playerGuid{0};
    X_GUID m_producerGuid{0};
    int m_listPos = 0;
    int m_rechargeCount = 0;
    int m_mergeTimeMs = 0;
    int m_mergeCount = 0;
    int m_gainBonus = 0;
};
