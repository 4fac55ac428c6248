// The mail box over the test game server: the unread badges, the system and private rows with their
// buttons, the friend request answers, the attachments decoded from the carried bytes, the pop-up's
// claim-or-delete button, a new box under the open pop-up, and the new-mail button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommonItemIcon.h"
#include "GoodFriendData.h"
#include "MailData.h"
#include "Mail/CGMailDelPacket.h"
#include "Mail/CGMailReadPacket.h"
#include "MessageTipView.h"
#include "PlayerScreenFixture.h"
#include "SocialKit.h"
#include "TestGameServer.h"
#include "guild/MessageUIView.h"
#include "stage/TablePane.h"

namespace {

using nettest::Frames;
using socialkit::MailLine;

// The potion gets a row in the item table from SetUp. Gold has no such row, and its caption is
// expected from UI text 13604.
constexpr int kPotion = 10001;
constexpr int kGold = 1;
constexpr std::uint64_t kFriend = 0x6001;

// A test fills the box with Receive, shows the screen with Open and finds a row's button with
// Button. Press then returns the frames that the button sent. Rows are numbered in the order of
// the list on show, which is not the order of the mails in the delivered box.
class MailBoxTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        // Column 1 is the name that comes back in the caption "Potion*2". The row is written
        // before the base SetUp, so whatever that reads from the tables already finds it.
        m_tables.Row(testenv::kCommonItemTable,
                     {{0, std::to_string(kPotion)}, {1, "Potion"}, {3, "potion.png"}, {21, "2"}});
        PlayerScreenTest::SetUp();
    }
    // Text 13603 is a format: its %s takes the mail's date and time, as in "Sent 2026/12/29
    // 10:15". Claim and Delete are the two captions the pop-up's button is checked for.
    playertest::Texts UiTexts() const override {
        return {{13604, "Gold"}, {13603, "Sent %s"}, {13002, "Claim"}, {13514, "Delete"}};
    }

    MessageUIView* View() { return ViewOf<MessageUIView, MessageUI>(); }
    MessageUIView* Open() {
        Push(GAME_EVENT_MESSAGE_SHOW);
        return View();
    }
    // Replaces the whole box, as a server packet would, then ticks and runs so that the screen has
    // taken it in before the test looks. The ASSERT leaves only this helper, so after a failed
    // delivery the calling test still goes on.
    void Receive(const std::vector<MailLine>& mails) {
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*socialkit::MailBox(mails))));
        Tick();
        Run();
    }
    // Status 0 is unread and 1 is read; goods are pairs of id and count. The text holds a
    // backslash followed by an n, twice, not real line breaks, because the pop-up test checks how
    // these two characters are shown.
    static MailLine System(int index, int status, std::vector<std::pair<int, int>> goods = {}, int kind = 0) {
        MailLine mail;
        mail.index = index;
        mail.type = 1;
        mail.status = status;
        mail.kind = kind;
        mail.title = "Reward " + std::to_string(index);
        mail.text = "Well done\\nagain\\nand again";
        mail.goods = std::move(goods);
        return mail;
    }
    // The type follows from the kind: 3 for a friend request, 0 for a letter. Every private mail
    // comes from the same sender, "Bea" with the id kFriend, which the writing test looks for in
    // the pool.
    static MailLine Private(int index, int status, int kind) {
        MailLine mail;
        mail.index = index;
        mail.type = kind == MessageUIView::kFriendRequest ? 3 : 0;
        mail.status = status;
        mail.kind = kind;
        mail.sender = kFriend;
        mail.name = "Bea";
        mail.text = "hello";
        return mail;
    }
    // The buttons of a row of the list on show.
    std::vector<stage::MenuButton*> Buttons(std::size_t row) {
        std::vector<stage::MenuButton*> buttons;
        stage::TableCell* cell = View()->table()->CellAtIndex(row);
        // A row that does not exist yields an empty list, so Button returns null for it. The table
        // itself must exist: with an empty box table() is null and this helper cannot be used.
        if (!cell) return buttons;
        // Nodes are taken from the back and children put in at the front, so the vector works as a
        // queue. The walk goes level by level and finds buttons on the same level in child order.
        std::vector<stage::Node*> todo{cell};
        while (!todo.empty()) {
            stage::Node* node = todo.back();
            todo.pop_back();
            if (auto* button = dynamic_cast<stage::MenuButton*>(node)) buttons.push_back(button);
            for (const auto& child : node->Children()) todo.insert(todo.begin(), child.Get());
        }
        return buttons;
    }
    // A tag of -2 accepts any tag and gives the first match. The tag matters for an open friend
    // request, whose two buttons share one selector and differ only in tag 0 or 1.
    stage::MenuButton* Button(std::size_t row, const std::string& selector, int tag = -2) {
        for (stage::MenuButton* button : Buttons(row))
            if (button->SelectorName() == selector && (tag == -2 || button->Tag() == tag)) return button;
        return nullptr;
    }
    // A null button fails the expectation instead of being dereferenced, and the frames are then
    // simply empty of its request.
    Frames Press(stage::MenuButton* button) {
        return FramesOf([&] { EXPECT_TRUE(button && button->Activate()); });
    }
    // The attachment icons in the pop-up, by slot.
    std::vector<CommonItemIcon*> Goods() {
        std::vector<CommonItemIcon*> icons;
        // Empty slots are skipped, so a position in the result equals the slot only while no
        // earlier slot is empty. Use Tag() where the slot itself matters.
        for (int tag = 0; tag < 4; ++tag)
            if (auto* icon = dynamic_cast<CommonItemIcon*>(View()->popNode->ChildByTag(tag))) icons.push_back(icon);
        return icons;
    }
};

// System mails 1, 2 and 3 are unread and 4 is read, which gives 3. Of the private mails 5 and 6
// are unread, which gives 2: a friend request counts like a letter. The lists hold read mails too,
// hence 4 and 3.
TEST_F(MailBoxTest, BadgesCountTheUnreadMailsOfEachTab) {
    Receive({System(1, 0), System(2, 0), System(3, 0), System(4, 1), Private(5, 0, 0), Private(6, 0, 3),
             Private(7, 1, 0)});
    MessageUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->badges()->getBadge(0)->IsVisible());
    EXPECT_EQ(view->badges()->getNumber(0)->Text(), "3");
    EXPECT_EQ(view->badges()->getNumber(1)->Text(), "2");
    EXPECT_EQ(view->systemList().size(), 4u);
    EXPECT_EQ(view->privateList().size(), 3u);

    // An empty box arrives while the screen is open, so what the earlier box had put up must go:
    // both badges and the table.
    Receive({});
    EXPECT_FALSE(view->badges()->getBadge(0)->IsVisible());
    EXPECT_FALSE(view->badges()->getBadge(1)->IsVisible());
    EXPECT_EQ(view->table(), nullptr);
}

TEST_F(MailBoxTest, AnUnreadSystemMailIsDeletedOnlyThroughItsPopUp) {
    Receive({System(1, 0), System(2, 1)});
    Open();
    const std::vector<std::string> shown = m_driver.LabelTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Sent 2026/12/29 10:15"), shown.end()) << "date and minutes";
    EXPECT_FALSE(Button(0, "onButtonDelMail")->IsEnabled());
    EXPECT_TRUE(Button(1, "onButtonDelMail")->IsEnabled());
    // Row 1 holds mail 2, so the expected index shows that the request names the mail and not its
    // row.
    const auto del = nettest::OnlyPacket<CGMailDelPacket>(Press(Button(1, "onButtonDelMail")));
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->m_index, 2);
}

TEST_F(MailBoxTest, PrivateRowsOfferWhatTheirKindAllows) {
    struct Case {
        const char* name;
        MailLine mail;
        const char* first;  // selector of the first button (tag 0)
        bool firstEnabled;
        const char* second;  // selector of the second (tag 1)
        int firstAnswer;     // the read answer the first sends; -2: no read request
        int secondAnswer;
    };
    const Case cases[] = {
        {"an answered friend request", Private(1, 1, 3), "onButtonAgreeOrRefuseFriend", false, "onButtonDelMail", -2, -2},
        {"an open friend request", Private(2, 0, 3), "onButtonAgreeOrRefuseFriend", true, "onButtonAgreeOrRefuseFriend",
         2, 1},
        {"a letter", Private(3, 0, 0), "onButtonWriteMail", true, "onButtonDelMail", -2, -2},
    };
    for (const Case& c : cases) {
        // Each case has a box of one mail, so its row is 0 whatever the sorting does.
        Receive({c.mail});
        MessageUIView* view = Open();
        ASSERT_TRUE(m_driver.Activate("onButtonPrivate")) << c.name;
        ASSERT_EQ(view->currentTab(), MessageUIView::kPrivateTab);
        stage::MenuButton* first = Button(0, c.first, 0);
        // For the open friend request this finds the second answer button by its tag, since both
        // selectors are the same.
        stage::MenuButton* second = Button(0, c.second, 1);
        ASSERT_NE(first, nullptr) << c.name;
        ASSERT_NE(second, nullptr) << c.name;
        EXPECT_EQ(first->IsEnabled(), c.firstEnabled) << c.name;
        if (c.firstAnswer != -2) {
            // Tag 0 must send the answer 2 and tag 1 the answer 1. The buttons are looked up anew
            // after each Receive, because a new box may have rebuilt the rows and left the earlier
            // pointers stale.
            for (int tag : {0, 1}) {
                Receive({c.mail});  // unanswered again for the next press
                const auto read =
                    nettest::OnlyPacket<CGMailReadPacket>(Press(Button(0, "onButtonAgreeOrRefuseFriend", tag)));
                ASSERT_NE(read, nullptr) << c.name;
                EXPECT_EQ(read->m_index, c.mail.index) << c.name;
                EXPECT_EQ(read->m_choice, tag == 0 ? c.firstAnswer : c.secondAnswer) << c.name;
                EndWaiting();
            }
        }
        // This holds for the answered request and the letter. An open request has no delete button
        // in its row, as both places are taken by the answers.
        if (std::string(c.second) == "onButtonDelMail") {
            const auto del = nettest::OnlyPacket<CGMailDelPacket>(Press(Button(0, c.second, 1)));
            ASSERT_NE(del, nullptr) << c.name;
            EXPECT_EQ(del->m_index, c.mail.index) << c.name;
        }
        Push(GAME_EVENT_MESSAGE_SHOW, {"close"});
    }
}

TEST_F(MailBoxTest, ThePopUpShowsTheAttachmentsOfAnUnreadMail) {
    // The request carries gold although its kind shows no attachments, so the empty pop-up below
    // comes from the kind and not from a lack of goods.
    MailLine request = System(3, 0, {{kGold, 10}}, MessageUIView::kFriendRequest);
    request.time = 101400;  // listed after mail 1, before the read one
    // The box is delivered in the order 1, 2, 3 but listed as 1, 3, 2: unread before read, and
    // among the unread the later time first.
    Receive({System(1, 0, {{kPotion, 2}, {kGold, 500}, {77, 3}, {kPotion, 0}}), System(2, 1, {{kGold, 10}}), request});
    MessageUIView* view = Open();
    EXPECT_TRUE(m_driver.TapNode(Button(0, "onButtonOpenMail")));
    EXPECT_TRUE(view->popNode->IsVisible());
    EXPECT_FALSE(view->mainNode->IsVisible());
    EXPECT_EQ(view->popTitTxt->Text(), "Reward 1");
    // Only the first backslash and n become a line break; the second pair stays in the text as it
    // came.
    EXPECT_EQ(view->contentTxt->Text(), "Well done\nagain\\nand again");
    EXPECT_EQ(view->getAwardTxt->Text(), "Claim");
    std::vector<CommonItemIcon*> goods = Goods();
    ASSERT_EQ(goods.size(), 2u) << "id 77 is no currency of the mail box; a count of 0 is no attachment";
    EXPECT_EQ(goods[0]->getCaption()->Text(), "Potion*2");
    EXPECT_EQ(goods[1]->getCaption()->Text(), "Gold*500");
    EXPECT_EQ(goods[1]->Tag(), 1);

    // A friend request's kind shows none, nor does a read mail; the icons of the mail before go.
    const struct {
        std::size_t row;
        const char* caption;
    } others[] = {{1, "Claim"}, {2, "Delete"}};
    // Row 1 is the unread friend request: no icons, yet still "Claim". Row 2 is the read mail,
    // which offers "Delete" although it carries gold.
    for (const auto& other : others) {
        EXPECT_TRUE(m_driver.Activate("onButtonClosePop"));
        EXPECT_TRUE(m_driver.TapNode(Button(other.row, "onButtonOpenMail")));
        EXPECT_TRUE(Goods().empty()) << other.row;
        EXPECT_EQ(view->getAwardTxt->Text(), other.caption) << other.row;
    }
}

// Claiming needs both an unread mail and attachments. The other two cases each lack one of these,
// and the same button then sends a delete request.
TEST_F(MailBoxTest, ThePopUpButtonClaimsOrDeletesTheOpenedMail) {
    struct Case {
        const char* name;
        MailLine mail;
        bool claims;
    };
    const Case cases[] = {
        {"unread with attachments", System(4, 0, {{kGold, 5}}), true},
        {"read with attachments", System(5, 1, {{kGold, 5}}), false},
        {"unread without attachments", System(6, 0), false},
    };
    for (const Case& c : cases) {
        Receive({c.mail});
        MessageUIView* view = Open();
        EXPECT_TRUE(m_driver.TapNode(Button(0, "onButtonOpenMail"))) << c.name;
        const Frames frames = FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onButtonGetAward")); });
        if (c.claims) {
            const auto read = nettest::OnlyPacket<CGMailReadPacket>(frames);
            ASSERT_NE(read, nullptr) << c.name;
            EXPECT_EQ(read->m_index, c.mail.index);
            // The answer is read back as eight unsigned bits, where -1 becomes 256 - 1 = 255.
            EXPECT_EQ(read->m_choice, 255) << "the claim answer -1";
        } else {
            const auto del = nettest::OnlyPacket<CGMailDelPacket>(frames);
            ASSERT_NE(del, nullptr) << c.name;
            EXPECT_EQ(del->m_index, c.mail.index);
        }
        // The test delivers no reply here, so the return to the list must not depend on one.
        EXPECT_FALSE(view->popNode->IsVisible()) << c.name;
        EXPECT_TRUE(view->mainNode->IsVisible()) << c.name;
        EndWaiting();
    }
}

TEST_F(MailBoxTest, ANewBoxUnderTheOpenPopUpKeepsTheOpenedMail) {
    Receive({System(1, 0, {{kGold, 5}}), System(2, 1)});
    MessageUIView* view = Open();
    EXPECT_TRUE(m_driver.TapNode(Button(0, "onButtonOpenMail")));
    ASSERT_EQ(view->openedMail(), 1);

    // A newer mail arrives first in the list: the pooled messages now hold other mails.
    MailLine newer = System(9, 0);
    newer.date = 20261230;
    Receive({newer, System(2, 1), System(1, 0, {{kGold, 5}})});
    ASSERT_EQ(Pool().getMailData()->getMessage(0)->getIndex(), 9);
    // The claim must still name mail 1, although the first pooled message now holds mail 9. The
    // view therefore has to remember the mail's index, not a message object or a position.
    const auto read = nettest::OnlyPacket<CGMailReadPacket>(
        FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onButtonGetAward")); }));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_index, 1);
    EndWaiting();

    // The list is now 9, 1, 2, with the read mail last, so row 2 opens mail 2.
    EXPECT_TRUE(m_driver.TapNode(Button(2, "onButtonOpenMail")));
    ASSERT_EQ(view->openedMail(), 2);
    // The opened mail is gone from this box. The button must then send nothing, neither for mail 2
    // nor for the mail that took its place, and still close the pop-up.
    Receive({newer});
    EXPECT_TRUE(FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onButtonGetAward")); }).empty());
    EXPECT_FALSE(view->popNode->IsVisible());
}

TEST_F(MailBoxTest, WritingPreparesTheRecipient) {
    Receive({Private(3, 1, 0)});
    Open();
    ASSERT_TRUE(m_driver.Activate("onButtonPrivate"));
    // The button leaves the recipient's name, the enter type 1 and the friend's id in the pool
    // before it asks for the writing screen, which is how that screen can know whom the letter
    // answers.
    EXPECT_TRUE(Button(0, "onButtonWriteMail")->Activate());
    EXPECT_EQ(Pool().getReciveName(), "Bea");
    EXPECT_EQ(Pool().getenterType(), 1);
    EXPECT_EQ(Pool().getGoodFriendData()->getGuid(), X_GUID(kFriend));
    EXPECT_EQ(Pushed(), (playertest::Ids{GAME_EVENT_MAIL_SHOW}));
    // The queued show event is run and the writing screen closed again, so that the second press
    // starts from the list and its event is the only one pushed.
    Run();
    Push(GAME_EVENT_MAIL_CLOSE);

    // A new mail is for whoever the player names or picks, not for the last one answered.
    EXPECT_TRUE(View()->writeMailBtn->Activate());
    EXPECT_EQ(Pool().getReciveName(), "");
    EXPECT_FALSE(Pool().getGoodFriendData()->getGuid().IsValid());
    EXPECT_EQ(Pushed(), (playertest::Ids{GAME_EVENT_MAIL_SHOW}));
}

}  // namespace
