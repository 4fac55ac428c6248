// The daily login award and sign-in state that the sign-in handlers write and the sign-in screen reads.
#pragma once

#include <cstdint>

class LoginDayData {
public:
    LoginDayData() = default;
    virtual ~LoginDayData() = default;

    virtual int getMtype() const { return mtype; }
    virtual void setMtype(int value) { mtype = value; }

    void setCurday(int value) { curday = value; }
    int getCurDay() const { return curday; }
    void setCangetAward(int value) { canGetAward = value; }
    int isCangetAward() const { return canGetAward; }
    void setQianDay(int value) { qianDay = value; }
    int getQianDay() const { return qianDay; }
    void setIsQian(int value) { signedToday = value; }
    int isQian() const { return signedToday; }
    void setQianBox(int value) { qianBox = value; }
    int isQianBox() const { return qianBox; }
    void setTableid(int value) { tableid = value; }
    int getTableid() const { return tableid; }
    void setCount(int value) { count = value; }
    int getCount() const { return count; }

    // Run at the start of every sign-in state answer, which sets the day values anew. The last
    // sign-in answer (kind, table row and count) stays: the server sends the new state right behind
    // it, before the page has shown the reward.
    void Release() {
        curday = 0;
        canGetAward = 0;
        qianDay = 0;
        signedToday = 0;
        qianBox = 0;
    }
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }

private:
    std::int32_t curday = 0;
    std::int32_t canGetAward = 0;
    std::int32_t qianDay = 0;
    std::int32_t signedToday = 0;
    std::int32_t qianBox = 0;
    std::int32_t tableid = 0;
    std::int32_t count = 0;
    std::int32_t mtype = 0;
};
