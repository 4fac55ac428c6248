// The store of the timed activities and their countdowns; filled by its packet handlers, read by the screens.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Activity/HuoDongRecords.h"

// One line (step) of an activity.
struct HuoDongSingle {
    std::int32_t tableId = -1;  // the line's table id and the store's map key
    std::int32_t actType = 0;   // the activity kind
    std::int32_t actId = 0;     // the part's id
    std::int32_t stepValue = 0;
    std::int32_t stepState = 0;  // -2 marks the line as over
    std::int32_t beginTime = 0;
    std::int32_t endTime = 0;  // yyMMddHHmm
    // 1 running, 0 not yet running, 2 over; one byte, as the state changes carry it on the wire.
    std::uint8_t state = 255;
    std::int32_t vipLevel = 0;  // the VIP level the activity asks for
    std::int32_t partValueD = 0;
    std::int32_t leftTimeMs = 0;  // until endTime, counted down by the store (first line only)
};

// The records it is handed are copied: the activity packet they come from is rebuilt by its pool for
// the next packet and freed by the network's release.
class NewActivityData {
public:
    static constexpr int kFirstKind = 0;
    static constexpr int kLastKind = 6;
    static constexpr int kRecordCount = 2;

    NewActivityData();
    ~NewActivityData();
    NewActivityData(const NewActivityData&) = delete;
    NewActivityData& operator=(const NewActivityData&) = delete;

    // Empties the activities, zeroes the two unused values and forgets the kept records.
    void Initial();
    // Empties the activities; every line pointer handed out before is then gone.
    void Release();
    // Counts the first line of every activity down, stopping at 0.
    void Tick(unsigned elapsedMs);

    // One line per line of every part, appended to its table id's list; a null record or a kind
    // outside 0..6 adds nothing.
    void setHuoDong(const MyHuoDongData* record);
    // Copies of the recruit records for index 0 or 1; other indices and null are ignored.
    void setRecord(const GemRecord* record, int index);
    void setRecordTime(const _RECRUIT_TIMES* times, int index);
    // The kept copy, or null for another index or none kept.
    const GemRecord* getRecord(int index) const;
    const _RECRUIT_TIMES* getRecordTime(int index) const;

    // The lines of that table id (owned by the store until Release), empty when there are none.
    std::vector<HuoDongSingle*> getHuoDongWithTableId(int tableId) const;
    // In ascending table id, the activities whose first line has kind 0, or a kind other than 0 and a
    // state neither 0 nor 2: their kinds and their table ids, in parallel.
    std::vector<int> getAllHuoDongType() const;
    std::vector<int> getAllHuoDongTableId() const;

private:
    template <class Visit>
    void ForEachListed(Visit visit) const;

    std::map<int, std::vector<std::unique_ptr<HuoDongSingle>>> m_activities;
    std::int32_t m_unusedA = 0;
    std::int32_t m_unusedB = 0;
    std::optional<GemRecord> m_records[kRecordCount];
    std::optional<_RECRUIT_TIMES> m_recordTimes[kRecordCount];
};
