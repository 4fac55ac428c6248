// Handler of the server time (GCTimePacket): the server clock takes the server's seconds.
#include "PacketHandlers.h"
#include "SystemTimer.h"

int GCTimePacketHandler::Execute(GCTimePacket* packet, Player*) {
    if (!packet) return 0;
    SystemTimer::GetSingleton()->SetServerTime(packet->m_serverTime);
    return 1;
}
