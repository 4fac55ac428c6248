// The tower as entered: floor, attempts, difficulty, courage, both bonuses and the floor's three
// opponent groups; written field by field by the tower handlers, read by the tower screen.
#pragma once

class StairRetEnterData {
public:
    static constexpr int kGroupCount = 3;

    StairRetEnterData() = default;
    void Release() {}

    int m_floor = 0;  // 1 on the first floor
    int m_attemptsLeft = 0;
    int m_difficulty = 1;  // 1 to 4
    int m_courage = 0;
    int m_attackBonus = 0;                       // percent
    int m_lifeBonus = 0;                         // percent
    int m_groupIds[kGroupCount] = {-1, -1, -1};  // the floor's opponents
};
