// Chat store: channel capacity, the kinds each channel takes, reads by position and received messages.
#include <gtest/gtest.h>

#include <string>

#include "Chat/ChatDataStruct.h"
#include "ChatData.h"

namespace {

// Only kind and text are set; the other fields keep the values of a new record.
Record Message(int type, const std::string& text) {
    Record record;
    record.type = type;
    record.text = text;
    return record;
}

// Reading into a new record means that an empty result cannot be text left over from an earlier
// read.
std::string TextAt(const ChatData& chat, Channel channel, int n) {
    Record out;
    chat.GetChatMsg(channel, out, n);
    return out.text;
}

// Channels exist between Initial() and Release(), so every test body runs inside that pair.
class ChatDataTest : public ::testing::Test {
protected:
    void SetUp() override { chat.Initial(); }
    void TearDown() override { chat.Release(); }
    ChatData chat;
};

TEST_F(ChatDataTest, FullChannelsDropTheirOldestMessage) {
    // Fifty messages, a0 to a49, fill the channel exactly and a50 pushes out a0. Kind 1 is stored
    // in channels 0 and 1, and each drops its own oldest entry.
    for (int i = 0; i < 50; ++i) chat.AddChatMsg(Message(1, "a" + std::to_string(i)));
    chat.AddChatMsg(Message(1, "a50"));
    for (Channel c : {0, 1}) {
        EXPECT_EQ(chat.GetMsgNumber(c), 50) << c;
        EXPECT_EQ(TextAt(chat, c, 0), "a1") << "the oldest is gone from channel " << c;
        EXPECT_EQ(TextAt(chat, c, 49), "a50") << c;
    }
    EXPECT_EQ(chat.GetMsgNumber(2), 0);

    // Channel 0 counts messages of every kind: its 51st drops its oldest, the others keep theirs.
    ChatData mixed;
    mixed.Initial();
    // 30 messages of kind 0 and 20 of kind 4 fill channel 0, so the notice drops w0 there. Channel
    // 2 has a list of its own with 30 entries and still starts with w0.
    for (int i = 0; i < 30; ++i) mixed.AddChatMsg(Message(0, "w" + std::to_string(i)));
    for (int i = 0; i < 20; ++i) mixed.AddChatMsg(Message(4, "f" + std::to_string(i)));
    mixed.AddChatMsg(Message(3, "notice"));
    EXPECT_EQ(mixed.GetMsgNumber(0), 50);
    EXPECT_EQ(TextAt(mixed, 0, 0), "w1");
    EXPECT_EQ(TextAt(mixed, 0, -1), "notice");
    EXPECT_EQ(mixed.GetMsgNumber(2), 30);
    EXPECT_EQ(TextAt(mixed, 2, 0), "w0");
    EXPECT_EQ(mixed.GetMsgNumber(4), 20);
    EXPECT_EQ(mixed.GetMsgNumber(3), 1);
}

TEST_F(ChatDataTest, EachKindLandsInChannelZeroAndTheChannelsThatTakeIt) {
    // Each row gives a kind and the messages expected in channels 0 to 4. Kind and channel numbers
    // do not match: kind 0 goes to channel 2, while kind 2 goes to channel 1. The unknown kind 9
    // reaches only channel 0.
    const struct {
        int type;
        int counts[5];
    } cases[] = {
        {0, {1, 0, 1, 0, 0}}, {1, {1, 1, 0, 0, 0}}, {2, {1, 1, 0, 0, 0}},
        {3, {1, 0, 0, 1, 0}}, {4, {1, 0, 0, 0, 1}}, {9, {1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ChatData one;
        one.Initial();
        one.AddChatMsg(Message(c.type, "x"));
        for (Channel ch = 0; ch < 5; ++ch)
            EXPECT_EQ(one.GetMsgNumber(ch), c.counts[ch]) << c.type << "/" << ch;
    }
    EXPECT_FALSE(chat.GetChannel(0, CHAT_TYPE_ANNOUNCEMENT)) << "taken although its flag is false";
    EXPECT_TRUE(chat.GetChannel(0, CHAT_TYPE_4));

    // By default channel 2 does not take kind 4, as the table above shows, so this message can be
    // there only because of the new flag.
    chat.SetChannel(2, CHAT_TYPE_4, true);
    chat.AddChatMsg(Message(4, "now in 2"));
    EXPECT_EQ(TextAt(chat, 2, -1), "now in 2");
}

TEST_F(ChatDataTest, ReadsOutsideTheListGiveTheResetRecord) {
    // The record starts with other values so that the reset is visible.
    Record out = Message(2, "stale");
    chat.GetChatMsg(1, out, -1);
    EXPECT_EQ(out.type, -1) << "empty channel";
    EXPECT_TRUE(out.text.empty());
    EXPECT_TRUE(out.senderGuid.IsNone());

    chat.AddChatMsg(Message(1, "old"));
    chat.AddChatMsg(Message(1, "new"));
    // With two messages the valid positions are 0 and 1, and -1 stands for the newest. Other
    // negative numbers do not count back from the end: -2 gives the reset record, not "old".
    const struct {
        int n;
        std::string text;
    } cases[] = {{-1, "new"}, {0, "old"}, {1, "new"}, {-2, ""}, {2, ""}, {-100, ""}};
    for (const auto& c : cases) EXPECT_EQ(TextAt(chat, 1, c.n), c.text) << c.n;
}

TEST_F(ChatDataTest, ChannelNumbersAndKindsOutsideTheirRangeAreIgnored) {
    chat.AddChatMsg(Message(1, "kept"));
    EXPECT_EQ(chat.GetMsgNumber(5), 0);
    EXPECT_EQ(chat.GetMsgNumber(-1), 0);
    chat.ClearChatMsg(7);
    chat.ClearChatMsg(-1);
    EXPECT_EQ(chat.GetMsgNumber(0), 1);
    chat.SetChannel(9, CHAT_TYPE_1, true);
    chat.SetChannel(1, static_cast<ENUM_CHAT_TYPE>(7), true);
    EXPECT_FALSE(chat.GetChannel(9, CHAT_TYPE_1));
    EXPECT_FALSE(chat.GetChannel(1, static_cast<ENUM_CHAT_TYPE>(7)));
    EXPECT_FALSE(chat.GetChannel(1, static_cast<ENUM_CHAT_TYPE>(-1)));
    Record out = Message(2, "untouched");
    // An unknown channel leaves the caller's record as it was, unlike a bad position in a valid
    // channel, which resets it.
    chat.GetChatMsg(5, out, 0);
    EXPECT_EQ(out.text, "untouched");
    // Clearing channel 1 does not touch the entry that the same message has in channel 0.
    chat.ClearChatMsg(1);
    EXPECT_EQ(chat.GetMsgNumber(1), 0);
    EXPECT_EQ(chat.GetMsgNumber(0), 1);

    chat.setChatRecord(Message(1, "chosen"));
    // TearDown releases the store once more, so Release() has to tolerate a second call.
    chat.Release();
    EXPECT_EQ(chat.GetMsgNumber(0), 0) << "no channels after Release";
    chat.AddChatMsg(Message(1, "dropped"));
    EXPECT_EQ(chat.getChatRecord()->text, "chosen") << "Release keeps the chosen record";
}

TEST(ChatRecord, TakesEveryFieldOfAReceivedMessage) {
    CHAT_DATA_STRUCT message;
    message.m_channel = 4;
    // Text and name fill their fields completely, leaving no terminator. Reading them must stop at
    // the field size, 256 and 32 bytes.
    const std::string full(256, 't');  // no zero byte
    message.m_text.SetBytes(full.data(), 256);
    const std::string name(32, 'n');
    message.m_senderName.SetBytes(name.data(), 32);
    message.m_sender = X_GUID(0xABCDEF);
    message.m_headHeroId = 5;
    message.m_labelValue = 6;
    message.m_sendTime = 1230;
    message.m_vipLevel = 3;

    Record record;
    record.AddRecord(&message);
    EXPECT_EQ(record.type, 4);
    EXPECT_EQ(record.text, full);
    EXPECT_EQ(record.senderName, name);
    EXPECT_EQ(record.senderGuid, X_GUID(0xABCDEF));
    EXPECT_EQ(record.headHeroId, 5);
    EXPECT_EQ(record.labelValue, 6);
    EXPECT_EQ(record.sendTime, 1230);
    EXPECT_EQ(record.vipLevel, 3);

    // The same record is filled again with a shorter text, which must replace the earlier 256
    // characters and leave no tail.
    message.m_text.Set("hi");
    record.AddRecord(&message);
    EXPECT_EQ(record.text, "hi");
    record.AddRecord(nullptr);
    EXPECT_EQ(record.text, "hi") << "null changes nothing";

    const Record copy(record);
    Record assigned;
    assigned = record;
    EXPECT_EQ(copy.senderName, name);
    EXPECT_EQ(assigned.vipLevel, 3);
}

}  // namespace
