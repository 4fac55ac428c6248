// GCRecruitReturnPacket (87): the result of a lottery draw.
#pragma once

#include <cstdint>

#include "Hero/RecruitReturnData.h"
#include "Packet.h"

class GCRecruitReturnPacket final : public PacketOf<GCRecruitReturnPacket, 87> {
public:
    int Execute(Player* player) override;

    template <class IO>
    void Transfer(IO& io) {
        io.Field(m_result);
        io.Int(m_resultKind);
    }

    RecruitReturnData m_result;
    std::int32_t m_resultKind = 0;  // 2 and 3: the recruit store takes the table ids only
};
