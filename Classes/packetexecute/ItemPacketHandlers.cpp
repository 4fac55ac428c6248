// Handlers of the item packets; stubs until the stores that take them exist.
#include "PacketHandlers.h"

int GCNewItemListPacketHandler::Execute(GCNewItemListPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCItemPosChangePacketHandler::Execute(GCItemPosChangePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCSwapItemPacketHandler::Execute(GCSwapItemPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCItemInfoPacketHandler::Execute(GCItemInfoPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCItemDeletePacketHandler::Execute(GCItemDeletePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCItemListNotifyPacketHandler::Execute(GCItemListNotifyPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCBoxItemOpenPacketHandler::Execute(GCBoxItemOpenPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCEquipStrenPacketHandler::Execute(GCEquipStrenPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCCompoundPacketHandler::Execute(GCCompoundPacket* packet, Player*) {
    return packet ? 1 : 0;
}
