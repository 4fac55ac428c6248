// CGRecruitHeroNewPacket (86): one draw of the recruiting lottery.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGRecruitHeroNewPacket final : public RequestPacketOf<CGRecruitHeroNewPacket, 86> {
public:
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        io.Int(m_method);
    }

    std::int32_t m_kind = -1;    // EM_ERCRUIT_TYPE: 0 heroes, 1 equipment
    std::int32_t m_method = -1;  // EM_RECRUIT_METHOD_TYPE: how the draw is paid
};
