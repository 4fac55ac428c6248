// Handlers of the player record, chat and equipment-manufacture packets; stubs until the stores that take
// them exist.
#include "ChatData.h"
#include "HandlerSupport.h"
#include "MainNavgView.h"
#include "PacketHandlers.h"
#include "stage/Stage.h"
#include "system/Console.h"

int GCRetHumanDetailAttrPacketHandler::Execute(GCRetHumanDetailAttrPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCChatPacketHandler::Execute(GCChatPacket* packet, Player*) {
    if (!packet) return 0;
    ChatData* chat = handlers::Pool()->getChatData();
    if (!chat) return 0;
    for (int i = 0; i < packet->Count(); ++i) {
        Record record;
        record.AddRecord(&packet->m_messages[i]);
        // System and announcement messages speak under the system's own name.
        if (record.type == 2 || record.type == 3) record.senderName = handlers::LangText(1201);
        sys::ConsoleLog("chat length %lud", static_cast<unsigned long>(record.text.size()));
        chat->AddChatMsg(record);
    }
    Record newest;
    chat->GetChatMsg(3, newest, -1);
    if (!newest.text.empty()) handlers::PushText(GAME_EVENT_NOTICE_UPDATA, newest.text);
    handlers::Push(GAME_EVENT_CHATMESSAGE_UPDATA);
    if (stage::Stage* stage = stage::Stage::Existing())
        stage->Notifications().Post(MainNavgView::CHAT_RECEIVE_MESSAGE);
    return 1;
}

int GCEquipManufactureListPacketHandler::Execute(GCEquipManufactureListPacket* packet, Player*) {
    return packet ? 1 : 0;
}
