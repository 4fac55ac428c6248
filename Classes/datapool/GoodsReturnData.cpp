// The shops' goods slots and countdowns.
#include "GoodsReturnData.h"

#include <limits>

namespace {

bool InSlots(int slot) {
    return slot >= 0 && slot < GoodsReturnData::kSlots;
}

// A running countdown stops at 0; one below 0 (none received yet) keeps falling but never wraps.
void CountDown(std::int32_t& countdown, int elapsedMs) {
    if (countdown == 0) return;
    const std::int64_t next = static_cast<std::int64_t>(countdown) - elapsedMs;
    if (countdown > 0) {
        countdown = next < 0 ? 0 : static_cast<std::int32_t>(next);
        return;
    }
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    countdown = static_cast<std::int32_t>(next < kLowest ? kLowest : next);
}

}  // namespace

void GoodsReturnData::SetGoods(int slot, GoodsData record) {
    if (InSlots(slot)) goods[slot] = record;
}

GoodsData GoodsReturnData::getGoodsData(int slot) const {
    return goods[InSlots(slot) ? slot : 0];
}

void GoodsReturnData::SetBuyData(int slot, int value) {
    if (InSlots(slot)) buyData[slot] = value;
}

int GoodsReturnData::GetBuyData(int slot) const {
    return InSlots(slot) ? buyData[slot] : 0;
}

void GoodsReturnData::SetGoodsFaction(int slot, GoodsData record) {
    if (InSlots(slot)) goodsFaction[slot] = record;
}

GoodsData GoodsReturnData::getGoodsDataFaction(int slot) const {
    return goodsFaction[InSlots(slot) ? slot : 0];
}

void GoodsReturnData::SetBuyDataFaction(int slot, int value) {
    if (InSlots(slot)) buyDataFaction[slot] = value;
}

int GoodsReturnData::GetBuyDataFaction(int slot) const {
    return InSlots(slot) ? buyDataFaction[slot] : 0;
}

void GoodsReturnData::Tick(int elapsedMs) {
    if (elapsedMs < 0) return;  // time never runs backwards
    CountDown(refreshCountdown, elapsedMs);
    CountDown(refreshCountdownFaction, elapsedMs);
}
