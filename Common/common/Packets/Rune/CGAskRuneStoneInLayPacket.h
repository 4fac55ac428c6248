// CGAskRuneStoneInLayPacket (584): inlays up to three rune stones into a hero's rune slots.
#pragma once

#include <cstdint>

#include "Packet.h"

// One stone: where it lies in the bag and the slot it goes into.
struct RuneStoneInlay {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_stone);
        io.Int(m_bagPlace);
        io.Int(m_slot);
    }

    X_GUID m_stone;
    std::int32_t m_bagPlace = -1;
    std::int32_t m_slot = -1;
};

class CGAskRuneStoneInLayPacket final : public RequestPacketOf<CGAskRuneStoneInLayPacket, 584> {
public:
    static constexpr int kCapacity = 3;

    // Appends a stone; refused for an invalid stone, a negative bag place or a full list.
    bool AddItem(X_GUID stone, int bagPlace, int slot) {
        if (!stone.IsValid() || bagPlace < 0 || m_count < 0 || m_count >= kCapacity) return false;
        m_stones[m_count].m_stone = stone;
        m_stones[m_count].m_bagPlace = bagPlace;
        m_stones[m_count].m_slot = slot;
        ++m_count;
        return true;
    }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_heroPosition);
        io.Guid(m_hero);
        io.List(m_count, m_stones);
    }

    std::int32_t m_heroPosition = -1;
    X_GUID m_hero;
    std::int32_t m_count = 0;
    RuneStoneInlay m_stones[kCapacity];
};
