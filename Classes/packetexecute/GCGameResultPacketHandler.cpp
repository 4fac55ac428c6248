// Handler of the generic result (GCGameResultPacket); a stub until the model's result follow-ups exist.
#include "PacketHandlers.h"

int GCGameResultPacketHandler::Execute(GCGameResultPacket* packet, Player*) {
    return packet ? 1 : 0;
}
