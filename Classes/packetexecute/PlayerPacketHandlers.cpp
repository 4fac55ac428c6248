// Handlers of the player record, chat and equipment-manufacture packets; stubs until the stores that take
// them exist.
#include "PacketHandlers.h"

int GCRetHumanDetailAttrPacketHandler::Execute(GCRetHumanDetailAttrPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCChatPacketHandler::Execute(GCChatPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCEquipManufactureListPacketHandler::Execute(GCEquipManufactureListPacket* packet, Player*) {
    return packet ? 1 : 0;
}
