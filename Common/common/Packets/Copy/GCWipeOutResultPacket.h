// GCWipeOutResultPacket (110): the rewards of a sweep, of a campaign level or counted in rounds.
#pragma once

#include <cstdint>

#include "Packet.h"

// The reward of one swept round; 12 bytes and 8 per item. The ids and counts travel as pairs.
struct PASS_AWARD_SCT {
    static constexpr int kItemCapacity = 5;

    // All 52 bytes zero: the result of a round the server sent nothing for.
    void CleanUp() { *this = PASS_AWARD_SCT{}; }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_round);
        io.Int(m_second);
        io.Int(m_itemCount);
        const int items = io.Counted(m_itemCount, kItemCapacity);
        for (int i = 0; i < items; ++i) {
            io.Int(m_itemIds[i]);
            io.Int(m_itemCounts[i]);
        }
    }

    std::int32_t m_round = 0;  // a sweep counted in rounds places the result at this round
    std::int32_t m_second = 0;
    std::int32_t m_itemCount = 0;
    std::int32_t m_itemIds[kItemCapacity] = {};
    std::int32_t m_itemCounts[kItemCapacity] = {};
};

class GCWipeOutResultPacket final : public PacketOf<GCWipeOutResultPacket, 110> {
public:
    static constexpr std::uint8_t kKindLevel = 0;   // the sweep of a campaign level
    static constexpr std::uint8_t kKindRounds = 1;  // a sweep counted in rounds
    static constexpr int kResultCapacity = 10;

    int Execute(Player* player) override;

    // The round results carried and usable: the received count within 0..10.
    int ResultCount() const {
        return m_resultCount < 0 ? 0 : (m_resultCount > kResultCapacity ? kResultCapacity : m_resultCount);
    }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        if (m_kind == kKindLevel) {
            io.Int(m_levelId);
            io.Int(m_groupId);
        }
        io.Int(m_countValue);
        io.List(m_resultCount, m_results);
    }

    std::uint8_t m_kind = 255;
    std::int32_t m_levelId = -1;  // kind 0 only
    std::int32_t m_groupId = -1;  // kind 0 only
    // Kind 0: the challenges left today; kind 1: the number of rounds.
    std::int32_t m_countValue = -1;
    std::int32_t m_resultCount = 0;
    PASS_AWARD_SCT m_results[kResultCapacity];
};
