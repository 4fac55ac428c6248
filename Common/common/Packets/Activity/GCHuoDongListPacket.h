// GCHuoDongListPacket (211): the timed activities and the recruit records, each part under its mask value.
#pragma once

#include <cstdint>

#include "Activity/HuoDongRecords.h"
#include "Packet.h"

class GCHuoDongListPacket final : public PacketOf<GCHuoDongListPacket, 211> {
public:
    static constexpr std::uint16_t kMaskActivities = 0x1;
    static constexpr std::uint16_t kMaskRecruit = 0x2;
    static constexpr int kActivityCapacity = 6;
    static constexpr int kRecruitKinds = 2;

    int Execute(Player* player) override;

    // The activities carried and usable: the received count within 0..6.
    int ActivityCount() const { return ReceivedCount(m_activityCount, kActivityCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_mask);
        if (m_mask & kMaskActivities) io.List(m_activityCount, m_activities);
        if (m_mask & kMaskRecruit) {
            io.Array(m_gemRecords);  // kind 0, then kind 1
            io.Array(m_recruitTimes);
        }
    }

    std::uint16_t m_mask = 0;
    std::int32_t m_activityCount = 0;  // above 0 replaces the stored activities
    MyHuoDongData m_activities[kActivityCapacity];
    GemRecord m_gemRecords[kRecruitKinds];
    _RECRUIT_TIMES m_recruitTimes[kRecruitKinds];
};
