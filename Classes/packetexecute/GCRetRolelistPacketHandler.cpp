// Handler of the role list (GCRetRolelistPacket); a stub until the run states send the follow-up.
#include "PacketHandlers.h"

int GCRetRolelistPacketHandler::Execute(GCRetRolelistPacket* packet, Player*) {
    return packet ? 1 : 0;
}
