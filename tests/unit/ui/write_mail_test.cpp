// The write-mail screen over the test game server: the recipient by where it was opened from, the
// content typed into its label, the send checks in order, the recipient that must be a player, the
// mail sent, and the friend picker.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChatData.h"
#include "Friend/CGAskFriendListPacket.h"
#include "GoodFriendData.h"
#include "Mail/CGMailWritePacket.h"
#include "PlayerScreenFixture.h"
#include "TestGameServer.h"
#include "guild/GoodFriendsUIView.h"
#include "guild/MailView.h"

namespace {

using nettest::Frames;

// The two GUIDs differ so that the receiver in a sent packet tells whether it came from the chat
// record or from the picked friend.
constexpr std::uint64_t kSender = 0x7001;
constexpr std::uint64_t kPicked = 0x7002;

class WriteMailTest : public playertest::PlayerScreenTest {
protected:
    // A recipient can come from the chat record or from the friend data's GUID. Both are emptied
    // after the base set-up, so a test has only the recipient it sets itself.
    void SetUp() override {
        PlayerScreenTest::SetUp();
        Pool().getChatData()->setChatRecord(Record());
        Pool().getGoodFriendData()->setGuid(X_GUID());
        Pool().getGoodFriendData()->setIsinit(0);
    }
    // The texts serve as fingerprints: each failed check has its own tip, and the %d in 22006 must
    // be filled with the limit of 50.
    playertest::Texts UiTexts() const override {
        return {{22000, "Write here"}, {22002, "Name someone"}, {22003, "Write something"},
                {22004, "No such player"}, {22006, "At most %d characters"}};
    }

    // Null once the mail screen is closed, which the tests use to see that a sent mail has ended
    // it.
    MailView* View() { return ViewOf<MailView, MailUI>(); }
    // Opened from chat on a message of that sender.
    MailView* FromChat(std::uint64_t sender) {
        Record record;
        record.senderGuid = X_GUID(sender);
        record.senderName = "Cid";
        Pool().getChatData()->setChatRecord(record);
        // The enter type selects the source of the recipient: 0 reads the chat record, 1 the
        // picked name and GUID. Everything is stored before the show event, since the screen fills
        // its recipient when it opens.
        Pool().setenterType(0);
        Push(GAME_EVENT_MAIL_SHOW);
        return View();
    }
    // Opened from the mail box or the friends screen with that recipient.
    MailView* ToPicked(const std::string& name, std::uint64_t guid) {
        // The chat record is left as it was, so a mail opened this way after a chat reply also
        // shows that the old sender is not taken over.
        Pool().setReciveName(name);
        Pool().getGoodFriendData()->setGuid(X_GUID(guid));
        Pool().setenterType(1);
        Push(GAME_EVENT_MAIL_SHOW);
        return View();
    }
    // Typing alone fills the input field; the return key moves the text to the content label. A
    // failed assertion in here leaves only this helper, and the calling test goes on.
    void Write(const std::string& text) {
        ASSERT_TRUE(m_driver.Type(MailView::kContentName, text));
        ASSERT_TRUE(m_driver.PressReturn(MailView::kContentName));
    }
    void Recipient(const std::string& name) {
        // Emptied first so that the typed name stands alone, whatever the screen had filled in.
        View()->recipient()->SetText("");
        ASSERT_TRUE(m_driver.Type(MailView::kRecipientName, name));
        ASSERT_TRUE(m_driver.PressReturn(MailView::kRecipientName));
    }
    // Returns what the press sent to the server. An empty result means that one of the checks
    // stopped the mail.
    Frames Send() {
        return FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onButtonSendMessage")); });
    }
};

TEST_F(WriteMailTest, TheChecksRunInOrder) {
    const std::string fifty(50, 'x');
    struct Case {
        const char* name;
        std::string recipient;
        std::string content;  // typed; empty: nothing typed
        std::string tip;      // empty: the mail goes
    };
    // The first case breaks two rules and expects the name tip, which fixes the order: recipient
    // before content. The limit counts characters and not bytes: fifty letters plus one three-byte
    // UTF-8 character are 53 bytes but 51 characters, one too many, while exactly 50 still goes.
    const Case cases[] = {
        {"no recipient and no content", "", "", "Name someone"},
        {"no recipient", "", "hi", "Name someone"},
        {"no content", "Dan", "", "Write something"},
        {"51 characters", "Dan", fifty + "\xE5\xAD\x97", "At most 50 characters"},
        {"50 characters", "Dan", fifty, ""},
    };
    for (const Case& c : cases) {
        MailView* view = ToPicked(c.recipient, kPicked);
        ASSERT_NE(view, nullptr) << c.name;
        if (!c.content.empty()) Write(c.content);
        const Frames frames = Send();
        if (c.tip.empty()) {
            EXPECT_NE(nettest::OnlyPacket<CGMailWritePacket>(frames), nullptr) << c.name;
            EXPECT_EQ(View(), nullptr) << c.name << ": a sent mail closes the screen";
            EndWaiting();
        } else {
            EXPECT_TRUE(frames.empty()) << c.name;
            // The whole list is compared, so a second tip from a later check would fail the case
            // as well.
            EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.name;
            EXPECT_EQ(View(), view) << c.name << ": the screen stays";
        }
        // Pushed in every pass, also after a sent mail that has closed the screen already, so the
        // next case opens a new one.
        Push(GAME_EVENT_MAIL_CLOSE);
    }
}

TEST_F(WriteMailTest, TheContentLabelShowsWhatWasTyped) {
    MailView* view = ToPicked("Dan", kPicked);
    EXPECT_EQ(view->contentLabel()->Text(), "Write here");
    Write("you curse");
    // The filter puts one asterisk for each letter of the word, five for "curse". The masked text
    // replaces the typed one.
    EXPECT_EQ(view->contentLabel()->Text(), "you *****");
    EXPECT_EQ(view->content()->Text(), "");
    // Editing again starts from the shown text; an empty return brings the prompt back.
    ASSERT_TRUE(m_driver.Type(MailView::kContentName, ""));
    // Typing an empty string only starts the editing. The text moves back from the label to the
    // field, already masked, and the label goes blank meanwhile.
    EXPECT_EQ(view->content()->Text(), "you *****");
    EXPECT_EQ(view->contentLabel()->Text(), "");
    view->content()->SetText("");
    ASSERT_TRUE(m_driver.PressReturn(MailView::kContentName));
    EXPECT_EQ(view->contentLabel()->Text(), "Write here");
    // The prompt in the label does not count as content, so sending now fails the content check.
    EXPECT_EQ(Send().size(), 0u);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Write something"}));
}

TEST_F(WriteMailTest, AReplyFromChatGoesToTheSender) {
    MailView* view = FromChat(kSender);
    EXPECT_EQ(view->recipient()->Text(), "Cid");
    Recipient("Eve");
    // The return key restores the sender's name. The GUID belongs to that sender, and the typed
    // "Eve" must not part the name from it.
    EXPECT_EQ(view->recipient()->Text(), "Cid") << "the chat recipient stays";
    Write("hello curse");
    const auto mail = nettest::OnlyPacket<CGMailWritePacket>(Send());
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->m_receiver, X_GUID(kSender));
    // The title field carries the recipient's name, and the text goes out masked, just as the
    // label showed it.
    EXPECT_EQ(std::string(mail->m_title.View()), "Cid");
    EXPECT_EQ(std::string(mail->m_text.View()), "hello *****");
    EXPECT_EQ(View(), nullptr);
}

TEST_F(WriteMailTest, AMailNeedsAPlayerBehindItsRecipient) {
    struct Case {
        const char* name;
        // A function and not a view, because each case must open its screen when its turn comes,
        // over the state the cases before it left behind.
        std::function<MailView*()> open;
        std::string typed;  // typed over the recipient; empty: left as opened
    };
    // Each case lacks a usable GUID for "Eve": the first two records hold none or 0, the third
    // opens with no one picked after a chat reply, and in the last the GUID belongs to "Bea".
    const Case cases[] = {
        {"a default chat record", [&] { return FromChat(X_GUID::kNone); }, "Eve"},
        {"a chat record of GUID 0", [&] { return FromChat(0); }, "Eve"},
        {"a new mail after answering one", [&] { return ToPicked("", X_GUID::kNone); }, "Eve"},
        {"another name over the picked one", [&] { return ToPicked("Bea", kPicked); }, "Eve"},
    };
    for (const Case& c : cases) {
        MailView* view = c.open();
        ASSERT_NE(view, nullptr) << c.name;
        // No case may show "Cid": a chat record without a player does not offer its name, and a
        // new mail does not inherit it from the earlier reply.
        EXPECT_NE(view->recipient()->Text(), "Cid") << c.name;
        Recipient(c.typed);
        Write("hi");
        EXPECT_TRUE(Send().empty()) << c.name;
        EXPECT_EQ(Tips(), (std::vector<std::string>{"No such player"})) << c.name;
        Push(GAME_EVENT_MAIL_CLOSE);
    }
    // The picked name kept: the mail goes to the picked player.
    MailView* view = ToPicked("Bea", kPicked);
    // Typing the same name again keeps the tie to the picked GUID; only a different name breaks
    // it.
    Recipient("Bea");
    Write("hi");
    const auto mail = nettest::OnlyPacket<CGMailWritePacket>(Send());
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->m_receiver, X_GUID(kPicked));
    EXPECT_EQ(std::string(mail->m_title.View()), "Bea");
    (void)view;
}

TEST_F(WriteMailTest, ThePickerAsksForFriendsOnlyOnce) {
    for (int initialised : {0, 1}) {
        Pool().getGoodFriendData()->setIsinit(initialised);
        // Both values start away from what the press must leave: the write flag goes from 0 to 1
        // and the tab from 3 to 0.
        Pool().setisWrite(0);
        Pool().friendTab = 3;
        ToPicked("", X_GUID::kNone);
        const Frames frames = FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onButtonGoodFriends")); });
        // One comparison serves both passes: with 0 the friend list request must go out, with 1 it
        // must not, as the list is held already.
        EXPECT_EQ(nettest::OnlyPacket<CGAskFriendListPacket>(frames) != nullptr, initialised == 0) << initialised;
        if (initialised) {
            EXPECT_TRUE(frames.empty());
        }
        EXPECT_EQ(Pool().getisWrite(), 1);
        EXPECT_EQ(Pool().friendTab, 0);
        const GoodFriendsUIView* picker = ViewOf<GoodFriendsUIView, GoodFriendsUI>();
        ASSERT_NE(picker, nullptr) << initialised;
        EXPECT_TRUE(picker->isWrite()) << initialised;
        EndWaiting();
        Push(GAME_EVENT_GOODFRIEND_CLOSE);
        Push(GAME_EVENT_MAIL_CLOSE);
    }
}

}  // namespace
