// The signed-in player's VIP state: the level with its VIP-table row, the recharged amount and the
// day's purchase and use counters; the VIP answer writes it through the setters.
#pragma once

#include <cstdint>

#include "DBRecord.h"

class VIPData {
public:
    VIPData();
    virtual ~VIPData() = default;

    virtual unsigned getVipBuyRuneTime() const { return vipBuyRuneTime; }
    virtual void setVipBuyRuneTime(unsigned value) { vipBuyRuneTime = value; }

    // A negative level is ignored and 0 counts as 1; the row follows the stored level (null when the
    // table has none).
    void setVipLvl(short level);
    short getVipLvl() const { return vipLvl; }
    // The VIP-table row of the current level.
    const DBRecord& getVipRow() const { return vipRow; }

    // Negative values are ignored.
    void setVipExp(int value);
    void setAdventureTimes(int value);
    void setPhysicalTimes(int value);
    void setArenaTimes(int value);
    void setMakeFortuneTimes(int value);
    // A negative value stands for the default of 32.
    void setAdvTime(int value);
    // Any non-zero value counts as 1.
    void setGiftData(unsigned value) { giftData = value != 0 ? 1 : 0; }
    void setFriendNum(int value) { friendNum = value; }
    void setGainPowerTimes(int value) { gainPowerTimes = value; }
    void setLockeyTimes(int value) { lockeyTimes = value; }

    int getVipExp() const { return vipExp; }
    int getAdventureTimes() const { return adventureTimes; }
    int getPhysicalTimes() const { return physicalTimes; }
    int getArenaTimes() const { return arenaTimes; }
    int getMakeFortuneTimes() const { return makeFortuneTimes; }
    int getGiftData() const { return giftData; }
    int getAdvTime() const { return advTime; }
    int getFriendNum() const { return friendNum; }
    int getGainPowerTimes() const { return gainPowerTimes; }
    int getLockeyTimes() const { return lockeyTimes; }

private:
    DBRecord vipRow;  // a view into the VIP table
    std::int16_t vipLvl = 0;
    std::int32_t vipExp = 0;  // the recharged amount
    std::int32_t adventureTimes = 0;
    std::int32_t physicalTimes = 0;  // action-point purchases today
    std::int32_t arenaTimes = 0;     // arena purchases today
    std::int32_t makeFortuneTimes = 0;
    std::int32_t giftData = 0;  // 0 or 1
    std::int32_t advTime = 0;
    std::int32_t friendNum = 0;
    std::int32_t gainPowerTimes = 0;
    std::int32_t lockeyTimes = 0;  // lucky draws today
    std::uint32_t vipBuyRuneTime = 0;
};
