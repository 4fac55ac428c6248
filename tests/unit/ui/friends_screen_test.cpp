// The friends screen over the test game server: what each tab lists and the badge counts, the
// recipient picker of the write-mail screen, the stamina buttons and their refusals, the visit
// button's checks, the absence text, and the delete dialog that outlives a new friend list.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "Friend/CGAskDeleteFriendPacket.h"
#include "Friend/CGAskFriendInteractPacket.h"
#include "Friend/CGAskSearchFriendPacket.h"
#include "GoldFactory/CGAskPlantInfoPacket.h"
#include "GoldFactoryData.h"
#include "GoodFriendData.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "PlayerScreenFixture.h"
#include "SocialKit.h"
#include "TestGameServer.h"
#include "VIPData.h"
#include "guild/GoodFriendsUIView.h"
#include "guild/MailView.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

namespace {

using nettest::Frames;
using socialkit::FriendLine;

// The visit test puts one friend at 28 and one at 27, the two sides of this limit.
constexpr int kVisitLevel = 28;    // table 59, row 0
constexpr int kFactoryLevel = 22;  // table 44, line 4
constexpr int kPointsMax = 60;     // VIP row, cell 11
constexpr int kTakesPerDay = 10;   // VIP row, cell 12

// A packed YYMMDDhhmm time of the device clock, `seconds` ago (its 32 bits, as the clock keeps it).
int PackedAgo(int seconds) {
    // The year is kept as two digits, since tm_year counts from 1900: 126 % 100 gives 26. The
    // minute is the smallest unit kept, so seconds are dropped.
    const std::time_t then = std::time(nullptr) - seconds;
    std::tm t{};
    localtime_r(&then, &t);
    // The sum needs 64 bits: year 26 alone contributes 2600000000, more than the 2147483647 an int
    // can hold.
    const std::int64_t packed = static_cast<std::int64_t>(t.tm_year % 100) * 100000000 +
                                (t.tm_mon + 1) * 1000000 + t.tm_mday * 10000 + t.tm_hour * 100 + t.tm_min;
    // Going through uint32_t keeps the low 32 bits, so the resulting int can be negative. Code
    // that compares such a time must not read the sign as an error.
    return static_cast<int>(static_cast<std::uint32_t>(packed));  // as the clock packs it
}

// Fixture for the friends screen. Tests fill the friend store through server packets, open a tab
// with Open, act through Tap or Press, and then check the frames sent, the pushed events, the tips
// and the rows.
class FriendsScreenTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        m_tables.Define(testenv::kVipTable, {"VIP.tab", 14, {}, {}, {}});
        // The 40 in cell 13 is the limit that the list tab shows after the number of friends, as
        // in "5 of 40".
        m_tables.Row(testenv::kVipTable, {{0, "1"}, {11, std::to_string(kPointsMax)},
                                          {12, std::to_string(kTakesPerDay)}, {13, "40"}});
        socialkit::FactoryTables(m_tables, kFactoryLevel, 0, kVisitLevel, 0);
        PlayerScreenTest::SetUp();
        // Level 1 picks the VIP row defined above, whose key is 1.
        Player().getVIPData()->setVipLvl(1);
        // Three of the ten daily takes are used up, which leaves the 7 that the take tab shows.
        Player().getVIPData()->setGainPowerTimes(3);
        Player().SetLevel(30);
        // Ten points are well under the limit of 60, so taking stamina is not refused unless a
        // test raises them.
        Player().SetActionPoint(10);
        Pool().friendTab = GoodFriendsUIView::kListTab;
        Pool().setisWrite(0);
    }
    playertest::Texts UiTexts() const override {
        return {{13500, "Friends"},      {13501, "Add"},        {13502, "Take"},
                {13503, "Remove"},       {13504, "%d of %d"},   {13507, "Invite"},
                {13510, "%d and %d"},    {13511, "Type a name"}, {13512, "Send"},
                {13513, "Sent"},         {13514, "Delete"},     {13521, "Visit"},
                {13522, "Points full"},  {13523, "Nobody sent"}, {13524, "Online"},
                {13525, "Away %s"},      {13526, " hours"},     {13527, " minutes"},
                {13602, "Write"},        {13926, " days"},      {10018, "From level %d"},
                {22000, "Write here"}};
    }

    // Null once the screen has closed. Tests ask again after a rebuild instead of keeping an old
    // pointer.
    GoodFriendsUIView* View() { return ViewOf<GoodFriendsUIView, GoodFriendsUI>(); }
    // The tab goes into the pool before the show event, because the screen takes its tab from
    // there. Calling this while the screen is open is how the tests change tabs.
    GoodFriendsUIView* Open(int tab) {
        Pool().friendTab = tab;
        Push(GAME_EVENT_GOODFRIEND_SHOW);
        return View();
    }
    template <class P>
    void Answer(P& packet) {
        // A failed ASSERT leaves just this helper, not the calling test, so later expectations
        // still run against the old state.
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        // The tick and the run let the delivered packet and the events it pushes take effect
        // before the test looks at the screen.
        Tick();
        Run();
    }
    // The packet is a temporary that lives until the end of this statement, long enough for Answer
    // to encode it.
    void Friends(const std::vector<FriendLine>& lines) { Answer(*socialkit::FriendList(lines)); }

    std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        for (const FriendInfo& f : View()->shownFriends()) names.emplace_back(f.name);
        return names;
    }
    // Gives null for a missing table, row or child, which the two helpers below pass on through
    // their casts instead of crashing.
    stage::Node* InRow(std::size_t row, const std::string& name) {
        stage::TableCell* cell = View()->table() ? View()->table()->CellAtIndex(row) : nullptr;
        return cell ? cell->FindByName(name) : nullptr;
    }
    stage::MenuButton* RowButton(std::size_t row, const std::string& name = "friendButton") {
        return dynamic_cast<stage::MenuButton*>(InRow(row, name));
    }
    // A missing label reads as an empty string, so a comparison with real text fails with a
    // message and does not dereference null.
    std::string RowText(std::size_t row, const std::string& name) {
        auto* label = dynamic_cast<stage::TextLabel*>(InRow(row, name));
        return label ? label->Text() : std::string();
    }
    // A tap on the node as a player makes it: the frames it sent, its pushed events in m_pressed.
    Frames Tap(stage::Node* node) {
        // The tap does not run the events it pushes. They are recorded in m_pressed and stay
        // queued until the test calls Run, so the state before and after handling can be checked
        // apart.
        return FramesOf([&] {
            ASSERT_NE(node, nullptr);
            EXPECT_TRUE(m_driver.TapNode(node));
            m_pressed = Pushed();
        });
    }
    // Activates a button by the name of its handler, for buttons outside the table rows.
    Frames Press(const std::string& selector) {
        return FramesOf([&] {
            EXPECT_TRUE(m_driver.Activate(selector)) << selector;
            m_pressed = Pushed();
        });
    }
    // Looked up by tag at every call, because a new friend list rebuilds the screen and an earlier
    // pointer may no longer be the dialog on show.
    ModalDialogView* DeleteDialog() {
        return dynamic_cast<ModalDialogView*>(View()->ChildByTag(GoodFriendsUIView::kDeleteDialogTag));
    }

    // Overwritten by each Tap or Press that reaches its end, so compare it before the next action.
    playertest::Ids m_pressed;
};

FriendLine Friend(std::uint64_t guid, const std::string& name, int level, bool online, int toTake = 0,
                  bool taken = false) {
    FriendLine line;
    line.guid = guid;
    line.name = name;
    // The position is the low byte of the guid, which makes requests easy to predict: 0x102 is at
    // position 2, and that 2 is expected back in m_value.
    line.position = static_cast<int>(guid & 0xFF);
    line.level = level;
    line.online = online;
    // Set for online friends too; their row is expected to say "Online" regardless.
    line.lastSeen = PackedAgo(5 * 3600);
    line.toTake = toTake;
    line.taken = taken;
    return line;
}

// Built once at program start, so the five hours of absence count from then. Bob and Eve have
// stamina to take, Cid has taken his already, and Ann and Dee were sent none.
const std::vector<FriendLine> kFive = {Friend(0x101, "Ann", 20, true), Friend(0x102, "Bob", 40, false, 5),
                                       Friend(0x103, "Cid", 35, true, 2, true), Friend(0x104, "Dee", 10, false),
                                       Friend(0x105, "Eve", 50, false, 1)};

TEST_F(FriendsScreenTest, EachTabListsItsFriendsAndTheBadgeCountsStaminaToTake) {
    Friends(kFive);
    Answer(*socialkit::FriendList({Friend(0x201, "Sam", 12, true), Friend(0x202, "Ray", 60, false)},
                                  GCFriendListPacket::kSearchResults));
    struct Case {
        int tab;
        std::vector<std::string> names;
        const char* selectedTab;
    };
    // Lists and deletes put online friends first and then go by falling level: Cid 35 and Ann 20,
    // then Eve 50, Bob 40 and Dee 10. The take tab does not follow the levels, as Bob with 40
    // stands before Eve with 50.
    const Case cases[] = {
        {GoodFriendsUIView::kListTab, {"Cid", "Ann", "Eve", "Bob", "Dee"}, "FriendBtn"},
        {GoodFriendsUIView::kAddTab, {"Sam", "Ray"}, "AddFriendBtn"},
        {GoodFriendsUIView::kTakeTab, {"Bob", "Eve"}, "GetPointBtn"},
        {GoodFriendsUIView::kDeleteTab, {"Cid", "Ann", "Eve", "Bob", "Dee"}, "DelFriendBtn"},
    };
    for (const Case& c : cases) {
        GoodFriendsUIView* view = Open(c.tab);
        ASSERT_NE(view, nullptr) << c.tab;
        EXPECT_EQ(ShownNames(), c.names) << c.tab;
        // The button of the open tab is disabled and the other three stay enabled.
        for (const char* tab : {"FriendBtn", "AddFriendBtn", "GetPointBtn", "DelFriendBtn"})
            EXPECT_EQ(m_driver.IsEnabled(tab), std::string(tab) != c.selectedTab) << c.tab << " " << tab;
        EXPECT_EQ(view->badge()->getBadge(0)->IsVisible(), true) << c.tab;
        // The badge counts friends, not points: Bob's 5 and Eve's 1 give 2, not 6.
        EXPECT_EQ(view->badge()->getNumber(0)->Text(), "2") << c.tab << ": Bob and Eve, not Cid";
        EXPECT_EQ(m_driver.VisibleInTree("addNode"), c.tab == GoodFriendsUIView::kAddTab) << c.tab;
        EXPECT_EQ(m_driver.VisibleInTree("getNode"), c.tab == GoodFriendsUIView::kTakeTab) << c.tab;
        EXPECT_EQ(view->searchBox() != nullptr, c.tab == GoodFriendsUIView::kAddTab) << c.tab;
    }
    Open(GoodFriendsUIView::kListTab);
    EXPECT_EQ(m_driver.LabelText("totalNumTxt"), "5 of 40");
    EXPECT_EQ(RowText(0, "friendStatus"), "Online");
    // Row 2 is Eve, the first friend who is offline.
    EXPECT_EQ(RowText(2, "friendStatus"), "Away 5 hours");
    Open(GoodFriendsUIView::kTakeTab);
    EXPECT_EQ(m_driver.LabelText("timeNumTxt"), "7") << "ten a day, three taken";
}

TEST_F(FriendsScreenTest, TheSearchSendsTheMirroredText) {
    Open(GoodFriendsUIView::kAddTab);
    auto sent = nettest::OnlyPacket<CGAskSearchFriendPacket>(Press("onButtonSearch"));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_kind, 1);
    EXPECT_EQ(std::string(sent->m_name.View()), "Type a name") << "nothing typed: the prompt goes";
    // Ends the wait begun by the request, so that the next press starts from an idle screen.
    EndWaiting();

    stage::TextInput* box = View()->searchBox();
    EXPECT_EQ(box->MaxLength(), GoodFriendsUIView::kSearchCharacters);
    ASSERT_TRUE(m_driver.Type(box, "Rowan"));
    EXPECT_EQ(View()->searchLabel()->Text(), "") << "editing empties the label";
    ASSERT_TRUE(m_driver.PressReturn(box));
    // Return moves the typed text to the label and leaves two spaces in the box. The request below
    // carries "Rowan" without spaces, so the name comes from the label.
    EXPECT_EQ(View()->searchLabel()->Text(), "Rowan");
    EXPECT_EQ(box->Text(), "  ");
    sent = nettest::OnlyPacket<CGAskSearchFriendPacket>(Press("onButtonSearch"));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(std::string(sent->m_name.View()), "Rowan");
    EndWaiting();

    // The change button uses the same packet with kind 0 and an empty name, although the label
    // still holds "Rowan".
    sent = nettest::OnlyPacket<CGAskSearchFriendPacket>(Press("onButtonChange"));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_kind, 0);
    EXPECT_EQ(std::string(sent->m_name.View()), "");
}

TEST_F(FriendsScreenTest, ThePickerHidesTheOtherTabsAndHandsThePickToTheMail) {
    Friends({Friend(0x101, "Ann", 20, true), Friend(0x102, "Bob", 40, false)});
    // Cleared first, so the "Bob" found later can come from nothing but the pick.
    Pool().setReciveName("");
    Pool().setenterType(0);
    Push(GAME_EVENT_MAIL_SHOW);
    // Write mode has to be set before the screen opens, since it decides which controls the screen
    // shows.
    Pool().setisWrite(1);
    GoodFriendsUIView* view = Open(GoodFriendsUIView::kListTab);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isWrite());
    for (const char* hidden : {"AddFriendBtn", "GetPointBtn", "DelFriendBtn", "AddTxt", "GetPointTxt", "DelTxt"})
        EXPECT_FALSE(m_driver.VisibleInTree(hidden)) << hidden;
    EXPECT_FALSE(view->badge()->IsVisible());
    EXPECT_TRUE(m_driver.VisibleInTree("totalNumTxt"));
    EXPECT_FALSE(stage::testing::ScreenDriver::VisibleInTree(RowButton(0, "visitButton")));
    EXPECT_EQ(RowText(0, "friendCaption"), "Write");

    // Back to 0 just before the tap, so that the 1 read afterwards is the work of the pick.
    Pool().setenterType(0);
    // Row 1 is Bob, because Ann is online and comes first. A pick is purely local and sends no
    // frame.
    EXPECT_TRUE(Tap(RowButton(1)).empty());
    EXPECT_EQ(m_pressed, (playertest::Ids{GAME_EVENT_GOODFRIEND_CLOSE, GAME_EVENT_MAIL_SHOW}));
    EXPECT_EQ(Pool().getReciveName(), "Bob");
    EXPECT_EQ(Pool().getenterType(), 1);
    EXPECT_EQ(Pool().getGoodFriendData()->getGuid(), X_GUID(0x102));
    // Running the events takes the screen out of reach of View, but write mode is reset when the
    // view itself is released. That happens in the Step below, so isWrite is checked after it.
    Run();
    EXPECT_EQ(View(), nullptr);
    m_driver.Step();  // the released view goes at the frame's end
    EXPECT_EQ(Pool().getisWrite(), 0) << "the picker's end ends write mode";
    MailView* mail = ViewOf<MailView, MailUI>();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->recipient()->Text(), "Bob");

    // The close button returns to the write-mail screen as well; without write mode to the main page.
    for (int writing : {1, 0}) {
        // Set anew in each pass, because the end of a picker puts it back to 0.
        Pool().setisWrite(writing);
        Open(GoodFriendsUIView::kListTab);
        // Both screens have a button for onButtonClose. The loop walks up from each button and
        // keeps the one that has the friends view as an ancestor; if there is none, Tap reports
        // the null.
        stage::MenuButton* close = nullptr;  // the friends screen's own, over the write-mail screen's
        for (stage::MenuButton* button : m_driver.ButtonsFor("onButtonClose"))
            for (const stage::Node* up = button; up; up = up->Parent())
                if (up == View()) close = button;
        EXPECT_TRUE(Tap(close).empty());
        EXPECT_EQ(m_pressed, (playertest::Ids{GAME_EVENT_GOODFRIEND_CLOSE,
                                              writing ? GAME_EVENT_MAIL_SHOW : GAME_EVENT_MAINPAGE_SHOW}))
            << writing;
        Run();
        m_driver.Step();
    }
}

TEST_F(FriendsScreenTest, StaminaIsSentAndTakenOnlyWhenItCanBe) {
    Friends({Friend(0x101, "Ann", 20, true), Friend(0x102, "Bob", 40, false, 5)});
    struct Case {
        const char* name;
        int tab;
        int points;
        const char* selector;  // empty: the first row's button
        std::string tip;       // empty: a request goes
        int kind;
    };
    // The limit is tested at 60 and just above it at 61, once for each button; ten points let both
    // requests through. The take tab lists Bob alone, so the first row is his.
    const Case cases[] = {
        {"take one, points full", GoodFriendsUIView::kTakeTab, kPointsMax, "", "Points full", 0},
        {"take all, points full", GoodFriendsUIView::kTakeTab, kPointsMax + 1, "onButtonGetAndSend", "Points full", 0},
        {"take one", GoodFriendsUIView::kTakeTab, 10, "", "", 4},
        {"take all", GoodFriendsUIView::kTakeTab, 10, "onButtonGetAndSend", "", 5},
    };
    for (const Case& c : cases) {
        Player().SetActionPoint(c.points);
        Open(c.tab);
        const Frames frames = *c.selector ? Press(c.selector) : Tap(RowButton(0));
        if (c.tip.empty()) {
            const auto sent = nettest::OnlyPacket<CGAskFriendInteractPacket>(frames);
            ASSERT_NE(sent, nullptr) << c.name;
            EXPECT_EQ(sent->m_kind, c.kind) << c.name;
            // Taking from everyone names no friend, so guid and value are both 0. Taking from one
            // carries Bob's guid and his position, 2.
            EXPECT_EQ(sent->m_friend, X_GUID(c.kind == 5 ? 0 : 0x102)) << c.name;
            EXPECT_EQ(sent->m_value, c.kind == 5 ? 0 : 2) << c.name;
            EndWaiting();
        } else {
            EXPECT_TRUE(frames.empty()) << c.name;
            EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.name;
        }
    }
    // Nobody to take from.
    Player().SetActionPoint(10);
    // Ann has sent nothing, so the take tab is empty. With points below the limit, the tip must
    // come from the empty list and not from a full bar.
    Friends({Friend(0x101, "Ann", 20, true)});
    Open(GoodFriendsUIView::kTakeTab);
    EXPECT_TRUE(Press("onButtonGetAndSend").empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Nobody sent"}));
}

TEST_F(FriendsScreenTest, SendingStaminaDisablesTheRowOnceTheServerSaysSo) {
    // Cid is offline and therefore lands in row 1, behind Ann.
    FriendLine sentBefore = Friend(0x103, "Cid", 10, false);
    sentBefore.sent = 1;
    Friends({Friend(0x101, "Ann", 20, true), sentBefore});
    Open(GoodFriendsUIView::kListTab);
    EXPECT_TRUE(RowButton(0)->IsEnabled());
    EXPECT_EQ(RowText(0, "friendCaption"), "Send");
    EXPECT_FALSE(RowButton(1)->IsEnabled());
    EXPECT_EQ(RowText(1, "friendCaption"), "Sent");

    const auto sent = nettest::OnlyPacket<CGAskFriendInteractPacket>(Tap(RowButton(0)));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_kind, 3);
    EXPECT_EQ(sent->m_value, 1);
    EXPECT_EQ(sent->m_friend, X_GUID(0x101));
    EndWaiting();
    // The row is fetched again after this packet, because the change redraws it and an earlier
    // button pointer may be stale.
    Answer(*socialkit::FriendChange(0x101, 1, 0, false));
    EXPECT_FALSE(RowButton(0)->IsEnabled()) << "136 redrew the row from the new entry";
    EXPECT_EQ(RowText(0, "friendCaption"), "Sent");
}

TEST_F(FriendsScreenTest, AVisitNeedsBothLevelsAndAsksForTheOwnFactoryFirst) {
    Friends({Friend(0x101, "Ann", kVisitLevel, true), Friend(0x102, "Bob", kVisitLevel - 1, true)});
    Open(GoodFriendsUIView::kListTab);
    EXPECT_TRUE(RowButton(0, "visitButton")->IsEnabled());
    EXPECT_FALSE(RowButton(1, "visitButton")->IsEnabled()) << "below the level of table 59";

    // One level short, the player still finds the button enabled; the refusal comes on the tap, as
    // a tip and without a request.
    Player().SetLevel(kFactoryLevel - 1);
    EXPECT_TRUE(Tap(RowButton(0, "visitButton")).empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"From level 22"}));

    Player().SetLevel(kFactoryLevel);
    // 0 means the player's own factory data has not come yet. The tap then asks for it with kind 0
    // and for the friend's with kind 1, in that order; with 1, the friend's request goes alone.
    for (int received : {0, 1}) {
        Player().getGoldFactoryData()->setisInit(received);
        Open(GoodFriendsUIView::kListTab);
        const Frames frames = Tap(RowButton(0, "visitButton"));
        ASSERT_EQ(frames.size(), received ? 1u : 2u) << received;
        CGAskPlantInfoPacket ask;
        if (!received) {
            ASSERT_TRUE(nettest::TestGameServer::Decode(frames[0], ask));
            EXPECT_EQ(ask.m_kind, 0);
        }
        ASSERT_TRUE(nettest::TestGameServer::Decode(frames.back(), ask));
        EXPECT_EQ(ask.m_kind, 1);
        EXPECT_EQ(ask.m_owner, X_GUID(0x101));
        EXPECT_EQ(m_pressed, (playertest::Ids{GAME_EVENT_GOLDFACTORY_SHOW}));
        const GoodFriendData& friends = *Pool().getGoodFriendData();
        EXPECT_EQ(friends.getGuid(), X_GUID(0x101));
        EXPECT_EQ(friends.getPos(), 1);
        ASSERT_NE(friends.getSelectInfo(), nullptr);
        // This compares addresses, not contents: the selection must point at entry 0 of the store.
        EXPECT_EQ(friends.getSelectInfo(), friends.getFriendInfo(0)) << "the store's entry, not the view's copy";
        EndWaiting();
        Run();
    }
}

TEST_F(FriendsScreenTest, TheAbsenceReadsInItsLargestWholeUnit) {
    struct Case {
        std::int64_t seconds;
        const char* shown;
    };
    // Smaller units are cut off, not rounded: 30 hours are one day and six hours and read "1
    // days", and 59 seconds read "0 minutes".
    const Case cases[] = {
        {30 * 3600, "1 days"},          {24 * 3600 + 600, "1 days"}, {5 * 3600, "5 hours"},
        {40 * 60, "40 minutes"},        {59, "0 minutes"},           {40LL * 24 * 3600, "40 days"},
    };
    // The product is computed in 64 bits; 40 days are 3456000000 ms, too many for an int.
    for (const Case& c : cases)
        EXPECT_EQ(GoodFriendsUIView::ConvertMillisecondToTimeeString(c.seconds * 1000, " days", " hours", " minutes"),
                  c.shown)
            << c.seconds;
}

TEST_F(FriendsScreenTest, TheDeleteDialogKeepsTheTappedFriendThroughANewList) {
    for (bool confirm : {true, false}) {
        Friends({Friend(0x101, "Ann", 20, true), Friend(0x102, "Bob", 40, false)});
        Open(GoodFriendsUIView::kDeleteTab);
        EXPECT_TRUE(Tap(RowButton(1)).empty());  // Bob: online friends come first
        ModalDialogView* dialog = DeleteDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->LocalZ(), 100);
        // A full list frees every entry the rows were made from; the screen is rebuilt under the dialog.
        Friends({Friend(0x103, "Cid", 20, true)});
        // Fetched again because the new list has rebuilt the screen.
        dialog = DeleteDialog();
        ASSERT_NE(dialog, nullptr);
        const Frames frames = FramesOf([&] {
            if (confirm) {
                dialog->comfireMenuItemCallback(nullptr);
            } else {
                dialog->cancelMenuItemCallback(nullptr);
            }
        });
        if (confirm) {
            const auto sent = nettest::OnlyPacket<CGAskDeleteFriendPacket>(frames);
            ASSERT_NE(sent, nullptr);
            // Bob is no longer in the list, yet the request still names him and his position 2.
            // The dialog must therefore keep its own values and not a pointer to a friend entry.
            EXPECT_EQ(sent->m_friend, X_GUID(0x102));
            EXPECT_EQ(sent->m_value, 2);
            EndWaiting();
        } else {
            EXPECT_TRUE(frames.empty());
        }
        // Both answers close the dialog at once, without another frame.
        EXPECT_EQ(DeleteDialog(), nullptr) << confirm;
    }
}

}  // namespace
