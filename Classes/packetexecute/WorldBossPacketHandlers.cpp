// Handlers of the world boss packets; stubs until the world-boss store takes them.
#include "PacketHandlers.h"

int GCWorldBossAskEnterRetEnterHandler::Execute(GCWorldBossAskEnterRetEnter* packet, Player*) {
    return packet ? 1 : 0;
}

int GCWorldBossFightBroadcastHandler::Execute(GCWorldBossFightBroadcast* packet, Player*) {
    return packet ? 1 : 0;
}

int GCWorldBossGuwuResultHandler::Execute(GCWorldBossGuwuResult* packet, Player*) {
    return packet ? 1 : 0;
}

int GCWorldBossAttactPrizeHandler::Execute(GCWorldBossAttactPrize* packet, Player*) {
    return packet ? 1 : 0;
}

int GCWorldBossRankBoradcastHandler::Execute(GCWorldBossRankBoradcast* packet, Player*) {
    return packet ? 1 : 0;
}

int GCWorldBossGuwuBoradcastHandler::Execute(GCWorldBossGuwuBoradcast* packet, Player*) {
    return packet ? 1 : 0;
}

int GCWorldBossBeginHandler::Execute(GCWorldBossBegin* packet, Player*) {
    return packet ? 1 : 0;
}

int GCWorldBossEndHandler::Execute(GCWorldBossEnd* packet, Player*) {
    return packet ? 1 : 0;
}

int GCWorldBossReportHandler::Execute(GCWorldBossReport* packet, Player*) {
    return packet ? 1 : 0;
}
