// Dispatch of received packets and the Execute of every class in the received-packet list.
#include "PacketExecute.h"

#include "Packet.h"
#include "PacketHandlers.h"

int PacketExecute::ExecutePacket(short, Packet* packet) {
    return packet ? packet->Execute(nullptr) : 0;
}

#define GAME_DEFINE_EXECUTE(id, Class, Factory, maxBody)                          \
    int Class::Execute(Player* player) {                                          \
        return PacketExecute::RunHandler(&Class##Handler::Execute, this, player); \
    }
GAME_RECEIVED_PACKETS(GAME_DEFINE_EXECUTE)
#undef GAME_DEFINE_EXECUTE
