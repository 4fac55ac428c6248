// GCHuoDongStateChangePacket (212): state changes of activities; a change to state 1 carries two more values.
#pragma once

#include <cstdint>

#include "Packet.h"

// One change: 13 bytes, 21 when the state is 1.
struct HuoDongStateChange {
    static constexpr std::uint8_t kStateWithMoreValues = 1;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_tableId);
        io.Int(m_state);
        io.Int(m_value1);
        io.Int(m_value2);
        if (m_state == kStateWithMoreValues) {
            io.Int(m_value3);
            io.Int(m_value4);
        }
    }

    std::int32_t m_tableId = -1;
    std::uint8_t m_state = 255;
    std::int32_t m_value1 = -1;
    std::int32_t m_value2 = -1;
    std::int32_t m_value3 = -1;
    std::int32_t m_value4 = -1;
};

class GCHuoDongStateChangePacket final : public PacketOf<GCHuoDongStateChangePacket, 212> {
public:
    static constexpr int kCapacity = 128;

    int Execute(Player* player) override;

    // The changes carried and usable: the received count within 0..128.
    int Count() const { return ReceivedCount(m_count, kCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_changes);
    }

    std::int32_t m_count = 0;
    HuoDongStateChange m_changes[kCapacity];
};
