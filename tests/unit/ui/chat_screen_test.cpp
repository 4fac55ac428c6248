// The chat screen over the test game server: sending by the return key and the button with its
// length, level, filter and pause rules; the list under its minute headings, the red dots and the
// tab kept across openings; own messages; the head pop-up and its four actions; the close.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Arena/CGArenaAskDetailPacket.h"
#include "Chat/CGChatPacket.h"
#include "Friend/CGAskAddFriendPacket.h"
#include "GameLog.h"
#include "ModalDialogView.h"
#include "ModelFixtures.h"
#include "PlayerScreenFixture.h"
#include "SocialKit.h"
#include "SystemTimer.h"
#include "TestGameServer.h"
#include "guild/ChatMessageUIView.h"
#include "stage/TablePane.h"

namespace {

using nettest::Frames;
using socialkit::ChatLine;

// A sender that is not the player, so its lines stand on the left and its head opens the pop-up.
constexpr std::uint64_t kOther = 0x5001;
constexpr int kMinute = 1229101500;  // MMddHHmmss: 29 December, 10:15:00

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Every label text under the node, in tree order.
void Texts(const stage::Node& node, std::vector<std::string>& out) {
    for (const auto& child : node.Children()) {
        if (const auto* label = dynamic_cast<const stage::TextLabel*>(child.Get())) out.push_back(label->Text());
        Texts(*child, out);
    }
}

// Adds to the player fixture what the chat needs: a known tab and level, the texts its rules use,
// and helpers that deliver lines, send them and read dialogs, log and cells.
class ChatScreenTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        // The chosen tab lives in static members and outlives screen and test. It is set before
        // the base SetUp and put back in TearDown, so that no other test inherits the guild tab.
        ChatMessageUIView::CURRENT_LAYER_TYPE = ChatMessageUIView::kWorldTab;
        ChatMessageUIView::CURRENT_LAYER_TYPE_PRE = ChatMessageUIView::kWorldTab;
        PlayerScreenTest::SetUp();
        // Above the limit of 10, so that talking is allowed unless a case lowers the level.
        Player().SetLevel(20);
        // Cleared so that the 2 expected after the team comparison can only come from the pop-up's
        // action.
        Pool().compareFrom = 0;
    }
    void TearDown() override {
        ChatMessageUIView::CURRENT_LAYER_TYPE = ChatMessageUIView::kWorldTab;
        ChatMessageUIView::CURRENT_LAYER_TYPE_PRE = ChatMessageUIView::kWorldTab;
        PlayerScreenTest::TearDown();
    }
    playertest::Texts UiTexts() const override {
        // Text 28228 holds a number: the level needed to talk. It is filled into text 583, giving
        // "Reach level 10 to talk".
        return {{28228, "10"}, {19001, "No.%d"}, {19002, "At most 50 characters"}, {24119, "World"},
                {26215, "Guild"}};
    }
    playertest::Texts LangTexts() const override { return {{583, "Reach level %d to talk"}, {585, "Not so fast"}}; }

    ChatMessageUIView* View() { return ViewOf<ChatMessageUIView, ChatMessageUI>(); }
    ChatMessageUIView* Open() {
        Push(GAME_EVENT_CHATMESSAGE_SHOW);
        return View();
    }
    // Brings lines in as a real server packet: Tick has the client handle it, and Run lets the
    // screen follow. It works with the chat open or closed.
    void Receive(const std::vector<ChatLine>& lines) {
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*socialkit::ChatPacket(lines))));
        Tick();
        Run();
    }
    static ChatLine Line(int type, std::uint64_t sender, const std::string& text, int time = kMinute) {
        return {type, sender, "Ann", text, time, testenv::kFixtureHero, 0, 4};
    }
    static void ServerTime(std::int64_t seconds) { SystemTimer::GetSingleton()->SetServerTime(seconds); }
    // The texts of the dialogs on the view, one string per dialog.
    std::vector<std::string> Dialogs() {
        // Needs an open view. The labels of a dialog are joined with "|", so tests search for a
        // part of the text instead of comparing the whole.
        std::vector<std::string> dialogs;
        for (const auto& child : View()->Children())
            if (dynamic_cast<ModalDialogView*>(child.Get())) {
                std::vector<std::string> texts;
                Texts(*child, texts);
                std::string joined;
                for (const std::string& text : texts) joined += text + "|";
                dialogs.push_back(joined);
            }
        return dialogs;
    }
    static std::string Log() {
        // Reads the whole log file anew on each call. The test must have called InitLog first.
        std::ifstream file(GameLog::shareGameLog()->FilePath(0));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    Frames TypeAndReturn(const std::string& text) {
        // Typing and the return key both run inside FramesOf, so whatever either of them sends is
        // caught.
        return FramesOf([&] {
            EXPECT_TRUE(m_driver.Type(ChatMessageUIView::kInputName, text));
            EXPECT_TRUE(m_driver.PressReturn(ChatMessageUIView::kInputName));
        });
    }
    void SwitchTab(stage::MenuButton* tab) { ASSERT_TRUE(m_driver.TapNode(tab)); }
    // Null has two meanings here: no table cell at the index, or a cell without a message in it. A
    // test that cares checks CellAtIndex first.
    ChatCell* CellAt(std::size_t index) {
        stage::TableCell* cell = View()->table()->CellAtIndex(index);
        if (!cell) return nullptr;
        for (const auto& child : cell->Children())
            if (auto* message = dynamic_cast<ChatCell*>(child.Get())) return message;
        return nullptr;
    }
};

TEST_F(ChatScreenTest, SendingFollowsLengthLevelFilterAndChannel) {
    struct Case {
        const char* name;
        int tab;
        int level;
        std::string text;
        bool byReturn;
        int sentType;                   // -1: nothing sent
        std::vector<std::string> tips;  // shown by the attempt
        std::string dialog;             // a dialog's text, empty for none
        std::string inputAfter;
        bool sendTimeSet;
    };
    // 150 bytes but 50 characters, so these cases pass only if the limit counts characters.
    const std::string fifty = Repeat("\xE5\xAD\x97", 50);  // 50 three-byte characters
    // The world tab sends on channel 1 and the guild tab on channel 4. A line that is too long is
    // wiped from the input, while one refused for level or filter stays there to be edited. The
    // send time is set only when a line went out, so a refusal starts no pause.
    const Case cases[] = {
        {"50 characters on the world tab", 1, 20, fifty, true, 1, {}, "", "", true},
        {"50 characters on the guild tab", 2, 20, fifty, true, 4, {}, "", "", true},
        {"51 characters by return", 1, 20, fifty + "a", true, -1, {"At most 50 characters"}, "", "", false},
        {"below the level of text 28228", 1, 9, "hello", false, -1, {}, "Reach level 10 to talk", "hello", false},
        {"an empty line by the button", 1, 20, "", false, -1, {Text(nettest::kTipEmptyChat)}, "", "", false},
        {"a line the filter empties", 1, 20, "a badword", false, -1, {}, "", "a badword", false},
        {"a line with a starred word", 1, 20, "you curse", false, 1, {}, "", "", true},
    };
    for (const Case& c : cases) {
        // Must be set before Open, which brings the screen up on the stored tab.
        ChatMessageUIView::CURRENT_LAYER_TYPE = c.tab;
        Player().SetLevel(static_cast<std::int16_t>(c.level));
        // The cases share server second 1000. The second one must still be sent right after the
        // first, so no pause may carry over from one case to the next.
        ServerTime(1000);
        ChatMessageUIView* view = Open();
        ASSERT_NE(view, nullptr) << c.name;
        Frames frames;
        if (c.byReturn) {
            frames = TypeAndReturn(c.text);
        } else {
            // Puts the text straight into the field, so the button is what sends it and not the
            // return key.
            view->input()->SetText(c.text);
            frames = FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onSendClick")) << c.name; });
        }
        if (c.sentType < 0) {
            EXPECT_TRUE(frames.empty()) << c.name;
        } else {
            const auto sent = nettest::OnlyPacket<CGChatPacket>(frames);
            ASSERT_NE(sent, nullptr) << c.name;
            EXPECT_EQ(sent->m_channel, c.sentType) << c.name;
            // Both tabs talk to a whole channel, so no single addressee may be named.
            EXPECT_TRUE(sent->m_addressee.IsNone()) << c.name;
        }
        EXPECT_EQ(Tips(), c.tips) << c.name;
        const std::vector<std::string> dialogs = Dialogs();
        if (c.dialog.empty()) {
            EXPECT_TRUE(dialogs.empty()) << c.name;
        } else {
            ASSERT_EQ(dialogs.size(), 1u) << c.name;
            EXPECT_NE(dialogs[0].find(c.dialog), std::string::npos) << c.name << ": " << dialogs[0];
        }
        EXPECT_EQ(view->input()->Text(), c.inputAfter) << c.name;
        EXPECT_EQ(view->lastSendTime() != 0, c.sendTimeSet) << c.name;
        EndWaiting();
    }
}

TEST_F(ChatScreenTest, ASecondLineWithinTwoSecondsWaitsForTheReset) {
    // Sets the log up first, because the refused line below is checked through the log file.
    GameLog::shareGameLog()->InitLog(nullptr, nullptr, 0, 1);
    ServerTime(1000);
    ChatMessageUIView* view = Open();
    ASSERT_EQ(TypeAndReturn("first").size(), 1u);
    const int sentAt = view->lastSendTime();
    ASSERT_NE(sentAt, 0);
    EndWaiting();

    // One second after the first line, which is inside the two-second pause.
    ServerTime(1001);
    EXPECT_TRUE(TypeAndReturn("second").empty());
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_NE(Dialogs()[0].find("Not so fast"), std::string::npos);
    // The log line carries the time of the first send, the one the pause is counted from.
    EXPECT_NE(Log().find("no talking:" + std::to_string(sentAt) + "|"), std::string::npos);
    // Confirming must take the dialog away before the next line is typed.
    ASSERT_TRUE(m_driver.TapNode("confirm"));
    EXPECT_TRUE(Dialogs().empty());

    // Still within the pause by the server's clock, but the reset has run.
    m_driver.RunFor(2.1f);
    // The reset runs on stage time and puts the send time back to 0, so the third line goes out
    // although the server clock still reads 1001.
    EXPECT_EQ(view->lastSendTime(), 0);
    const auto sent = nettest::OnlyPacket<CGChatPacket>(TypeAndReturn("third"));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(std::string(sent->Text()), "third");
}

TEST_F(ChatScreenTest, MessagesOfOneMinuteShareOneHeading) {
    // The times are digits read as MMddHHmmss. Adding 30 or 59 stays in 10:15, adding 100 gives
    // 10:16:00, and adding 1000020 gives 10:15:20 on the 30th.
    Receive({Line(1, kOther, "a", kMinute), Line(1, kOther, "b", kMinute + 30), Line(1, kOther, "c", kMinute + 59),
             Line(1, kOther, "next day", kMinute + 1000000 + 20), Line(1, kOther, "later", kMinute + 100)});
    ChatMessageUIView* view = Open();
    ASSERT_EQ(view->shownList().size(), 5u);
    // The next day's line gets no heading because hour and minute match those before it; the day
    // is not compared. The last line differs in the minute and gets one.
    const bool heading[] = {true, false, false, false, true};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(view->needTimeNode(view->shownList()[i], i), heading[i]) << i;
        // Row 1 has no heading and serves as the unit, so a heading makes a row exactly twice as
        // high.
        const float rows = view->tableCellSizeForIndex(view->table(), i).height /
                           view->tableCellSizeForIndex(view->table(), 1).height;
        EXPECT_FLOAT_EQ(rows, heading[i] ? 2.0f : 1.0f) << i;
    }
    std::vector<std::string> minutes;
    for (stage::Node* label : m_driver.FindAll("chatMinute"))
        minutes.push_back(static_cast<stage::TextLabel*>(label)->Text());
    EXPECT_EQ(minutes, (std::vector<std::string>{"10:15", "10:16"}));
}

TEST_F(ChatScreenTest, TheOtherTabsDotLightsAndTheTabOutlivesTheScreen) {
    ChatMessageUIView* view = Open();
    // One line for each tab arrives while the world tab is on show. Only the guild's dot may
    // light, since the world line is already in view.
    Receive({Line(1, kOther, "world"), Line(4, kOther, "guild")});
    EXPECT_EQ(view->shownList().size(), 1u);
    EXPECT_TRUE(view->mRedPointSP2->IsVisible());
    EXPECT_FALSE(view->mRedPointSP1->IsVisible());
    // The button of the tab on show is disabled, which is how the tests tell the current tab.
    EXPECT_FALSE(view->mWorldBTN->IsEnabled());

    // Switching puts out the guild's dot and replaces the shown list, so the table is rebuilt with
    // the one guild line.
    SwitchTab(view->mFactionBTN.Get());
    EXPECT_EQ(ChatMessageUIView::CURRENT_LAYER_TYPE, ChatMessageUIView::kGuildTab);
    EXPECT_FALSE(view->mRedPointSP2->IsVisible());
    ASSERT_EQ(view->shownList().size(), 1u);
    EXPECT_EQ(view->shownList()[0].text, "guild");
    EXPECT_EQ(view->table()->CellCount(), 1u);

    // The show event with "close" removes the view, so the old pointer must not be used again and
    // Open fetches a new one.
    Push(GAME_EVENT_CHATMESSAGE_SHOW, {"close"});
    EXPECT_EQ(View(), nullptr);
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ChatMessageUIView::CURRENT_LAYER_TYPE, ChatMessageUIView::kGuildTab);
    EXPECT_FALSE(view->mFactionBTN->IsEnabled());
    ASSERT_EQ(view->shownList().size(), 1u);
    EXPECT_EQ(view->shownList()[0].text, "guild");
}

TEST_F(ChatScreenTest, OwnMessagesStandRightAndTheirHeadOpensNothing) {
    ChatLine unknownHead = Line(1, kOther, "no portrait");
    // Only the head's hero id is changed, so the empty row below is due to the portrait alone.
    unknownHead.headHero = 4321;  // no hero row
    Receive({Line(1, kOther, "theirs"), Line(1, Self().GetGUID().Value(), "mine"), unknownHead});
    ChatMessageUIView* view = Open();
    ASSERT_NE(view->table()->CellAtIndex(2), nullptr);
    // The table cell exists, as checked above, but carries no message. One bad head must not stop
    // the other rows from being built.
    EXPECT_EQ(CellAt(2), nullptr) << "a head hero without a row leaves the row empty";
    ChatCell* theirs = CellAt(0);
    ChatCell* mine = CellAt(1);
    ASSERT_NE(theirs, nullptr);
    ASSERT_NE(mine, nullptr);
    EXPECT_FALSE(theirs->isOwn());
    EXPECT_TRUE(mine->isOwn());
    // Half the cell width divides the sides: the other player's head stands left of it, the own
    // head right of it.
    const float half = 0.5f * mine->ContentSize().width;
    EXPECT_LT(theirs->head()->Position().x, half);
    EXPECT_GT(mine->head()->Position().x, half);

    // The own head is tapped first, while the pop-up is still hidden, so the check cannot be
    // spoiled by an earlier opening.
    ASSERT_TRUE(m_driver.TapNode(mine->head()));
    EXPECT_FALSE(view->pop()->IsVisible());
    ASSERT_TRUE(m_driver.TapNode(theirs->head()));
    EXPECT_TRUE(view->pop()->IsVisible());
    EXPECT_EQ(view->pop()->playerName->Text(), "Ann");
}

TEST_F(ChatScreenTest, ThePopUpsActions) {
    Receive({Line(1, kOther, "hi")});
    Open();
    // The screen is built again when the write-mail screen leaves: always the view on show.
    auto pop = [&] { return View()->pop(); };
    // Each action closes the pop-up, so it has to be opened again before the next. A failed
    // assertion leaves just this lambda.
    auto openPop = [&] {
        ASSERT_TRUE(m_driver.TapNode(CellAt(0)->head()));
        ASSERT_TRUE(pop()->IsVisible());
    };

    openPop();
    const auto invite = nettest::OnlyPacket<CGAskAddFriendPacket>(
        FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onFriendClick")); }));
    ASSERT_NE(invite, nullptr);
    // The target is the sender of the tapped line, which the pop-up has to remember from the head.
    EXPECT_EQ(invite->m_target, X_GUID(kOther));
    EXPECT_FALSE(pop()->IsVisible());
    EndWaiting();

    openPop();
    EXPECT_TRUE(m_driver.Activate("onSendEmailClick"));
    EXPECT_EQ(Pushed(), (playertest::Ids{GAME_EVENT_MAIL_SHOW}));
    // The write-mail screen learns its addressee from this chat record, so GUID and name must both
    // be stored there.
    EXPECT_EQ(Pool().getChatData()->getChatRecord()->senderGuid, X_GUID(kOther));
    EXPECT_EQ(Pool().getChatData()->getChatRecord()->senderName, "Ann");
    EXPECT_FALSE(pop()->IsVisible());
    Run();  // the write-mail screen opens over the chat; it goes again
    Push(GAME_EVENT_MAIL_CLOSE);

    openPop();
    const auto compare = nettest::OnlyPacket<CGArenaAskDetailPacket>(
        FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onTeamCompareClick")); }));
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->m_guid, X_GUID(kOther));
    EXPECT_EQ(compare->m_value, 0);
    EXPECT_EQ(compare->m_infoType, 3);
    // Records that the comparison was asked for from the chat; SetUp had left it at 0.
    EXPECT_EQ(Pool().compareFrom, 2);
    EndWaiting();

    openPop();
    // Closing the pop-up leaves the chat itself open, which the close button below depends on.
    EXPECT_TRUE(m_driver.Activate("onDialogCloseClick"));
    EXPECT_FALSE(pop()->IsVisible());

    // Clears what the earlier actions queued, so that Pushed lists the events of the close button
    // alone.
    Run();
    EXPECT_TRUE(m_driver.Activate("onCloseClick"));
    // The chat is told to close before the main page is told to show, and the order is part of the
    // check.
    EXPECT_EQ(Pushed(), (playertest::Ids{GAME_EVENT_CHATMESSAGE_SHOW, GAME_EVENT_MAINPAGE_SHOW}));
    EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_CHATMESSAGE_SHOW), (std::vector<std::string>{"close"}));
}

TEST_F(ChatScreenTest, TheGmButtonOnlySwapsThePanels) {
    ChatMessageUIView* view = Open();
    // Swaps the chat's input, list and node for the GM node within the same view.
    ASSERT_TRUE(m_driver.Activate("onGmClick"));
    EXPECT_FALSE(view->input()->IsVisible());
    EXPECT_FALSE(view->table()->IsVisible());
    EXPECT_FALSE(view->chatNode->IsVisible());
    EXPECT_TRUE(view->GMNode->IsVisible());
    for (const char* name : ChatMessageUIView::kGmInputNames) EXPECT_TRUE(m_driver.VisibleInTree(name)) << name;
    // Its inputs and its commit button send nothing.
    EXPECT_TRUE(FramesOf([&] {
                    EXPECT_TRUE(m_driver.Type(ChatMessageUIView::kGmInputNames[0], "hello"));
                    EXPECT_TRUE(m_driver.PressReturn(ChatMessageUIView::kGmInputNames[0]));
                    EXPECT_TRUE(m_driver.Activate("onCommitPressed"));
                }).empty());
}

}  // namespace
