// Handler of the enter answer (GCRetEnterScenePacket); a stub until the run states start the game.
#include "PacketHandlers.h"

int GCRetEnterScenePacketHandler::Execute(GCRetEnterScenePacket* packet, Player*) {
    return packet ? 1 : 0;
}
