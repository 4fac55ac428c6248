// Handler of the end of the player's data (GCRetUserDataReadyPacket): asks to enter the game.
#include "Login/CGAskEnterScenePacket.h"
#include "NetworkSystem.h"
#include "PacketHandlers.h"

int GCRetUserDataReadyPacketHandler::Execute(GCRetUserDataReadyPacket* packet, Player*) {
    if (!packet) return 0;
    CGAskEnterScenePacket ask;
    ask.m_value = 1;
    if (NetworkSystem* network = NetworkSystem::GetSingletonPtr()) network->SendPacket(&ask);
    return 1;
}
