// Sweep results: copies of the packet's award records.
#include "FightWipeOutData.h"

#include "Copy/GCWipeOutResultPacket.h"

// Keeps sweep awards as value copies, so the packet may go away after addGoosItem. The item loop
// there indexes both arrays with one capacity, which this check guarantees at build time.
static_assert(FightAward::kItemCapacity == PASS_AWARD_SCT::kItemCapacity,
              "one award holds what the packet carries");

void FightWipeOutData::addGoosItem(const PASS_AWARD_SCT* award) {
    // A null award still appends this default entry, so list positions keep matching the calls.
    FightAward result;
    if (award) {
        result.first = award->m_round;
        result.second = award->m_second;
        result.itemCount = award->m_itemCount;
        for (int i = 0; i < FightAward::kItemCapacity; ++i) {
            result.itemIds[i] = award->m_itemIds[i];
            result.itemCounts[i] = award->m_itemCounts[i];
        }
    }
    m_results.push_back(result);
}

FightAward FightWipeOutData::getGoosItem(int i) const {
    // An index outside the list yields a default award instead of an error.
    if (i < 0 || i >= static_cast<int>(m_results.size())) return FightAward{};
    return m_results[static_cast<std::size_t>(i)];
}

void FightWipeOutData::Release() {
    m_results.clear();
    m_count = 0;
}
