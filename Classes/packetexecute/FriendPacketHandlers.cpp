// Handlers of the friend packets: the friend list, searches, removals and friend-entry changes.
#include "Friend/FriendData.h"
#include "GoodFriendData.h"
#include "HandlerSupport.h"
#include "PacketHandlers.h"

using namespace handlers;

namespace {

// Routes friend packets into the GoodFriendData held by the data pool, then pushes events so that
// screens can refresh. Model changes come before the push, so a listener reads the new state. When
// the pool has no friend data, the change is skipped but the event still goes out; a null packet
// returns 0 and pushes nothing.
GoodFriendData* Friends() {
    return Pool().getGoodFriendData();
}

}  // namespace

int GCFriendListPacketHandler::Execute(GCFriendListPacket* packet, Player*) {
    if (!packet) return 0;
    if (GoodFriendData* friends = Friends()) {
        if (packet->m_kind == GCFriendListPacket::kSearchResults) {
            friends->ReleaseSearch();
            for (int i = 0; i < packet->Count(); ++i) friends->setSearchFriendList(&packet->m_entries[i]);
        } else if (packet->m_kind == GCFriendListPacket::kFriendList) {
            // A nonzero m_reset starts the list over; with 0 the stored entries are not released
            // first, so a list can arrive spread over several packets.
            if (packet->m_reset != 0) {
                friends->Release();
                friends->setIsinit(1);
            }
            for (int i = 0; i < packet->Count(); ++i) friends->setFriendInfo(&packet->m_entries[i]);
        }
    }
    Push(GAME_EVENT_GOODFRIEND_UPDATA);
    return 1;
}

int GCDeleteFriendPacketHandler::Execute(GCDeleteFriendPacket* packet, Player*) {
    if (!packet) return 0;
    // Both GUIDs must be valid; otherwise the handler leaves before the model is touched and
    // before the event.
    if (!packet->m_first.IsValid() || !packet->m_second.IsValid()) return 0;
    if (GoodFriendData* friends = Friends()) {
        // Only a friendship that was held lowers the count.
        if (friends->DelFriend(packet->m_first, packet->m_second, packet->m_value))
            friends->setCount(friends->getCount() - 1);
    }
    Push(GAME_EVENT_GOODFRIEND_UPDATA);
    return 1;
}

int GCFriendInteractPacketHandler::Execute(GCFriendInteractPacket* packet, Player*) {
    if (!packet) return 0;
    if (GoodFriendData* friends = Friends()) {
        for (int i = 0; i < friends->getCount(); ++i) {
            FriendInfo* entry = friends->getFriendInfo(i);
            if (!entry || !(entry->guid == packet->m_friend)) continue;
            // Each value is copied only if its bit is set in the packet, so values that were not
            // sent keep what the entry already holds.
            if (packet->Has(GCFriendInteractPacket::kSecondValue)) entry->value72 = packet->m_second;
            if (packet->Has(GCFriendInteractPacket::kFirstValue)) entry->actionValue = packet->m_first;
            if (packet->Has(GCFriendInteractPacket::kThirdValue)) entry->value76 = packet->m_third;
            if (packet->Has(GCFriendInteractPacket::kStateBits)) {
                entry->flagB = (packet->m_stateBits & FriendData::kStateFlagB) ? 1 : 0;
                entry->flagC = (packet->m_stateBits & FriendData::kStateFlagC) ? 1 : 0;
            }
            // The first entry with the GUID takes the change, and the search ends there.
            break;
        }
    }
    Push(GAME_EVENT_ITEM_BOX_TIP);
    return 1;
}

int GCFriendDetailPacketHandler::Execute(GCFriendDetailPacket* packet, Player*) {
    if (!packet) return 0;
    Push(GAME_EVENT_TEAMCOMPARE_SHOW);
    Push(GAME_EVENT_ITEM_BOX_TIP);
    return 1;
}
