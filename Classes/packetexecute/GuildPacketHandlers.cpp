// Handlers of the guild packets; stubs until the guild store takes them.
#include "PacketHandlers.h"

int GCFactionCreatePacketHandler::Execute(GCFactionCreatePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCFactionViewMemsPacketHandler::Execute(GCFactionViewMemsPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCFactionApplyPacketHandler::Execute(GCFactionApplyPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCFactionApplyRefusePacketHandler::Execute(GCFactionApplyRefusePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCFactionAcceptApplyPacketHandler::Execute(GCFactionAcceptApplyPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCModifyFactionNamePacketHandler::Execute(GCModifyFactionNamePacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCModifyFactionMsgPacketHandler::Execute(GCModifyFactionMsgPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCModifyFactionKouHaoPacketHandler::Execute(GCModifyFactionKouHaoPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCAppointFactionSecPacketHandler::Execute(GCAppointFactionSecPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCTransferFactionHeadPacketHandler::Execute(GCTransferFactionHeadPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCKickFactionMemberPacketHandler::Execute(GCKickFactionMemberPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCBeKickedFactionMemberPacketHandler::Execute(GCBeKickedFactionMemberPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCListFactionPacketHandler::Execute(GCListFactionPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCAskFactionAugurInfoPacketHandler::Execute(GCAskFactionAugurInfoPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCFactionAugurPacketHandler::Execute(GCFactionAugurPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCTakeFactionAugurPacketHandler::Execute(GCTakeFactionAugurPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCEventFactionPacketHandler::Execute(GCEventFactionPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCListFactionAppliesPacketHandler::Execute(GCListFactionAppliesPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCEventApplyCountPacketHandler::Execute(GCEventApplyCountPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCApplyInfoChangedPacketHandler::Execute(GCApplyInfoChangedPacket* packet, Player*) {
    return packet ? 1 : 0;
}
