// The plunder competitors, plunder count and member count; made, ticked and released by the pool,
// while nothing fills or reads them yet.
#pragma once

#include <cstdint>
#include <vector>

#include "XGuid.h"

struct SnatchCompetitor {
    X_GUID guid;
    std::int32_t level = 0;
};

class SnatchData {
public:
    SnatchData() = default;
    void Initial() { Clear(); }
    void Release() { Clear(); }
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }

    const std::vector<SnatchCompetitor>& getCompetitors() const { return m_competitors; }
    int getSnatchCount() const { return m_snatchCount; }
    int getMemberCount() const { return m_memberCount; }

private:
    void Clear() {
        m_competitors.clear();
        m_snatchCount = 0;
        m_memberCount = 0;
    }

    std::vector<SnatchCompetitor> m_competitors;
    std::int32_t m_snatchCount = 0;
    std::int32_t m_memberCount = 0;
};
