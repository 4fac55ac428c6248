// Handler of the server time (GCTimePacket); a stub until the server clock takes it.
#include "PacketHandlers.h"

int GCTimePacketHandler::Execute(GCTimePacket* packet, Player*) {
    return packet ? 1 : 0;
}
