// The store of the recruiting lottery's last result; filled by its packet handlers, read by the screens.
#pragma once

#include <utility>
#include <vector>

class RecruitData {
public:
    // Table ids of the results (heroes or equipment) and their copy counts, in parallel.
    void setTableID(std::vector<int> ids) { m_tableIds = std::move(ids); }
    void setNum(std::vector<int> counts) { m_counts = std::move(counts); }
    void setCount(int count) { m_count = count; }
    // 0 heroes, 1 equipment.
    void setReturnType(int type) { m_returnType = type; }
    std::vector<int> getTableID() const { return m_tableIds; }
    std::vector<int> getNum() const { return m_counts; }
    int getCount() const { return m_count; }
    int getReturnType() const { return m_returnType; }
    // The count back to 0; the lists and the type stay.
    void Release() { m_count = 0; }

private:
    std::vector<int> m_tableIds;
    std::vector<int> m_counts;
    int m_count = 0;
    int m_returnType = 0;
};
