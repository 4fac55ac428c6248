// Handlers of the gold factory packets; stubs until the gold factory store takes them.
#include "PacketHandlers.h"

int GCPlantInfoPacketHandler::Execute(GCPlantInfoPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCLandInfoPacketHandler::Execute(GCLandInfoPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCPlantPIPInfoPacketHandler::Execute(GCPlantPIPInfoPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCRechargePowerPacketHandler::Execute(GCRechargePowerPacket* packet, Player*) {
    return packet ? 1 : 0;
}
