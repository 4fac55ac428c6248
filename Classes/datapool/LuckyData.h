// The store of the last lucky draw: the gold won and its critical multiplier.
#pragma once

class LuckyData {
public:
    void setGold(int gold) { m_gold = gold; }
    int getGold() const { return m_gold; }
    void setBaoji(int multiplier) { m_baoji = multiplier; }
    int getBaoji() const { return m_baoji; }
    // Both back to 0; the lucky-lottery handler calls it before it stores a new draw.
    void Relese() {
        m_gold = 0;
        m_baoji = 0;
    }
    void Release() { Relese(); }
    // Nothing counts down here; the pool ticks every store with timers alike.
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }

private:
    int m_gold = 0;
    int m_baoji = 0;
};
