// The chat channels: received messages sorted into five bounded channels.
#include "ChatData.h"

#include <iterator>

#include "Chat/ChatDataStruct.h"

// Received messages are copied into a Record, and ChatData stores a copy of it in the channels
// that accept its type. Channels are bounded and drop their oldest record when full. Initial
// creates the channels; before it and after Release they are null, so adding does nothing and the
// counts read 0.
void Record::AddRecord(const CHAT_DATA_STRUCT* message) {
    if (!message) return;
    type = message->m_channel;
    text = std::string(message->m_text.View());
    senderName = std::string(message->m_senderName.View());
    senderGuid = message->m_sender;
    headHeroId = message->m_headHeroId;
    labelValue = message->m_labelValue;
    sendTime = message->m_sendTime;
    vipLevel = message->m_vipLevel;
}

bool ChatChannel::hasChannel(ENUM_CHAT_TYPE type) const {
    // The range is checked before indexing, because AddChatMsg casts the type straight from the
    // record.
    return type >= 0 && type < CHAT_TYPE_COUNT && accepts[type];
}

void ChatChannel::SetChannel(ENUM_CHAT_TYPE type, bool on) {
    if (type >= 0 && type < CHAT_TYPE_COUNT) accepts[type] = on;
}

void ChatChannel::AddChatMsg(const Record& record) {
    // With maxCount 3, adding D to A, B, C leaves B, C, D. The empty test covers a maxCount of 0,
    // where there is nothing to drop yet; such a channel then holds one record.
    if (static_cast<int>(records.size()) >= maxCount && !records.empty()) records.pop_front();
    records.push_back(record);
}

// Index 0 is the oldest record and -1 the newest, so with three records 2 and -1 give the same
// one. The output is reset first, so an empty channel or a bad index yields a default record.
void ChatChannel::GetChatMsg(Record& out, int n) const {
    out = Record();
    if (records.empty()) return;
    if (n == -1) {
        out = records.back();
        return;
    }
    if (n < 0 || n >= GetMsgNumber()) return;
    auto it = records.begin();
    std::advance(it, n);
    out = *it;
}

void ChatData::Initial() {
    // Replaces the channels outright, so old messages and changed type settings are both lost.
    for (auto& channel : channels) channel = std::make_unique<ChatChannel>(kChannelCapacity);
    _InitialDefault();
}

void ChatData::_InitialDefault() {
    // Channel 0 lists 0, 1, 2 and 4, though AddChatMsg gives it every message.
    static constexpr bool kDefaults[kChannels][CHAT_TYPE_COUNT] = {
        {true, true, true, false, true},    {false, true, true, false, false},
        {true, false, false, false, false}, {false, false, false, true, false},
        {false, false, false, false, true},
    };
    // Rows of kDefaults are channels and columns are message types: type 2 is accepted by channels
    // 0 and 1, type 3 by channel 3.
    for (int c = 0; c < kChannels; ++c) {
        if (!channels[c]) continue;
        for (int t = 0; t < CHAT_TYPE_COUNT; ++t)
            channels[c]->SetChannel(static_cast<ENUM_CHAT_TYPE>(t), kDefaults[c][t]);
    }
}

void ChatData::AddChatMsg(const Record& record) {
    for (int c = 0; c < kChannels; ++c) {
        if (!channels[c]) continue;
        // Channel 0 skips the type test, so switching a type off there changes what GetChannel
        // reports, not what is stored. A type out of range reaches channel 0 alone.
        if (c == 0 || channels[c]->hasChannel(static_cast<ENUM_CHAT_TYPE>(record.type)))
            channels[c]->AddChatMsg(record);
    }
}

// Null covers both a bad index and a channel not yet created, so callers need one test.
ChatChannel* ChatData::At(Channel channel) const {
    return channel >= 0 && channel < kChannels ? channels[channel].get() : nullptr;
}

void ChatData::GetChatMsg(Channel channel, Record& out, int n) const {
    // Without a channel the output is left untouched, not reset.
    if (const ChatChannel* c = At(channel)) c->GetChatMsg(out, n);
}

int ChatData::GetMsgNumber(Channel channel) const {
    const ChatChannel* c = At(channel);
    return c ? c->GetMsgNumber() : 0;
}

void ChatData::ClearChatMsg(Channel channel) {
    if (ChatChannel* c = At(channel)) c->ClearAllMessage();
}

void ChatData::SetChannel(Channel channel, ENUM_CHAT_TYPE type, bool on) {
    if (ChatChannel* c = At(channel)) c->SetChannel(type, on);
}

bool ChatData::GetChannel(Channel channel, ENUM_CHAT_TYPE type) const {
    const ChatChannel* c = At(channel);
    return c && c->hasChannel(type);
}

void ChatData::Release() {
    for (auto& channel : channels) {
        if (channel) channel->ClearAllMessage();
        channel.reset();
    }
}
