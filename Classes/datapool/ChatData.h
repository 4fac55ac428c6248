// The store of the chat channels and the current chat record; filled by its packet handlers, read by the
// screens.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "XGuid.h"

struct CHAT_DATA_STRUCT;

// The kind of a chat message. The player writes kinds 1 and 4; 2 and 3 come from the system, 3 being an
// announcement.
enum ENUM_CHAT_TYPE : int {
    CHAT_TYPE_0 = 0,
    CHAT_TYPE_1 = 1,
    CHAT_TYPE_SYSTEM = 2,
    CHAT_TYPE_ANNOUNCEMENT = 3,
    CHAT_TYPE_4 = 4,
    CHAT_TYPE_COUNT = 5,
};

// The index of a chat channel, 0 .. 4.
using Channel = int;

// One chat message, copied by value into every channel that takes it.
struct Record {
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

    // Fills the record from one received message; null changes nothing.
    void AddRecord(const CHAT_DATA_STRUCT* message);

    std::int32_t type = -1;  // ENUM_CHAT_TYPE
    X_GUID senderGuid;       // all bits set in a new record
    std::string senderName;
    std::string text;
    std::int32_t labelValue = 0;  // shown plus 1 beside the sender name
    std::int32_t headHeroId = 0;  // hero table id of the sender's portrait
    std::int32_t sendTime = 0;
    std::int32_t vipLevel = 0;  // 0 for none
};

// One channel: the newest `maxCount` messages, oldest first, and the kinds it takes.
class ChatChannel {
public:
    explicit ChatChannel(int max) : maxCount(max) {}

    bool hasChannel(ENUM_CHAT_TYPE type) const;
    // A kind outside 0 .. 4 is ignored.
    void SetChannel(ENUM_CHAT_TYPE type, bool on);

    // Drops the oldest message first when the channel is full.
    void AddChatMsg(const Record& record);
    // `out` is reset, then takes the n-th message from the oldest, or the newest for n = -1; any other
    // position leaves it reset.
    void GetChatMsg(Record& out, int n) const;
    int GetMsgNumber() const { return static_cast<int>(records.size()); }
    void ClearAllMessage() { records.clear(); }

private:
    std::list<Record> records;
    std::int32_t maxCount = 0;
    bool accepts[CHAT_TYPE_COUNT] = {};
};

class ChatData {
public:
    static constexpr int kChannels = 5;
    static constexpr int kChannelCapacity = 50;

    ChatData() = default;
    virtual ~ChatData() = default;
    ChatData(const ChatData&) = delete;
    ChatData& operator=(const ChatData&) = delete;

    // The chosen message one screen hands to another (the chat screen to the mail writer).
    virtual const Record* getChatRecord() const { return &chatRecord; }
    virtual void setChatRecord(const Record& record) { chatRecord = record; }

    // Makes the five channels and sets their default kinds.
    void Initial();
    void _InitialDefault();
    // Channel 0 takes every message; the others take the kinds they accept.
    void AddChatMsg(const Record& record);

    // A channel above 4 (or below 0) does nothing and reads as 0 or false.
    void GetChatMsg(Channel channel, Record& out, int n) const;
    int GetMsgNumber(Channel channel) const;
    void ClearChatMsg(Channel channel);
    void SetChannel(Channel channel, ENUM_CHAT_TYPE type, bool on);
    bool GetChannel(Channel channel, ENUM_CHAT_TYPE type) const;

    // Empties and deletes every channel; chatRecord stays.
    void Release();

private:
    ChatChannel* At(Channel channel) const;

    std::array<std::unique_ptr<ChatChannel>, kChannels> channels;
    Record chatRecord;
};
