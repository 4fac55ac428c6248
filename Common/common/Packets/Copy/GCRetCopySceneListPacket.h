// GCRetCopySceneListPacket (103): one campaign chapter group: the two chapter tables and its levels.
#pragma once

#include <cstdint>

#include "CopySceneLevelState.h"
#include "Packet.h"

// One level of the group: its id and its state; 7 bytes.
struct CopySceneLevel {
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_levelId);
        io.Field(m_state);
    }

    std::int32_t m_levelId = -1;
    CopySceneLevelState m_state;
};

class GCRetCopySceneListPacket final : public PacketOf<GCRetCopySceneListPacket, 103> {
public:
    static constexpr int kChapterValues = 200;
    static constexpr int kLevelCapacity = 10;

    int Execute(Player* player) override;

    // The levels carried and usable: the received count within 0..10.
    int LevelCount() const {
        return m_levelCount < 0 ? 0 : (m_levelCount > kLevelCapacity ? kLevelCapacity : m_levelCount);
    }

    // 1608 bytes and 7 per level: the two tables always travel whole.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_groupId);
        io.Array(m_awardTaken);
        io.Array(m_chapterStars);
        io.List(m_levelCount, m_levels);
    }

    std::int32_t m_groupId = -1;
    std::int32_t m_awardTaken[kChapterValues] = {};    // first table; the campaign keeps it second
    std::int32_t m_chapterStars[kChapterValues] = {};  // second table; the campaign keeps it first
    std::int32_t m_levelCount = 0;
    CopySceneLevel m_levels[kLevelCapacity];
};
