// Handlers of the hero packets; stubs until the stores that take them exist.
#include "PacketHandlers.h"

int GCNewHeroListPacketHandler::Execute(GCNewHeroListPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCHeroDetailAttrPacketHandler::Execute(GCHeroDetailAttrPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCHeroDeletePacketHandler::Execute(GCHeroDeletePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCHeroPosChangePacketHandler::Execute(GCHeroPosChangePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCRecruitReturnPacketHandler::Execute(GCRecruitReturnPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCDecomposeHeroPacketHandler::Execute(GCDecomposeHeroPacket* packet, Player*) {
    return packet ? 1 : 0;
}
