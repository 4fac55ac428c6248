// GCUpdateCopyScenePacket (104): the outcome of one campaign level with what it gained.
#pragma once

#include <cstdint>

#include "CopySceneLevelState.h"
#include "Packet.h"

// One gained item: table id and count; 8 bytes.
struct CopySceneItem {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_tableId);
        io.Int(m_count);
    }

    std::int32_t m_tableId = -1;
    std::int32_t m_count = -1;
};

class GCUpdateCopyScenePacket final : public PacketOf<GCUpdateCopyScenePacket, 104> {
public:
    static constexpr int kItemCapacity = 512;

    int Execute(Player* player) override;

    // The items carried and usable: the received count within 0..512.
    int ItemCount() const {
        return m_itemCount < 0 ? 0 : (m_itemCount > kItemCapacity ? kItemCapacity : m_itemCount);
    }

    // The item count travels before the further amount, its items after it.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_levelId);
        io.Int(m_groupId);
        io.Field(m_state);
        io.Int(m_gold);
        io.Int(m_gems);
        io.Int(m_exp);
        io.Int(m_itemCount);
        io.Int(m_further);
        io.Elements(m_items, m_itemCount);
        io.Int(m_kind);
        io.Int(m_badges);
        io.Int(m_last);
    }

    std::int32_t m_levelId = -1;
    std::int32_t m_groupId = -1;
    CopySceneLevelState m_state;
    std::int32_t m_gold = -1;
    std::int32_t m_gems = -1;
    std::int32_t m_exp = -1;
    std::int32_t m_itemCount = 0;
    std::int32_t m_further = -1;  // a further amount gained (shown with language text 591)
    CopySceneItem m_items[kItemCapacity];
    // 2 and 3 a chest reward, 4 a one-line reward tip, any other value the end of a fight on the
    // level (1 also shows a pending level-up).
    std::int32_t m_kind = -1;
    std::int32_t m_badges = -1;
    std::int32_t m_last = -1;
};
