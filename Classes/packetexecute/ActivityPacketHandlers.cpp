// Handlers of the activity, adventure, VIP, ranking, tournament, rune-loot, magic-book, power-mall
// and championship packets; stubs until their stores exist.
#include "HandlerSupport.h"
#include "PacketHandlers.h"
#include "PlayerData.h"
#include "VIPData.h"

int GCHuoDongListPacketHandler::Execute(GCHuoDongListPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCHuoDongStateChangePacketHandler::Execute(GCHuoDongStateChangePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCHuoDongRewardPacketHandler::Execute(GCHuoDongRewardPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCExplorePacketHandler::Execute(GCExplorePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCSendVIPDataPacketHandler::Execute(GCSendVIPDataPacket* packet, Player*) {
    if (!packet) return 0;
    ObjectSelf* self = handlers::Self();
    PlayerData* player = self ? self->GetPlayerData() : nullptr;
    // The record makes its VIP data when it starts; without it there is nothing to write into.
    VIPData* vip = player ? player->getVIPData() : nullptr;
    if (!vip) return 0;
    const std::uint32_t mask = packet->m_mask;
    if (mask & GCSendVIPDataPacket::kMaskLevel) vip->setVipLvl(packet->m_vipLevel);
    if (mask & GCSendVIPDataPacket::kMaskExp) vip->setVipExp(packet->m_vipExp);
    if (mask & GCSendVIPDataPacket::kMaskAdventureTimes) vip->setAdventureTimes(packet->m_adventureTimes);
    if (mask & GCSendVIPDataPacket::kMaskPhysicalTimes) vip->setPhysicalTimes(packet->m_physicalTimes);
    if (mask & GCSendVIPDataPacket::kMaskBuyRuneTimes)
        vip->setVipBuyRuneTime(static_cast<unsigned>(packet->m_buyRuneTimes));
    if (mask & GCSendVIPDataPacket::kMaskArenaTimes) vip->setArenaTimes(packet->m_arenaTimes);
    if (mask & GCSendVIPDataPacket::kMaskMakeFortuneTimes)
        vip->setMakeFortuneTimes(packet->m_makeFortuneTimes);
    if (mask & GCSendVIPDataPacket::kMaskGiftData)
        vip->setGiftData(static_cast<unsigned>(packet->m_giftData));
    if (mask & GCSendVIPDataPacket::kMaskGainPowerTimes) {
        vip->setGainPowerTimes(packet->m_gainPowerTimes);
        handlers::Push(GAME_EVENT_GOODFRIEND_UPDATA);
    }
    if (mask & GCSendVIPDataPacket::kMaskLockeyTimes) {
        vip->setLockeyTimes(packet->m_lockeyTimes);
        handlers::Push(GAME_EVENT_NEWACTIVITY_UPDATA);
    }
    return 1;
}

int GCSendRankingListPacketHandler::Execute(GCSendRankingListPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCMagnificentMatchPacketHandler::Execute(GCMagnificentMatchPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCRetRuneLootListPacketHandler::Execute(GCRetRuneLootListPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCRetRuneLootResultHandler::Execute(GCRetRuneLootResult* packet, Player*) {
    return packet ? 1 : 0;
}

int GCPowerMallDataPacketHandler::Execute(GCPowerMallDataPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCMagicBookPacketHandler::Execute(GCMagicBookPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCRanksByTypePacketHandler::Execute(GCRanksByTypePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int MCMasterTestPacketHandler::Execute(MCMasterTestPacket* packet, Player*) {
    return packet ? 1 : 0;
}
