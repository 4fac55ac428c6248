// Handler of the recharge bill (GCRetChargePacket); a stub until the payment bridge exists.
#include "PacketHandlers.h"

int GCRetChargePacketHandler::Execute(GCRetChargePacket* packet, Player*) {
    return packet ? 1 : 0;
}
