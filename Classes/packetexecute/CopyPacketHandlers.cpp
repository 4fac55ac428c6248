// Handlers of the campaign packets; stubs until the campaign model takes them.
#include "PacketHandlers.h"

int GCRetCopySceneListPacketHandler::Execute(GCRetCopySceneListPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCUpdateCopyScenePacketHandler::Execute(GCUpdateCopyScenePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCWipeOutResultPacketHandler::Execute(GCWipeOutResultPacket* packet, Player*) {
    return packet ? 1 : 0;
}
