// GCFriendInteractPacket (467): a change of one friend entry; a mask says which values follow.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class GCFriendInteractPacket final : public PacketOf<GCFriendInteractPacket, 467> {
public:
    static constexpr std::uint16_t kFirstValue = 0x1;
    static constexpr std::uint16_t kSecondValue = 0x2;
    static constexpr std::uint16_t kThirdValue = 0x4;
    static constexpr std::uint16_t kStateBits = 0x8;

    int Execute(Player* player) override;

    // The state bits travel first although their mask bit is the highest.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_mask);
        io.Guid(m_friend);
        if (m_mask & kStateBits) io.Int(m_stateBits);
        if (m_mask & kFirstValue) io.Int(m_first);
        if (m_mask & kSecondValue) io.Int(m_second);
        if (m_mask & kThirdValue) io.Int(m_third);
    }

    bool Has(std::uint16_t bit) const { return (m_mask & bit) != 0; }

    std::uint16_t m_mask = 0;
    X_GUID m_friend;
    std::int32_t m_stateBits = 0;  // bits 3 and 4: two flags of the entry
    std::int32_t m_first = 0;
    std::int32_t m_second = 0;
    std::int32_t m_third = 0;
};
