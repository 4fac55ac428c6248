// Handlers of the mail and mission packets; stubs until the mail and quest stores take them.
#include "PacketHandlers.h"

int GCMailNotifyPacketHandler::Execute(GCMailNotifyPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCMailOpenPacketHandler::Execute(GCMailOpenPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCMissionListPacketHandler::Execute(GCMissionListPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCAcceptMissionPacketHandler::Execute(GCAcceptMissionPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCUpdateMissionPacketHandler::Execute(GCUpdateMissionPacket* packet, Player*) {
    return packet ? 1 : 0;
}
