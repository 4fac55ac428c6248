// The tower's last bonus purchase result.
#pragma once

class StairBuyResultData {
public:
    StairBuyResultData() = default;
    void Release() {}

    int m_result = 0;
    int m_value1 = 0;
    int m_value2 = 0;
};
