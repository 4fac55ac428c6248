// The tower's last floor prize: floor values, up to six items with the count as received, the win
// flag and the next floor's groups; written field by field by the tower prize handler.
#pragma once

class StairPrizeData {
public:
    static constexpr int kItemCapacity = 6;
    static constexpr int kGroupCount = 3;

    StairPrizeData() = default;
    void Release() {}

    // The items held and usable: the received count within 0..6.
    int ItemCount() const {
        return m_itemCount < 0 ? 0 : (m_itemCount > kItemCapacity ? kItemCapacity : m_itemCount);
    }

    int m_floor = -1;
    int m_attemptsLeft = -1;
    int m_prizeValue2 = -1;
    int m_prizeValue3 = -1;
    int m_itemCount = -1;  // as received; use ItemCount()
    int m_items[kItemCapacity] = {-1, -1, -1, -1, -1, -1};
    int m_winFlag = 1;     // 0 when the last challenge was lost
    int m_lossCount = -1;  // shown as a count in the loss dialog
    int m_prizeValue5 = -1;
    int m_nextGroupIds[kGroupCount] = {-1, -1, -1};
};
