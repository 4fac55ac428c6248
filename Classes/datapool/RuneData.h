// The rune-raid targets of the last loot-list answer, for the rune-raid screen.
#pragma once

#include <cstdint>
#include <vector>

#include "FixedText.h"
#include "XGuid.h"

struct RuneLootData;

// One raid target, copied from its loot-list record.
struct RuneLootInfo {
    RuneLootInfo() = default;
    explicit RuneLootInfo(const RuneLootData& record);

    X_GUID guid;  // all bits set until filled
    FixedText<32> name;
    std::int32_t portrait = -1;  // hero table id of the icon
    std::int32_t level = 0;
    std::int64_t value = 0;
    std::uint8_t state = 0;
    std::int32_t entryValue = 0;
};

class RuneData {
public:
    RuneData() = default;
    virtual ~RuneData() = default;

    virtual int getMcount() const { return m_count; }
    virtual void setMcount(int count) { m_count = count; }

    // Appends one target per record, for the first `count` records (the caller's list holds at least
    // that many; a negative count adds none).
    void setRuneInfo(const RuneLootData* records, int count);
    void Release() { m_list.clear(); }
    std::vector<RuneLootInfo> getList() const { return m_list; }

private:
    std::vector<RuneLootInfo> m_list;
    std::int32_t m_count = 0;
};
