// Test helper: the chat messages and mail boxes the server sends, built small, for the screens of
// chat, mail and friends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Chat/GCChatPacket.h"
#include "Friend/GCFriendInteractPacket.h"
#include "Friend/GCFriendListPacket.h"
#include "Mail/GCMailOpenPacket.h"
#include "ModelTables.h"

namespace socialkit {

// One chat message: its chat type, sender, send time (packed MMddHHmmss, as the screen reads it) and
// head hero (a hero table key).
struct ChatLine {
    int type = 1;
    std::uint64_t sender = 0;
    std::string name;
    std::string text;
    int sendTime = 0;
    int headHero = 0;
    int vipLevel = 0;
    int number = 0;
};

// The messages in one packet, on the heap.
std::unique_ptr<GCChatPacket> ChatPacket(const std::vector<ChatLine>& lines);

// One mail of a box; `goods` are up to four (item id, count) attachments.
struct MailLine {
    int index = 0;
    int type = 1;
    int status = 0;
    int kind = 0;
    std::uint64_t sender = 0;
    std::string name;
    std::string title;
    std::string text;
    int date = 20261229;
    int time = 101500;
    std::vector<std::pair<int, int>> goods;
};

Mail MailOf(const MailLine& line);
// The whole box, on the heap.
std::unique_ptr<GCMailOpenPacket> MailBox(const std::vector<MailLine>& lines);

// One friend or search result as the server sends it; `lastSeen` is a packed YYMMDDhhmm time.
// `factory` and `taken` are the entry's state bits 3 and 4.
struct FriendLine {
    std::uint64_t guid = 0;
    std::string name;
    int position = 0;
    int level = 30;
    int portrait = 0;
    bool online = true;
    int lastSeen = 0;
    int sent = 0;     // stamina sent to the friend
    int toTake = 0;   // stamina the friend sent
    bool taken = false;
    bool factory = false;
    int first = 0;    // the two values of the friend's second line
    int second = 0;
};

FriendData FriendOf(const FriendLine& line);
// A full friend list (kind 0, replacing the stored one) or search results (kind 1), on the heap.
std::unique_ptr<GCFriendListPacket> FriendList(const std::vector<FriendLine>& lines,
                                               std::int32_t kind = GCFriendListPacket::kFriendList);
// A change of one friend's stamina values, on the heap: what was sent, what can be taken, and the state bits.
std::unique_ptr<GCFriendInteractPacket> FriendChange(std::uint64_t guid, int sent, int toTake, bool taken);

// The level tables of the friends' factories: NewSystem.tab (44), `factoryLevel` on the gold
// factory's line 4 and 1 on the others, and landOpenTable.tab (59) with one row {key, level, gems}.
constexpr int kNewSystemTable = 44;
constexpr int kLandOpenTable = 59;
void FactoryTables(testenv::ModelTables& tables, int factoryLevel, int landKey, int landLevel, int landGems);

}  // namespace socialkit
