// Test helper: the chat messages and mail boxes the server sends, built small, for the screens of
// chat, mail and friends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Chat/GCChatPacket.h"
#include "Mail/GCMailOpenPacket.h"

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

}  // namespace socialkit
