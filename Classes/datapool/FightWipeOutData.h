// The store of the results of the last sweep; filled by its packet handlers, read by the screens.
#pragma once

#include <cstdint>
#include <vector>

struct PASS_AWARD_SCT;

// The result of one clear of a sweep, the values of the packet's award record.
struct FightAward {
    static constexpr int kItemCapacity = 5;

    std::int32_t first = 0;  // the number of the clear where the packet carries one
    std::int32_t second = 0;
    std::int32_t itemCount = 0;
    std::int32_t itemIds[kItemCapacity] = {};
    std::int32_t itemCounts[kItemCapacity] = {};
};

class FightWipeOutData {
public:
    // Appends a copy of the award; null appends a result of zeros. The count is left alone.
    void addGoosItem(const PASS_AWARD_SCT* award);
    // A copy of result i; a result of zeros for any index outside the held results, since the screens
    // loop to getCount(), which need not match them.
    FightAward getGoosItem(int i) const;
    int getResultSize() const { return static_cast<int>(m_results.size()); }
    // The count the handler sets; independent of the results held.
    void setCount(int count) { m_count = count; }
    int getCount() const { return m_count; }
    // Every result removed, the count 0; the number of round sweeps stays.
    void Release();
    // How many round-sweep answers came in since start; a screen that asked for one notes it first, so
    // the store's other notices cannot pass for the answer.
    void noteRoundSweep() { ++m_roundSweeps; }
    unsigned getRoundSweeps() const { return m_roundSweeps; }

private:
    std::vector<FightAward> m_results;
    int m_count = 0;
    unsigned m_roundSweeps = 0;
};
