// GCFriendListPacket (463): friend entries, either the friend list or the results of a search.
#pragma once

#include <cstdint>

#include "FriendData.h"
#include "Packet.h"

class GCFriendListPacket final : public PacketOf<GCFriendListPacket, 463> {
public:
    static constexpr int kCapacity = 128;
    // List kinds; any other kind is read whole and ignored.
    static constexpr std::int32_t kFriendList = 0;
    static constexpr std::int32_t kSearchResults = 1;

    int Execute(Player* player) override;

    // The entries carried and usable: the received count within 0..128.
    int Count() const { return ReceivedCount(m_count, kCapacity); }

    // The count comes first, the entries only after the kind and the flag.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_count);
        io.Int(m_kind);
        io.Int(m_reset);
        io.Elements(m_entries, m_count);
    }

    std::int32_t m_count = 0;
    std::int32_t m_kind = -1;
    std::int32_t m_reset = 0;  // friend list: non-zero empties the stored list first
    FriendData m_entries[kCapacity];
};
