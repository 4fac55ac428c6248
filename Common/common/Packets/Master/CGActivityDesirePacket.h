// CGActivityDesirePacket (3002): a championship request; its kind selects the fields that follow.
#pragma once

#include <cstdint>

#include "Packet.h"

class CGActivityDesirePacket final : public RequestPacketOf<CGActivityDesirePacket, 3002> {
public:
    static constexpr std::int32_t kKindSign = 0;
    static constexpr std::int32_t kKindGlobalInfo = 1;
    static constexpr std::int32_t kKindGroupBattle = 2;
    static constexpr std::int32_t kKindSelfBattle = 3;
    static constexpr std::int32_t kKindShowBattle = 4;
    static constexpr std::int32_t kKindGuessChampion = 5;
    static constexpr std::int32_t kKindSyncData = 7;
    static constexpr std::int32_t kKindViewPlayerInfo = 8;
    static constexpr std::int32_t kKindViewDepartGroup = 9;

    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_kind);
        switch (m_kind) {
            case kKindGroupBattle:
            case kKindViewDepartGroup:
                io.Int(m_group);
                break;
            case kKindShowBattle:
                io.Int(m_battle);
                break;
            case kKindGuessChampion:
                io.Guid(m_player);
                io.Int(m_bet);
                break;
            case kKindViewPlayerInfo:
                io.Guid(m_player);
                break;
            default:  // sign-up, global info, own battles, sync and any other kind: the kind only
                break;
        }
    }

    std::int32_t m_kind = -1;
    std::int32_t m_group = 0;   // kinds 2 and 9
    std::int32_t m_battle = 0;  // kind 4: the battle to show
    X_GUID m_player;            // kinds 5 and 8
    std::int32_t m_bet = 0;     // kind 5
};
