// Handler of an announcement (GCGameAnnouncementPacket): the notice is queued and the banner plays.
#include "Announcement/GCGameAnnouncementPacket.h"
#include "GlobalNode.h"
#include "HandlerSupport.h"
#include "NoticeData.h"
#include "PacketHandlers.h"

int GCGameAnnouncementPacketHandler::Execute(GCGameAnnouncementPacket* packet, Player*) {
    if (!packet) return 0;
    NoticeData* notices = handlers::Pool().getNoticeData();
    if (!notices) return 0;
    stage::Ptr<Notice> notice = Notice::create();
    if (!notice) return 0;
    notice->setDate(packet);
    notices->pushTonoticeArr(notice.Get());  // the queue holds its own reference
    GlobalNode::getInstance()->playMessage();
    return 1;
}
