// Handlers of the mail and mission packets: the mail box and the task list reach their stores.
#include "HandlerSupport.h"
#include "MailData.h"
#include "PacketHandlers.h"
#include "QuestData.h"

using namespace handlers;

// Carries mail and mission packets into the pooled mail and quest stores, then pushes the events
// for the screens concerned. A null packet returns 0 before anything is touched. An absent store
// skips only the copying, so the events still go out and the result is still 1.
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
    if (!packet) return 0;
    if (QuestData* quests = Pool().getQuestData()) {
        // Released before the loop because this packet replaces the whole list, while the accept
        // and update handlers add one mission to the store as it stands.
        quests->Release();
        for (int i = 0; i < packet->Count(); ++i) quests->setServerData(&packet->m_missions[i]);
        // Also set when Count() is 0, so an empty list still counts as received.
        quests->setListReceived(true);
        quests->sortData();
    }
    Push(GAME_EVENT_TASKINFO_UPDATA);
    return 1;
}

int GCAcceptMissionPacketHandler::Execute(GCAcceptMissionPacket* packet, Player*) {
    if (!packet) return 0;
    if (QuestData* quests = Pool().getQuestData()) {
        quests->setServerData(&packet->m_mission);
        quests->setSecondFlag(true);  // a task was accepted
        // Sorted after the new mission is in and before the event goes out.
        quests->sortData();
    }
    Push(GAME_EVENT_TASKINFO_UPDATA);
    return 1;
}

int GCUpdateMissionPacketHandler::Execute(GCUpdateMissionPacket* packet, Player*) {
    if (!packet) return 0;
    if (QuestData* quests = Pool().getQuestData()) {
        quests->setServerData(&packet->m_mission);
        quests->sortData();
    }
    Push(GAME_EVENT_TASKINFO_UPDATA);
    return 1;
}
