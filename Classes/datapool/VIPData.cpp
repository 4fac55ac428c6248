// The VIP state and its setter rules.
#include "VIPData.h"

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "TableRow.h"

namespace {

// Keeps the VIP level together with its table row and filters the values written through the
// setters: most counters ignore negative numbers.
constexpr int kVipTable = 40;
constexpr int kDefaultAdvTime = 32;

DBRecord VipRow(int level) {
    return TableRowByKey(kVipTable, level);
}

// Zero is stored, so a counter can be reset: 0 replaces a 3, while -1 leaves the 3.
void SetUnlessNegative(std::int32_t& field, int value) {
    if (value >= 0) field = value;
}

}  // namespace

VIPData::VIPData() : vipRow(VipRow(1)) {}

void VIPData::setVipLvl(short level) {
    if (level < 0) return;
    vipLvl = level == 0 ? 1 : level;
    // Looks up the stored level, not the argument, so level 0 gets row 1.
    vipRow = VipRow(vipLvl);
}

void VIPData::setVipExp(int value) {
    SetUnlessNegative(vipExp, value);
}
void VIPData::setAdventureTimes(int value) {
    SetUnlessNegative(adventureTimes, value);
}
void VIPData::setPhysicalTimes(int value) {
    SetUnlessNegative(physicalTimes, value);
}
void VIPData::setArenaTimes(int value) {
    SetUnlessNegative(arenaTimes, value);
}
void VIPData::setMakeFortuneTimes(int value) {
    SetUnlessNegative(makeFortuneTimes, value);
}
void VIPData::setAdvTime(int value) {
    advTime = value < 0 ? kDefaultAdvTime : value;
}
