// Handlers of the activity, adventure, VIP, ranking, tournament, rune-loot, magic-book, power-mall
// and championship packets; stubs until their stores exist.
#include "PacketHandlers.h"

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
    return packet ? 1 : 0;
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
