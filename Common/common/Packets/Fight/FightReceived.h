// The received packets of the campaign, fights, arena, gold factory, tower and world boss: their
// classes and their rows of the received-packet list (id, class, factory, largest body).
#pragma once

#include "Arena/GCArenaAskEnterRetPacket.h"
#include "Arena/GCArenaChallengePrizePacket.h"
#include "Arena/GCArenaPrizePacket.h"
#include "Arena/GCChangeReportDataPacket.h"
#include "Arena/GCFightReportPacket.h"
#include "Copy/GCRetCopySceneListPacket.h"
#include "Copy/GCUpdateCopyScenePacket.h"
#include "Copy/GCWipeOutResultPacket.h"
#include "Fight/GCBothFightName.h"
#include "Fight/GCFightInfoPacket.h"
#include "GoldFactory/GCLandInfoPacket.h"
#include "GoldFactory/GCPlantInfoPacket.h"
#include "GoldFactory/GCPlantPIPInfoPacket.h"
#include "GoldFactory/GCRechargePowerPacket.h"
#include "Tower/GCStairAskRandPrizePacket.h"
#include "Tower/GCStairBuyResultPacket.h"
#include "Tower/GCStairChartsDataPacket.h"
#include "Tower/GCStairPrizePacket.h"
#include "Tower/GCStairRandItemPacket.h"
#include "Tower/GCStairRetEnterPacket.h"
#include "WorldBoss/GCWorldBossAskEnterRetEnter.h"
#include "WorldBoss/GCWorldBossAttactPrize.h"
#include "WorldBoss/GCWorldBossBegin.h"
#include "WorldBoss/GCWorldBossEnd.h"
#include "WorldBoss/GCWorldBossFightBroadcast.h"
#include "WorldBoss/GCWorldBossGuwuBoradcast.h"
#include "WorldBoss/GCWorldBossGuwuResult.h"
#include "WorldBoss/GCWorldBossRankBoradcast.h"
#include "WorldBoss/GCWorldBossReport.h"

// Three world-boss factories carry names of their own.
// clang-format off
#define GAME_RECEIVED_FIGHT_PACKETS(X) \
    X(100, GCFightInfoPacket, GCFightInfoPacketFactory, 2319060) \
    X(103, GCRetCopySceneListPacket, GCRetCopySceneListPacketFactory, 1680) \
    X(104, GCUpdateCopyScenePacket, GCUpdateCopyScenePacketFactory, 4144) \
    X(110, GCWipeOutResultPacket, GCWipeOutResultPacketFactory, 540) \
    X(111, GCBothFightName, GCBothFightNameFactory, 64) \
    X(153, GCArenaPrizePacket, GCArenaPrizePacketFactory, 20) \
    X(156, GCArenaAskEnterRetPacket, GCArenaAskEnterRetPacketFactory, 1404) \
    X(157, GCFightReportPacket, GCFightReportPacketFactory, 136) \
    X(158, GCArenaChallengePrizePacket, GCArenaChallengePrizePacketFactory, 1048604) \
    X(159, GCChangeReportDataPacket, GCChangeReportDataPacketFactory, 1048612) \
    X(361, GCStairRetEnterPacket, GCStairRetEnterPacketFactory, 48) \
    X(362, GCStairPrizePacket, GCStairPrizePacketFactory, 80) \
    X(363, GCStairAskRandPrizePacket, GCStairAskRandPrizePacketFactory, 12) \
    X(364, GCStairRandItemPacket, GCStairRandItemPacketFactory, 28) \
    X(365, GCStairChartsDataPacket, GCStairChartsDataPacketFactory, 2432) \
    X(367, GCStairBuyResultPacket, GCStairBuyResultPacketFactory, 28) \
    X(474, GCPlantInfoPacket, GCPlantInfoPacketFactory, 3300) \
    X(475, GCLandInfoPacket, GCLandInfoPacketFactory, 48) \
    X(477, GCPlantPIPInfoPacket, GCPlantPIPInfoPacketFactory, 60) \
    X(482, GCRechargePowerPacket, GCRechargePowerPacketFactory, 12) \
    X(521, GCWorldBossAskEnterRetEnter, GCWorldBossReadRetEnterFactory, 60) \
    X(524, GCWorldBossFightBroadcast, GCWorldBossFightBroadcastFactory, 52) \
    X(525, GCWorldBossGuwuResult, GCWorldBossGuwuResultFactory, 12) \
    X(526, GCWorldBossAttactPrize, GCWorldBossAttactPrizeFactory, 20) \
    X(527, GCWorldBossRankBoradcast, GCWorldBossRankBoradcastFactory, 12) \
    X(528, GCWorldBossGuwuBoradcast, GCWorldBossGuwuBoradcastFactory, 4) \
    X(529, GCWorldBossBegin, GCWorldBossBeginFactory, 4) \
    X(530, GCWorldBossEnd, GCWorldBossEndHandlerFactory, 8) \
    X(531, GCWorldBossReport, GCWorldBossReportHandlerFactory, 496)
// clang-format on
