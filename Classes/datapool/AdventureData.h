// The counters of the timed exploration and its rest time, counted down by the pool's tick.
#pragma once

#include <cstdint>

class AdventureData {
public:
    AdventureData() = default;
    virtual ~AdventureData() = default;

    virtual int getBuyNum() const { return buyNum; }
    virtual void setBuyNum(int value) { buyNum = value; }

    int getRestTime() const { return restTime; }
    void setRestTime(int ms) { restTime = ms; }
    int getResidueTimes() const { return residueTimes; }
    void setResidueTimes(int value) { residueTimes = value; }
    int getGold() const { return gold; }
    void setGold(int value) { gold = value; }
    int getExp() const { return exp; }
    void setExp(int value) { exp = value; }
    int getBaojiNum() const { return baojiNum; }
    void setBaojiNum(int value) { baojiNum = value; }
    int getCount() const { return count; }
    void setCount(int value) { count = value; }

    void Release() { count = 0; }
    // A positive rest time falls by the elapsed time and stops at 0.
    void Tick(int elapsedMs) {
        if (restTime <= 0 || elapsedMs < 0) return;
        const std::int64_t left = static_cast<std::int64_t>(restTime) - elapsedMs;
        restTime = left < 0 ? 0 : static_cast<std::int32_t>(left);
    }

private:
    std::int32_t restTime = 0;  // milliseconds
    std::int32_t residueTimes = 0;
    std::int32_t gold = 0;
    std::int32_t exp = 0;
    std::int32_t baojiNum = 0;
    std::int32_t count = 0;
    std::int32_t buyNum = 0;
};
