// Handlers of the player service packets; stubs until their stores take them.
#include "PacketHandlers.h"

int GCSendShopItemDataPacketHandler::Execute(GCSendShopItemDataPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCSendUINoticeDataPacketHandler::Execute(GCSendUINoticeDataPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCRetAchievementPacketHandler::Execute(GCRetAchievementPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCRetLuckyDrawPacketHandler::Execute(GCRetLuckyDrawPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCRetLuckyLotteryPacketHandler::Execute(GCRetLuckyLotteryPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCHandbookPacketHandler::Execute(GCHandbookPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCSendAchieveIDPacketHandler::Execute(GCSendAchieveIDPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCUserQiandaoPacketHandler::Execute(GCUserQiandaoPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCSendQiandaoToClientPacketHandler::Execute(GCSendQiandaoToClientPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCUserMeiridengluPacketHandler::Execute(GCUserMeiridengluPacket* packet, Player*) {
    return packet ? 1 : 0;
}
