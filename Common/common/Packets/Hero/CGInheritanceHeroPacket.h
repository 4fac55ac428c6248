// CGInheritanceHeroPacket (89): one hero passes its growth to another.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGInheritanceHeroPacket final : public RequestPacketOf<CGInheritanceHeroPacket, 89> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_giverPosition);
        io.Guid(m_giver);
        io.Int(m_receiverPosition);
        io.Guid(m_receiver);
        io.Int(m_value);
    }

    std::int32_t m_giverPosition = -1;
    X_GUID m_giver;
    std::int32_t m_receiverPosition = -1;
    X_GUID m_receiver;
    std::int32_t m_value = -1;  // EM_INHERITANCE_HERO_VALUE: what is inherited
};
