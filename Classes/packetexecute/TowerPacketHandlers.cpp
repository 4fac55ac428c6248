// Handlers of the tower packets; stubs until the tower stores take them.
#include "PacketHandlers.h"

int GCStairRetEnterPacketHandler::Execute(GCStairRetEnterPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCStairPrizePacketHandler::Execute(GCStairPrizePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCStairAskRandPrizePacketHandler::Execute(GCStairAskRandPrizePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCStairRandItemPacketHandler::Execute(GCStairRandItemPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCStairChartsDataPacketHandler::Execute(GCStairChartsDataPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCStairBuyResultPacketHandler::Execute(GCStairBuyResultPacket* packet, Player*) {
    return packet ? 1 : 0;
}
