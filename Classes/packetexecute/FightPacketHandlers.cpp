// Handlers of the fight record and the fighters' names; stubs until the replay model takes them.
#include "PacketHandlers.h"

int GCFightInfoPacketHandler::Execute(GCFightInfoPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCBothFightNameHandler::Execute(GCBothFightName* packet, Player*) {
    return packet ? 1 : 0;
}
