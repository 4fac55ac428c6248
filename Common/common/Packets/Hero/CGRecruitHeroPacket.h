// CGRecruitHeroPacket (85): recruits a hero; the recruit type that names a hero carries it.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGRecruitHeroPacket final : public RequestPacketOf<CGRecruitHeroPacket, 85> {
public:
    // The one recruit type that names a hero, which then follows as position and guid.
    static constexpr std::int32_t kTypeWithHero = 2;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_type);
        if (m_type == kTypeWithHero) {
            io.Int(m_position);
            io.Guid(m_hero);
        }
    }

    std::int32_t m_type = -1;  // EM_RECRUIT_HERO_TYPE
    std::int32_t m_position = -1;
    X_GUID m_hero;
};
