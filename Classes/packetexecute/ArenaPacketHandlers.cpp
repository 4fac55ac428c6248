// Handlers of the arena packets; stubs until the arena store takes them.
#include "PacketHandlers.h"

int GCArenaPrizePacketHandler::Execute(GCArenaPrizePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCArenaAskEnterRetPacketHandler::Execute(GCArenaAskEnterRetPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCFightReportPacketHandler::Execute(GCFightReportPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCArenaChallengePrizePacketHandler::Execute(GCArenaChallengePrizePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCChangeReportDataPacketHandler::Execute(GCChangeReportDataPacket* packet, Player*) {
    return packet ? 1 : 0;
}
