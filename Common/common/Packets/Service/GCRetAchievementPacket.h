// GCRetAchievementPacket (234): the player's achievements, each its state and its time window.
#pragma once

#include <cstdint>

#include "AchieveData.h"
#include "Packet.h"

class GCRetAchievementPacket final : public PacketOf<GCRetAchievementPacket, 234> {
public:
    static constexpr int kCapacity = 512;

    // The achievements carried and usable: the received count within 0..512.
    int Count() const { return ReceivedCount(m_count, kCapacity); }

    int Execute(Player* player) override;

    // Two arrays in memory, one record after the other per achievement on the wire.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_count);
        const int n = io.Counted(m_count, kCapacity);
        for (int i = 0; i < n; ++i) {
            io.Field(m_states[i]);
            io.Field(m_times[i]);
        }
    }

    std::int32_t m_count = 0;
    AchieveData m_states[kCapacity];
    AchieveTime m_times[kCapacity];
};
