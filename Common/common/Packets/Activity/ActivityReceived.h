// The received packets of activities and adventure, VIP, rankings, the tournament, rune loot, magic
// books, the power mall and the championship, as rows of the received-packet list.
#pragma once

#include "Activity/GCExplorePacket.h"
#include "Activity/GCHuoDongListPacket.h"
#include "Activity/GCHuoDongRewardPacket.h"
#include "Activity/GCHuoDongStateChangePacket.h"
#include "MagicBook/GCMagicBookPacket.h"
#include "MagicBook/GCPowerMallDataPacket.h"
#include "MagicBook/GCRanksByTypePacket.h"
#include "Master/MCMasterTestPacket.h"
#include "Rank/GCSendRankingListPacket.h"
#include "Rune/GCRetRuneLootListPacket.h"
#include "Rune/GCRetRuneLootResult.h"
#include "Tournament/GCMagnificentMatchPacket.h"
#include "Vip/GCSendVIPDataPacket.h"

// X(id, class, factory, largest body), in id order.
// clang-format off
#define GAME_RECEIVED_ACTIVITY_PACKETS(X) \
    X(211, GCHuoDongListPacket, GCHuoDongListPacketFactory, 75100) \
    X(212, GCHuoDongStateChangePacket, GCHuoDongStateChangePacketFactory, 2692) \
    X(214, GCHuoDongRewardPacket, GCHuoDongRewardPacketFactory, 56) \
    X(215, GCExplorePacket, GCExplorePacketFactory, 4128) \
    X(446, GCSendVIPDataPacket, GCSendVIPDataPacketFactory, 68) \
    X(458, GCSendRankingListPacket, GCSendRankingListPacketFactory, 12020) \
    X(551, GCMagnificentMatchPacket, GCMagnificentMatchPacketFactory, 1048588) \
    X(581, GCRetRuneLootListPacket, GCRetRuneLootListPacketFactory, 324) \
    X(582, GCRetRuneLootResult, GCRetRuneLootResultFactory, 108) \
    X(592, GCPowerMallDataPacket, GCPowerMallDataPacketFactory, 74900) \
    X(726, GCMagicBookPacket, GCMagicBookPacketFactory, 2608) \
    X(728, GCRanksByTypePacket, GCRanksByTypePacketFactory, 11216) \
    X(4002, MCMasterTestPacket, MCMasterTestPacketFactory, 4279059)
// clang-format on
