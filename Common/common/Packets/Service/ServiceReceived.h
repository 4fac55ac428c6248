// The player service packets the client receives, as rows of the received-packet list.
#pragma once

#include "Service/GCHandbookPacket.h"
#include "Service/GCRetAchievementPacket.h"
#include "Service/GCRetLuckyDrawPacket.h"
#include "Service/GCRetLuckyLotteryPacket.h"
#include "Service/GCSendAchieveIDPacket.h"
#include "Service/GCSendQiandaoToClientPacket.h"
#include "Service/GCSendShopItemDataPacket.h"
#include "Service/GCSendUINoticeDataPacket.h"
#include "Service/GCUserMeiridengluPacket.h"
#include "Service/GCUserQiandaoPacket.h"

// clang-format off
#define GAME_RECEIVED_SERVICE_PACKETS(X) \
    X(68, GCSendShopItemDataPacket, GCSendShopItemDataPacketFactory, 172) \
    X(182, GCSendUINoticeDataPacket, GCSendUINoticeDataPacketFactory, 20) \
    X(234, GCRetAchievementPacket, GCRetAchievementPacketFactory, 12292) \
    X(452, GCRetLuckyDrawPacket, GCRetLuckyDrawPacketFactory, 8) \
    X(454, GCRetLuckyLotteryPacket, GCRetLuckyLotteryPacketFactory, 8) \
    X(484, GCHandbookPacket, GCHandbookPacketFactory, 6172) \
    X(485, GCSendAchieveIDPacket, GCSendAchieveIDPacketFactory, 4) \
    X(487, GCUserQiandaoPacket, GCUserQiandaoPacketFactory, 16) \
    X(488, GCSendQiandaoToClientPacket, GCSendQiandaoToClientPacketFactory, 20) \
    X(490, GCUserMeiridengluPacket, GCUserMeiridengluPacketFactory, 20)
// clang-format on
