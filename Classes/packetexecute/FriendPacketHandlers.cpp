// Handlers of the friend packets; stubs until the friends store takes them.
#include "PacketHandlers.h"

int GCFriendListPacketHandler::Execute(GCFriendListPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCDeleteFriendPacketHandler::Execute(GCDeleteFriendPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCFriendInteractPacketHandler::Execute(GCFriendInteractPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCFriendDetailPacketHandler::Execute(GCFriendDetailPacket* packet, Player*) {
    return packet ? 1 : 0;
}
