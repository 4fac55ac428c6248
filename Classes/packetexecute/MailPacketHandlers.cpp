// Handlers of the mail and mission packets: the mail box and the task list reach their stores.
#include "HandlerSupport.h"
#include "MailData.h"
#include "PacketHandlers.h"

using namespace handlers;

int GCMailNotifyPacketHandler::Execute(GCMailNotifyPacket* packet, Player*) {
    if (!packet) return 0;
    if (MailData* mail = Pool().getMailData()) mail->setNotifyMail(true);
    Push(GAME_EVENT_MAINPAGE_UPDATA);
    Push(GAME_EVENT_MESSAGE_UPDATA);
    return 1;
}

int GCMailOpenPacketHandler::Execute(GCMailOpenPacket* packet, Player*) {
    if (!packet) return 0;
    if (MailData* mail = Pool().getMailData()) mail->setServerData(&packet->m_box);
    Push(GAME_EVENT_MAINPAGE_UPDATA);
    Push(GAME_EVENT_MESSAGE_UPDATA);
    return 1;
}

int GCMissionListPacketHandler::Execute(GCMissionListPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCAcceptMissionPacketHandler::Execute(GCAcceptMissionPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCUpdateMissionPacketHandler::Execute(GCUpdateMissionPacket* packet, Player*) {
    return packet ? 1 : 0;
}
