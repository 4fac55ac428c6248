// Handler of user data ready (GCRetUserDataReadyPacket); a stub until the connection sends the enter request.
#include "PacketHandlers.h"

int GCRetUserDataReadyPacketHandler::Execute(GCRetUserDataReadyPacket* packet, Player*) {
    return packet ? 1 : 0;
}
