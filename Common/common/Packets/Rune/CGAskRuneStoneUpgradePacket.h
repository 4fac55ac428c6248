// CGAskRuneStoneUpgradePacket (583): upgrades a rune stone with up to 128 material stones.
#pragma once

#include <cstdint>

#include "Packet.h"

// One material stone and how many of it.
struct RuneStoneMaterial {
    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_stone);
        io.Int(m_count);
    }

    X_GUID m_stone;
    std::int32_t m_count = -1;
};

class CGAskRuneStoneUpgradePacket final : public RequestPacketOf<CGAskRuneStoneUpgradePacket, 583> {
public:
    static constexpr int kCapacity = 128;

    // Appends a material; refused for an invalid stone, a negative count or a full list.
    bool AddItem(X_GUID stone, int count) {
        if (!stone.IsValid() || count < 0 || m_count < 0 || m_count >= kCapacity) return false;
        m_materials[m_count].m_stone = stone;
        m_materials[m_count].m_count = count;
        ++m_count;
        return true;
    }

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Guid(m_rune);
        io.List(m_count, m_materials);
    }

    std::int32_t m_kind = -1;  // the kind of upgrade
    X_GUID m_rune;
    std::int32_t m_count = 0;
    RuneStoneMaterial m_materials[kCapacity];
};
