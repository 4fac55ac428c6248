// Handlers of the player service packets; stubs until their stores take them.
#include "HandBookData.h"
#include "HandlerSupport.h"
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
    if (!packet) return 0;
    if (HandBookData* books = handlers::Pool().getHandBookData()) books->load(packet);
    handlers::Push({GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_USEITEM_UPDATA});
    return 1;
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
