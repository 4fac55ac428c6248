// GCItemListNotifyPacket (29): the items the player gained.
#pragma once

#include <cstdint>

#include "Item/UseItemAward.h"
#include "Packet.h"

class GCItemListNotifyPacket final : public PacketOf<GCItemListNotifyPacket, 29> {
public:
    static constexpr int kAwardCapacity = 512;

    int Execute(Player* player) override;

    // The awards listed: the received count within 0..512.
    int AwardCount() const { return ReceivedCount(m_count, kAwardCapacity); }

    template <class IO>
    void Transfer(IO& io) {
        io.List(m_count, m_awards);
    }

    std::int32_t m_count = 0;
    Use_Item_Award m_awards[kAwardCapacity];
};
