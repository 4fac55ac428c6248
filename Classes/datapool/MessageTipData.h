// The store of the badge counters: the bag's tip counts and the task, guild-task and achievement counts.
#pragma once

#include <cstdint>
#include <vector>

class AchievementData;
class GCSendUINoticeDataPacket;

class MessageTipData {
public:
    MessageTipData() = default;
    virtual ~MessageTipData() = default;

    // Empty until the first badge packet, then its ten counts.
    virtual std::vector<int> getBagTipNumVec() const { return m_bagTips; }
    virtual int getTaskNum() const { return m_taskNum; }
    virtual int getTaskFactionNum() const { return m_taskFactionNum; }
    virtual int getAchieveNum() const { return m_achieveNum; }

    // The packet's ten counts in order, a negative one as 0.
    void load(const GCSendUINoticeDataPacket* packet);
    // One more completed achievement: its row's cell 25 says which count (0 achievements, 1 tasks,
    // 3 guild tasks); other values or no row change nothing.
    void load(int achieveId);
    // All three counts again from the achievement store: the done ones (state 1) of groups 1 (tasks),
    // 4 (guild tasks) and 0 (achievements). Null changes nothing.
    void load(AchievementData* achievements);

    void Release();

private:
    std::vector<int> m_bagTips;
    std::int32_t m_taskNum = 0;
    std::int32_t m_taskFactionNum = 0;
    std::int32_t m_achieveNum = 0;
};
