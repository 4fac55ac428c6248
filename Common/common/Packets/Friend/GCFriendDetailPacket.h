// GCFriendDetailPacket (472): the heroes of a friend's team.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class GCFriendDetailPacket final : public PacketOf<GCFriendDetailPacket, 472> {
public:
    static constexpr int kHeroCapacity = 6;

    int Execute(Player* player) override;

    // The count comes before the friend's guid, the heroes after it.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_heroCount);
        io.Guid(m_friend);
        io.Elements(m_heroes, m_heroCount);
    }

    std::int32_t m_heroCount = 0;
    X_GUID m_friend;
    X_GUID m_heroes[kHeroCapacity];
};
