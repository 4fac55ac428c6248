// GCMagnificentMatchPacket (551): a tournament answer: its kind, the match state and a data area of
// packed records of up to 1 MiB.
#pragma once

#include <cstdint>

#include "Packet.h"

class GCMagnificentMatchPacket final : public PacketOf<GCMagnificentMatchPacket, 551> {
public:
    static constexpr int kDataCapacity = 1048576;

    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Int(m_state);
        io.Blob(m_dataLength, m_data);
    }

    // The data area as it arrived: the bytes its length names; none for a length of 0 or below, or
    // one the buffer cannot hold (a read with such a length fails).
    const char* Data() const { return m_data; }
    int DataLength() const { return m_dataLength > 0 && m_dataLength <= kDataCapacity ? m_dataLength : 0; }

    std::int32_t m_kind = -1;  // 1..4, selects the tournament store's loaders
    std::int32_t m_state = 0;
    std::int32_t m_dataLength = 0;
    char m_data[kDataCapacity] = {};
};
