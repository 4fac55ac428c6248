// Handler of an announcement (GCGameAnnouncementPacket); a stub until the announcement store exists.
#include "PacketHandlers.h"

int GCGameAnnouncementPacketHandler::Execute(GCGameAnnouncementPacket* packet, Player*) {
    return packet ? 1 : 0;
}
