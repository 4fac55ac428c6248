// The tournament screen over the test game server: the countdown and its asks, the refresh by data
// type, the phase texts, the bracket, the bet, the head taps, the close chain, the lists with their
// replays and a replay through the battle and result screens back to the bracket.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Arena/CGArenaAskDetailPacket.h"
#include "AudioCalls.h"
#include "FightReturnKit.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "MagnificentMatchData.h"
#include "MainGame.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "SoundSystem.h"
#include "TournamentKit.h"
#include "Tournament/CGMagnificentMatchPacket.h"
#include "Tournament/GCMagnificentMatchPacket.h"
#include "arena/MagnificentMatchUIView.h"
#include "stage/Stage.h"
#include "system/Audio.h"

namespace {

using tourneykit::Area;

// Plays the server's side of the tournament and checks what the client shows and asks for. Bracket
// and the list builders write the raw bytes of an answer, Answer delivers them and lets the client
// settle, and the tests then read the store and the view. In the other direction AsksOf runs an
// action and decodes the requests it sent. A kind 1 answer builds a new view, so View() has to be
// fetched again after it, while the other kinds update the open one. The two photo ids match hero
// rows added by AddRows.
constexpr int kPhotoA = 70001, kPhotoB = 70002;

// One tournament request as the server read it.
struct Ask {
    // Types as the tests use them: 1 main data, 2 sign-up, 3 a group's list, 4 a replay, 5 a bet,
    // 6 own fights. Arguments that a type does not use are expected to be 0.
    int type, a, b, c;
    bool operator==(const Ask& o) const { return type == o.type && a == o.a && b == o.b && c == o.c; }
};
// Lets the test library print a failed comparison of requests as readable numbers.
std::ostream& operator<<(std::ostream& out, const Ask& ask) {
    return out << "(" << ask.type << ", " << ask.a << ", " << ask.b << ", " << ask.c << ")";
}

// The bracket as the server writes it: eight group records, winners and finalists by guid, the
// champion, the bet state. Group i has guid 100 + i and the number i unless `numbers` says otherwise.
struct Bracket {
    // Build writes this in milliseconds: 3600 goes out as 3600000.
    int timeSeconds = 3600;
    // Zero-based, so 2 is shown as "Mine 3"; -1 means that the player has no group.
    int myGroup = 2;
    int numbers[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    // An empty group keeps its guid, photo and number and loses only its name; the view has to
    // judge emptiness by the name.
    bool empty[8] = {};
    std::uint64_t rank4[4] = {};  // 0: not decided
    std::uint64_t rank2[2] = {};
    std::uint64_t champion = 0;
    // Both choices are zero-based while the view's item tags are not: bet 0 is the stake with tag
    // 9, and player 5 is the group with tag 6. Player -1 stands for no choice.
    int bet = 0, player = -1, canGuess = 1;

    Area Build() const {
        // The parts follow each other without gaps: 8 group records of 48 bytes end at 392, the
        // winners at 424, the finalists at 440 and the champion at 448. Then 12 fights of 80 bytes
        // end at 1408, 6 more at 1888 and 5 more at 2288, where the three bet values begin.
        // Changing one record size moves each offset after it.
        Area a(QualifierEnter::kAreaSize);
        a.Int(0, timeSeconds * 1000).Int(4, myGroup);
        for (int g = 0; g < 8; ++g)
            a.Entry(8 + g * 48, 100 + g, empty[g] ? "" : "p" + std::to_string(g), g % 2 ? kPhotoB : kPhotoA,
                    numbers[g]);
        for (int k = 0; k < 4; ++k) a.Int64(392 + k * 8, static_cast<std::int64_t>(rank4[k]));
        for (int k = 0; k < 2; ++k) a.Int64(424 + k * 8, static_cast<std::int64_t>(rank2[k]));
        a.Int64(440, static_cast<std::int64_t>(champion));
        // Fights of the first stage: challenger c<r> wins the even records.
        for (int r = 0; r < 12; ++r) a.Fight(448 + r * 80, r, 6, "c" + std::to_string(r), r % 2 == 0);
        // The fight indices start at 0, 20 and 40 for the three stages, so the index in a replay
        // request tells which block it came from.
        for (int r = 0; r < 6; ++r) a.Fight(1408 + r * 80, 20 + r, 7, "s" + std::to_string(r));
        for (int r = 0; r < 5; ++r) a.Fight(1888 + r * 80, 40 + r, 8, "f" + std::to_string(r));
        return a.Int(2288, bet).Int(2292, player).Int(2296, canGuess);
    }
};

class TournamentScreenTest : public itemtest::ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        // A fatal check in the base SetUp only leaves that function, so without this test the
        // setup would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(
            GAME_EVENT_TIP_UPDATA, &TournamentScreenTest::RecordTip, reinterpret_cast<std::uintptr_t>(this));
    }
    // The handler is a plain function, so the fixture travels as the integer registered in SetUp
    // and is cast back here. Only the first argument, the text, is kept, and a tip event without
    // arguments is ignored.
    static void RecordTip(const tGameEventData* event, std::uint64_t self) {
        if (event && !event->args.empty())
            reinterpret_cast<TournamentScreenTest*>(static_cast<std::uintptr_t>(self))->m_tips.push_back(event->args[0]);
    }
    // The tips shown since the last call.
    std::vector<std::string> TakeTips() {
        // Settling first delivers tips that are still queued; the exchange then empties the list,
        // so the next call sees only newer ones.
        Settle();
        return std::exchange(m_tips, {});
    }
    std::vector<std::string> m_tips;

    void AddRows() override {
        // Column 0 is the photo id, column 5 decides the frame and column 50 the portrait: a 4
        // leads to ZV_Public_HeroIcon_3.png, a 2 to ZV_Public_HeroIcon_1.png, and "ann" to
        // zhfx_ann.
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kPhotoA)}, {5, "4"}, {50, "ann"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kPhotoB)}, {5, "2"}, {50, "bob"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, "3"}, {5, "1"}, {50, "cat"}});  // group players' photo
        // Each id has a short text of its own, so a test can tell from the words on screen which
        // id the view chose. The placeholders must keep the number and type of the values that the
        // view fills in.
        const std::vector<std::pair<int, std::string>> texts = {
            {24016, "%d:%d:%d"},     {24004, "%dd %d:%d:%d"}, {24005, "sign up"},      {24006, "stage %d"},
            {24007, "ko9"},          {24008, "ko10"},         {24009, "ko11"},         {24010, "ko12"},
            {24017, "Group %d"},     {24011, "Mine %d"},      {24020, "empty list"},   {24023, "bet taken"},
            {24026, "empty group"},  {10002, "no gold"},      {24024, "no group"},     {24012, "Top %d to %d"},
            {24025, "Final %d to %d"}, {24013, "Won by %s"},  {24018, "Cup by %s"},    {24029, "nobody"},
            {24014, "Replay"},       {13510, "Power %lld"},   {13520, "Team"},         {24015, "no champion"},
            {24019, "My fights"},    {24003, "Tournament"},   {20021, "Rules"},        {25101, "a|b"},
        };
        for (const auto& [id, text] : texts) UiText(id, text);
        UiText(25102, std::string(3000, 'r'));  // longer than a rule text is read
    }

    MagnificentMatchData& Store() { return *Pool().getMagnificentMatchData(); }
    MagnificentMatchUIView* View() { return ViewOf<MagnificentMatchUIView, MagnificentMatchUI>(); }

    // The server writes one answer; the client reads and handles it and shows what it pushed.
    static std::unique_ptr<GCMagnificentMatchPacket> AnswerPacket(int kind, int state, const Area& area) {
        auto packet = std::make_unique<GCMagnificentMatchPacket>();
        packet->m_kind = kind;
        packet->m_state = state;
        packet->m_dataLength = area.Size();
        // The length comes from the area alone, so an area must not be larger than the packet's
        // data array.
        std::memcpy(packet->m_data, area.Data(), static_cast<size_t>(area.Size()));
        return packet;
    }
    // The order matters: the tick makes the client read and handle the frame, and settling then
    // shows what the handling pushed. A failed delivery ends only this helper, not the calling
    // test.
    void Answer(int kind, int state, const Area& area) {
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*AnswerPacket(kind, state, area))));
        Tick();
        Settle();
    }
    MagnificentMatchUIView* OpenBracket(const Bracket& b, int state = 5) {
        Answer(1, state, b.Build());
        // Can be null when the answer opened nothing, which is why callers check it before use.
        return View();
    }
    // The tournament requests that the call sent.
    std::vector<Ask> AsksOf(const std::function<void()>& call) {
        std::vector<Ask> asks;
        for (const nettest::ClientFrame& frame : FramesOf(call)) {
            CGMagnificentMatchPacket p;
            // Frames of other packets fail to decode and are skipped, so an empty result means no
            // tournament request, not that nothing was sent.
            if (nettest::TestGameServer::Decode(frame, p)) asks.push_back({p.m_type, p.m_arg1, p.m_arg2, p.m_arg3});
        }
        return asks;
    }
    // Takes hidden parents into account, unlike IsVisible on the node itself, and treats a null
    // node as not shown.
    static bool Shown(const stage::Node* node) { return node && stage::testing::ScreenDriver::VisibleInTree(node); }
    // Activates the button without a touch, so whatever lies in front of it plays no part. Tests
    // that care about touch routing use the driver's Tap instead.
    static void Press(stage::MenuButton* button) {
        ASSERT_NE(button, nullptr);
        button->Activate();
    }
    // In the bet menu tags 1 to 8 are the groups and tags from 9 on are the stakes.
    static stage::MenuButton* Item(const MagnificentMatchUIView& view, int tag) {
        return dynamic_cast<stage::MenuButton*>(view.m_guessMenu->ChildByTag(tag));
    }
    // A list answer: the group's fights (kind 3, group index below the state) or players.
    static Area GroupFights(int group, const std::vector<std::pair<int, int>>& fights) {  // (index, type)
        Area a(4 + 64 * 80);
        // All 64 records are first marked as unused and the given ones written over them; the
        // other order would wipe them. The size is 4 + 64 * 80 = 5124 bytes, so at most 64 fights
        // fit.
        a.Int(0, group).NoFights(4, 64);
        for (std::size_t i = 0; i < fights.size(); ++i)
            a.Fight(4 + static_cast<int>(i) * 80, fights[i].first, fights[i].second, "x" + std::to_string(i));
        return a;
    }
    static Area GroupPlayers(int group, int count) {
        Area a(8 + 64 * 64);
        a.Int(0, group);
        // A -1 at byte 44 marks a player record as unused. All 64 get it first, and the players
        // written below replace it in the first `count` records.
        for (int i = 0; i < 64; ++i) a.Int(8 + i * 64 + 44, -1);
        // Guid and power rise with i: player 19 is "m19" with guid 519 and power 1019, so the last
        // one written is the strongest.
        for (int i = 0; i < count; ++i) a.Player(8 + i * 64, 500 + i, "m" + std::to_string(i), group, 10 + i, 1000 + i);
        return a;
    }
    static Area OwnFights(const std::vector<std::pair<int, int>>& fights) {
        Area a(17 * 80);
        // Own fights carry no group index in front, so the records start at byte 0, and there are
        // 17 places.
        a.NoFights(0, 17);
        for (std::size_t i = 0; i < fights.size(); ++i)
            a.Fight(static_cast<int>(i) * 80, fights[i].first, fights[i].second, "o" + std::to_string(i));
        return a;
    }
    // Every label text of the shown rows.
    std::vector<std::string> RowTexts(const std::string& part) {
        // Only texts that contain `part` are returned, so " : " picks out the scores. Rows
        // scrolled out of sight do not count.
        return itemtest::ShownTextsUnder(View()->tableView(), part);
    }
    std::vector<stage::MenuButton*> RowButtons(const std::string& selector) {
        std::vector<stage::MenuButton*> found;
        // Row buttons are told apart by the name of the handler they are bound to, since a row can
        // hold other buttons too.
        for (stage::MenuButton* b : itemtest::NodesUnder<stage::MenuButton>(View()->tableView()))
            if (b->SelectorName() == selector) found.push_back(b);
        return found;
    }
};

TEST_F(TournamentScreenTest, CountdownTextsAndThePhaseLine) {
    // Exactly one day, 86400 s, still reads 24:0:0; one second more switches to the day format, 1d
    // 0:0:1. 90061 is 86400 + 3600 + 60 + 1 and so gives 1d 1:1:1. On the left, states 2 and 8
    // fill their own number into the stage text, 9 and 12 have fixed texts, and 13 shows nothing.
    const struct {
        int state, seconds;
        std::string left, right;
    } cases[] = {
        {1, 86400, "sign up", "24:0:0"}, {1, 86401, "sign up", "1d 0:0:1"}, {2, 59, "stage 2", "0:0:59"},
        {8, 3661, "stage 8", "1:1:1"},   {9, 0, "ko9", "0:0:0"},             {12, 90061, "ko12", "1d 1:1:1"},
        {13, 5, "", "0:0:5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        if (c.state == 1) {
            // The sign-up state has a layout of its own: the time at byte 0, the sign-up flag at 4
            // and the last champion's name at 12.
            Area enter(40);
            enter.Int(0, c.seconds * 1000).Name(12, "");
            Answer(1, 1, enter);
        } else {
            Bracket b;
            b.timeSeconds = c.seconds;
            OpenBracket(b, c.state);
        }
        MagnificentMatchUIView* view = View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_tipLeft->Text(), c.left);
        EXPECT_EQ(view->m_tipRight->Text(), c.right);
        EXPECT_EQ(Shown(view->m_reportNode.Get()), c.state == 1);
        EXPECT_EQ(Shown(view->m_matchNode.Get()), c.state != 1);
        EXPECT_EQ(Store().getDataType(), -1) << "the answer is handled once";
        if (c.state == 1) {
            EXPECT_EQ(view->m_nameLabel->Text(), "no champion") << "no last champion yet";
        }
    }
}

TEST_F(TournamentScreenTest, AtZeroTheMainDataIsAskedFourTimesThenNeverUntilARebuild) {
    Bracket b;
    b.timeSeconds = 2;
    ASSERT_NE(OpenBracket(b), nullptr);
    std::vector<int> askedAt;
    // A second is noted only if exactly one main data request went out in it. After the first at 3
    // they come 5 seconds apart, so a fifth would fall on 23; running to 26 shows that it never
    // comes.
    for (int second = 1; second <= 26; ++second)
        if (AsksOf([&] { m_driver.RunFor(1.0f); }) == std::vector<Ask>{{1, 0, 0, 0}}) askedAt.push_back(second);
    // 2 and 1 count down; zero is reached at the third second.
    EXPECT_EQ(askedAt, (std::vector<int>{3, 8, 13, 18}));
    EXPECT_EQ(View()->m_tipRight->Text(), "0:0:0");

    b.timeSeconds = 0;
    OpenBracket(b);
    EXPECT_EQ(View()->askCount(), 0);
    EXPECT_EQ(AsksOf([&] { m_driver.RunFor(1.0f); }), (std::vector<Ask>{{1, 0, 0, 0}})) << "a new view counts anew";
}

TEST_F(TournamentScreenTest, EmptyListsTipAndKeepTheBracket) {
    // The last case does hold three players, but index 8 lies past the groups 0 to 7, so its list
    // counts as empty.
    const struct {
        const char* name;
        int kind;
        Area area;
    } cases[] = {
        {"own fights", 6, OwnFights({})},
        {"group fights", 3, GroupFights(1, {})},
        {"group players", 3, GroupPlayers(6, 0)},
        {"players of group 8", 3, GroupPlayers(8, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MagnificentMatchUIView* view = OpenBracket(Bracket{});
        ASSERT_NE(view, nullptr);
        // Drops tips from opening the bracket, so that the comparison below sees only the list's
        // own.
        TakeTips();
        Answer(c.kind, 5, c.area);
        EXPECT_EQ(TakeTips(), std::vector<std::string>{"empty list"});
        EXPECT_TRUE(Shown(view->m_matchNode.Get()));
        EXPECT_FALSE(Shown(view->m_tableNode.Get()));
        // Both types must return to -1; otherwise the store would still name a list that is not on
        // screen.
        EXPECT_EQ(Store().getTableViewDataType(), -1);
        EXPECT_EQ(Store().getDataType(), -1);
    }
}

TEST_F(TournamentScreenTest, TheBracketFollowsTheQualifierAnswer) {
    Bracket b;
    b.numbers[1] = 9;  // a group number outside the bracket
    b.empty[5] = true;
    b.rank4[0] = 102;  // number 2
    b.rank4[1] = 101;  // number 9
    b.rank4[2] = 105;  // number 5 (its name is empty)
    b.rank4[3] = 999;  // no group has it
    b.rank2[0] = 105;  // the right half, entry 0
    const struct {
        const char* name;
        int state;
        std::uint64_t champion;
        bool guessButton, finalButton;
    } cases[] = {
        {"no champion yet", 9, 0, true, false},
        {"a champion of the right half", 8, 104, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b.champion = c.champion;
        MagnificentMatchUIView* view = OpenBracket(b, c.state);
        ASSERT_NE(view, nullptr);
        std::vector<std::string> lines;
        for (const auto& line : view->m_level) lines.push_back(line->FrameName());
        EXPECT_EQ(lines, (std::vector<std::string>{"ZV_line_i.png", "ZV_line_i.png", "ZV_line_i_blue.png",
                                                   "ZV_line_i.png", "ZV_line_i.png", "ZV_line_i_blue.png",
                                                   "ZV_line_i.png", "ZV_line_i.png"}));
        lines.clear();
        // A finalist lights the line of its pairing, its number halved without remainder: 5 / 2 =
        // 2. Winners that did not reach the final, such as 102, light nothing here.
        for (const auto& line : view->m_level4) lines.push_back(line->FrameName());
        EXPECT_EQ(lines, (std::vector<std::string>{"ZV_line_v.png", "ZV_line_v.png", "ZV_line_v_blue.png",
                                                   "ZV_line_v.png"}));
        // Entries 0 to 3 are the pairings, 4 and 5 the halves and 6 the final.
        std::vector<bool> records;
        for (const auto& record : view->m_record) records.push_back(record->IsVisible());
        // Pairing 2 holds the empty group 5, pairing 3 has no winner, the second half no finalist.
        EXPECT_EQ(records, (std::vector<bool>{true, true, false, false, true, false, c.finalButton}));
        // Champion 104 has the number 4, and 4 / 4 = 1 selects the right half's line.
        EXPECT_EQ(view->m_level2[1]->FrameName(), c.champion ? "ZV_line_h_blue.png" : "ZV_line_h.png");
        EXPECT_EQ(view->m_level2[0]->FrameName(), "ZV_line_h.png");
        EXPECT_EQ(Shown(view->m_nameBg.Get()), c.champion != 0);
        EXPECT_EQ(view->championNameLabel()->Text(), c.champion ? "p4" : "");
        EXPECT_EQ(view->m_championCompose->IsVisible(), c.champion == 0);
        EXPECT_EQ(view->m_guessBtn->IsVisible(), c.guessButton);

        // Heads: a filled group gets its quality frame and one portrait; an empty one stays empty.
        EXPECT_EQ(view->m_frame[0]->FrameName(), "ZV_Public_HeroIcon_3.png");
        EXPECT_EQ(view->m_frame[1]->FrameName(), "ZV_Public_HeroIcon_1.png");
        auto* portrait = dynamic_cast<stage::Sprite*>(view->m_group[0]->ChildByTag(MagnificentMatchUIView::kPortraitTag));
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->FrameName(), "zhfx_ann");
        EXPECT_FALSE(view->m_compose[0]->IsVisible());
        EXPECT_EQ(view->m_name[0]->Text(), "p0");
        EXPECT_EQ(view->m_group[5]->ChildByTag(MagnificentMatchUIView::kPortraitTag), nullptr);
        EXPECT_TRUE(view->m_compose[5]->IsVisible());
        EXPECT_EQ(view->m_name[5]->Text(), "");
        EXPECT_EQ(view->m_text[7]->Text(), "Group 8");
        EXPECT_TRUE(view->m_selfGroup->IsVisible());
        EXPECT_EQ(view->selfGroupLabel()->Text(), "Mine 3");
    }
    // A refresh of the same view keeps one portrait per head.
    Store().setDataType(MagnificentMatchData::DATA_QUALIFIER);
    // The answer left the data type at -1, so it has to be set again by hand for this update to
    // count as a qualifier refresh.
    View()->onDataUpdate(true);
    // Counting by tag is needed because a lookup by tag returns a single child and would hide a
    // duplicate.
    int portraits = 0;
    for (const auto& child : View()->m_group[0]->Children())
        portraits += child->Tag() == MagnificentMatchUIView::kPortraitTag;
    EXPECT_EQ(portraits, 1);
}

TEST_F(TournamentScreenTest, TheBetPanel) {
    Bracket b;
    b.empty[3] = true;
    b.player = 12;  // outside the bracket
    MagnificentMatchUIView* view = OpenBracket(b, 9);
    ASSERT_NE(view, nullptr);
    Press(view->m_guessBtn.Get());
    ASSERT_TRUE(Shown(view->m_guessNode.Get()));
    EXPECT_EQ(view->guessPlayer(), 1) << "a stored choice outside the bracket counts as none";
    // Bet 0 is the first stake, which has tag 9.
    EXPECT_EQ(view->guessStake(), 9);
    EXPECT_TRUE(Item(*view, 1)->IsSelected());
    EXPECT_TRUE(Item(*view, 9)->IsSelected());
    EXPECT_EQ(view->m_guessLabel[7]->Text(), "p7");
    EXPECT_TRUE(view->m_guessMoneyBtn->IsEnabled());

    // Picks: an empty group is refused; a filled one and a stake are taken.
    Press(Item(*view, 4));
    // Tag 4 is group index 3, the one left without a name above.
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"empty group"});
    EXPECT_EQ(view->guessPlayer(), 1);
    Press(Item(*view, 6));
    Press(Item(*view, 10));
    EXPECT_EQ(view->guessPlayer(), 6);
    EXPECT_EQ(view->guessStake(), 10);
    EXPECT_FALSE(Item(*view, 1)->IsSelected());
    EXPECT_TRUE(Item(*view, 6)->IsSelected());
    EXPECT_FALSE(Item(*view, 9)->IsSelected());

    PlayerData& player = *Self().GetPlayerData();
    // The stake with tag 10 costs 1000000. One coin less brings the tip and no request; the exact
    // amount is enough.
    player.SetGold(999999);
    EXPECT_TRUE(AsksOf([&] { Press(view->m_guessMoneyBtn.Get()); }).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"no gold"});
    player.SetGold(1000000);
    // The request carries the group's zero-based index, 6 - 1 = 5, and the gold amount rather than
    // the stake's tag. The store keeps both as indices, so tag 10 becomes 10 - 9 = 1.
    EXPECT_EQ(AsksOf([&] { Press(view->m_guessMoneyBtn.Get()); }), (std::vector<Ask>{{5, 5, 1000000, 0}}));
    EXPECT_EQ(Store().getSelectPlayerIndex(), 5);
    EXPECT_EQ(Store().getSelectGoldIndex(), 1);
    // A second press must not place the bet twice while the first is still unanswered; the answer
    // further down releases the gate.
    EXPECT_TRUE(AsksOf([&] { Press(view->m_guessMoneyBtn.Get()); }).empty()) << "held until the answer";

    TakeTips();
    Answer(5, 9, Area(4));
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"bet taken"});
    EXPECT_FALSE(Shown(view->m_guessNode.Get()));
    // Closing clears the marks on the items but not the stored choice, which the reopened panel
    // reads back as 6 and 10.
    EXPECT_FALSE(Item(*view, 6)->IsSelected());
    EXPECT_FALSE(Item(*view, 10)->IsSelected());
    EXPECT_FALSE(view->betGate().IsHeld());

    // Reopened with betting closed: the stored choices show, picks change nothing, no bet.
    Press(view->m_guessBtn.Get());
    EXPECT_EQ(view->guessPlayer(), 6);
    EXPECT_EQ(view->guessStake(), 10);
    EXPECT_FALSE(view->m_guessMoneyBtn->IsEnabled());
    // Taken before the two picks, so the later comparison covers just those.
    const int clicks = testenv::ButtonClicks();
    Press(Item(*view, 2));
    Press(Item(*view, 11));
    EXPECT_EQ(view->guessPlayer(), 6);
    EXPECT_EQ(view->guessStake(), 10);
    EXPECT_TRUE(Item(*view, 6)->IsSelected());
    EXPECT_EQ(testenv::ButtonClicks(), clicks) << "a refused pick plays no sound";
}

TEST_F(TournamentScreenTest, HeadTapsAndTheCloseChain) {
    MagnificentMatchUIView* view = OpenBracket(Bracket{}, 9);
    ASSERT_NE(view, nullptr);
    // The point is kept so that the same spot can be tapped again when the guess panel or the
    // rules are open and no request may follow.
    const stage::Point head = stage::testing::ScreenDriver::CentreOf(*view->m_frame[3]);
    EXPECT_EQ(AsksOf([&] { m_driver.Tap(head); }), (std::vector<Ask>{{3, 3, 0, 0}}));
    Press(view->m_guessBtn.Get());
    EXPECT_TRUE(AsksOf([&] { m_driver.Tap(head); }).empty()) << "the guess panel is open";
    view->onGuessClose(nullptr);

    // The rules play no sound and remember the bracket.
    const int clicks = testenv::ButtonClicks();
    Press(itemtest::ButtonUnder(view->m_matchNode.Get(), "onRulePressed"));
    EXPECT_EQ(testenv::ButtonClicks(), clicks);
    EXPECT_TRUE(Shown(view->m_ruleNode.Get()));
    EXPECT_FALSE(Shown(view->m_matchNode.Get()));
    EXPECT_FALSE(Shown(view->m_tipNode.Get()));
    EXPECT_EQ(view->m_titleLabel->Text(), "Rules");
    // The stored text is "a|b": the bar becomes a line break in the label.
    EXPECT_EQ(view->mDescLB[0]->Text(), "a\nb");
    // Of the 3000 characters only 2047 reach the label.
    EXPECT_EQ(view->mDescLB[1]->Text().size(), 2047u);
    EXPECT_TRUE(AsksOf([&] { m_driver.Tap(head); }).empty()) << "no bracket, no head taps";

    // One button serves the whole chain, and what it does depends on the open panel: rules and
    // lists go back to the panel behind them, and only the bracket closes the screen.
    stage::MenuButton* close = itemtest::ButtonUnder(View(), "onButtonClose");
    testenv::PushedEvents pushed;
    Press(close);
    EXPECT_TRUE(Shown(view->m_matchNode.Get()));
    EXPECT_TRUE(Shown(view->m_tipNode.Get()));
    EXPECT_EQ(view->m_titleLabel->Text(), "Tournament");

    Answer(3, 9, GroupFights(2, {{7, 2}}));
    ASSERT_TRUE(Shown(view->m_tableNode.Get()));
    EXPECT_FALSE(Shown(view->m_matchNode.Get()));
    EXPECT_FALSE(view->m_tipRight->IsVisible()) << "one-line tip bar over a list";
    EXPECT_EQ(view->m_tipLeft->Text(), "Group 3");
    const float listTipY = view->m_tipNode->Position().y;
    Press(close);
    EXPECT_TRUE(pushed.Ids().empty()) << "a list closes back to the bracket";
    EXPECT_TRUE(Shown(view->m_matchNode.Get()));
    EXPECT_FALSE(Shown(view->m_tableNode.Get()));
    EXPECT_TRUE(view->m_tipRight->IsVisible());
    // The tip bar lies 20 lower over a list, where it shows one line, and has to move back up for
    // the bracket's two.
    EXPECT_FLOAT_EQ(view->m_tipNode->Position().y, listTipY + 20);

    Press(close);
    // The tournament has to close before the activity screen is shown. The ids are read before
    // settling delivers them.
    EXPECT_EQ(pushed.Ids(), (std::vector<int>{GAME_EVENT_TOURNAMENT_CLOSE, GAME_EVENT_ACTIVITY_QIYU_SHOW}));
    Settle();
    EXPECT_EQ(Controller<MagnificentMatchUI>()->isShow(), 0);

    // From the sign-up panel the rules return there.
    Area enter(40);
    // 60000 ms is one minute, and the 1 at byte 4 means that the player has not signed up yet.
    enter.Int(0, 60000).Int(4, 1).Name(12, "old champ");
    Answer(1, 1, enter);
    view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_nameLabel->Text(), "old champ");
    EXPECT_TRUE(view->m_reportBtn->IsVisible()) << "not signed up";
    EXPECT_EQ(AsksOf([&] { Press(view->m_reportBtn.Get()); }), (std::vector<Ask>{{2, 0, 0, 0}}));
    Press(itemtest::ButtonUnder(view->m_reportNode.Get(), "onRulePressed"));
    // Panel 1 is the sign-up panel. The rules remember where they were opened from, so closing
    // them does not always lead to the bracket.
    EXPECT_EQ(view->panelBeforeRule(), 1);
    Press(itemtest::ButtonUnder(View(), "onButtonClose"));
    EXPECT_TRUE(Shown(view->m_reportNode.Get()));
    EXPECT_FALSE(Shown(view->m_matchNode.Get()));
    Area signedUp(4);
    signedUp.Int(0, 1);
    // The answer changes the open view in place, so the pointer fetched before is still the right
    // one.
    Answer(2, 1, signedUp);
    EXPECT_FALSE(view->m_reportBtn->IsVisible());
    EXPECT_TRUE(view->m_reportLabel->IsVisible());
}

TEST_F(TournamentScreenTest, KnockOutListsScoreAndReplayByStage) {
    Bracket b;
    // The winners are groups 0, 2, 4 and 6, one for each pairing. With both finalists and a
    // champion set as well, all seven record buttons have fights behind them.
    for (int k = 0; k < 4; ++k) b.rank4[k] = 100 + 2 * k;
    b.rank2[0] = 100;
    b.rank2[1] = 104;
    b.champion = 104;
    // Pairings and halves take three fights each: record 4 starts at 3 * 3 = 9 and record 6 at 20
    // + 3 = 23, while the final starts at 40.
    const struct {
        int record, stageCode, firstIndex;
        std::string title;
    } cases[] = {{1, 84, 0, "c0"}, {4, 84, 9, "c9"}, {5, 42, 20, "s0"}, {6, 42, 23, "s3"}, {7, 21, 40, "f0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        MagnificentMatchUIView* view = OpenBracket(b);
        ASSERT_NE(view, nullptr);
        Press(view->m_record[c.record - 1].Get());
        // The cup index counts from 1, the record buttons from 0.
        EXPECT_EQ(view->cupIndex(), c.record);
        EXPECT_EQ(Store().getTableViewDataType(), 6);
        EXPECT_TRUE(Shown(view->m_tableNode.Get()));
        EXPECT_TRUE(Shown(view->cupTitleNode()));
        EXPECT_FALSE(Shown(view->m_tipNode.Get()));
        EXPECT_EQ(dynamic_cast<stage::TextLabel*>(view->cupTitleNode()->ChildByTag(1))->Text(), c.title);
        // Reset in each round, so that the 14 below comes from this press and not from the one
        // before.
        Pool().battleSource = 0;
        std::vector<stage::MenuButton*> replays = RowButtons("onCupFightRecordPressed");
        ASSERT_FALSE(replays.empty());
        // The request names the fight by the index from its record, not by its row: the first row
        // of record 4 asks for 9.
        EXPECT_EQ(AsksOf([&] { Press(replays.front()); }), (std::vector<Ask>{{4, c.stageCode, c.firstIndex, 0}}));
        EXPECT_EQ(Pool().battleSource, 14);
        EXPECT_FALSE(SoundSystem::GetSingleton()->getEnterMusic());
        Press(itemtest::ButtonUnder(View(), "onButtonClose"));
        EXPECT_TRUE(Shown(view->m_matchNode.Get()));
        EXPECT_FALSE(Shown(view->cupTitleNode()));
    }

    // The first pairing's fights: the challenger wins the first and the third.
    MagnificentMatchUIView* view = OpenBracket(b);
    Press(view->m_record[0].Get());
    EXPECT_EQ(view->numberOfCellsInTableView(view->tableView()), 3u);
    // Each row shows the score after its fight: win, loss, win gives 1 : 0, 1 : 1 and 2 : 1. The
    // title repeats the last one.
    EXPECT_EQ(RowTexts(" : "), (std::vector<std::string>{"1 : 0", "1 : 1", "2 : 1"}));
    EXPECT_EQ(dynamic_cast<stage::TextLabel*>(view->cupTitleNode()->ChildByTag(2))->Text(), "2 : 1");
    // The second fight went against the challenger, so its row names the opponent "b" instead of
    // c1.
    EXPECT_EQ(RowTexts("Cup by"), (std::vector<std::string>{"Cup by c0", "Cup by b", "Cup by c2"}));
}

TEST_F(TournamentScreenTest, OwnAndGroupFightListsReplayTheirStage) {
    MagnificentMatchUIView* view = OpenBracket(Bracket{}, 9);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(AsksOf([&] { Press(itemtest::ButtonUnder(view->m_matchNode.Get(), "onMyMatchPressed")); }),
              (std::vector<Ask>{{6, 0, 0, 0}}));
    Answer(6, 9, OwnFights({{3, 6}, {4, 7}, {5, 8}, {6, 2}}));
    ASSERT_TRUE(Shown(view->m_tableNode.Get()));
    EXPECT_EQ(view->m_tipLeft->Text(), "My fights");
    // Newest stage first, each under its header.
    EXPECT_EQ(view->numberOfCellsInTableView(view->tableView()), 8u);
    // The group stage's header is the fourth and also contains " to ", but its row lies below the
    // shown ones.
    EXPECT_EQ(RowTexts(" to "), (std::vector<std::string>{"Final 2 to 1", "Final 4 to 2", "Final 8 to 4"}));
    // Four stages with one fight each give four headers and four fights, so the fights sit on the
    // odd rows. The order is the reverse of the stages: the fight of type 8 with index 5 is on row
    // 1.
    const struct {
        int row, stageCode, index;
    } own[] = {{1, 21, 5}, {3, 42, 4}, {5, 84, 3}, {7, 2, 6}};
    for (const auto& c : own) {
        SCOPED_TRACE(c.row);
        // The row as the table builds it, also below the shown rows.
        stage::Ptr<stage::Node> row(view->getFightNode(c.row));
        stage::MenuButton* replay = itemtest::ButtonUnder(row.Get(), "onFightRecordPressed");
        ASSERT_NE(replay, nullptr);
        // The tag is the row number, which leads the handler from the button to its fight.
        EXPECT_EQ(replay->Tag(), c.row);
        EXPECT_EQ(AsksOf([&] { Press(replay); }), (std::vector<Ask>{{4, c.stageCode, c.index, 0}}));
    }
    Press(itemtest::ButtonUnder(View(), "onButtonClose"));

    // A group's fights replay with the group's index; a fight without a record has no button; an
    // empty loser's name shows the placeholder text.
    Area fights = GroupFights(4, {{-1, 2}, {7, 2}});
    // Byte 36 of a fight record holds the name. 4 + 80 skips the group index and the first record,
    // so this blanks the second fight's name.
    fights.Name(4 + 80 + 36, std::string(32, '\0'));
    Answer(3, 9, fights);
    // Both fights belong to one stage, so there is one header and two fight rows. The fight with
    // index -1 keeps its row and lacks only the button.
    ASSERT_EQ(view->numberOfCellsInTableView(view->tableView()), 3u);
    EXPECT_EQ(RowTexts("Top"), std::vector<std::string>{"Top 16 to 8"});
    EXPECT_EQ(RowTexts("nobody").size(), 1u);
    const std::vector<stage::MenuButton*> replays = RowButtons("onFightRecordPressed");
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_EQ(replays[0]->Tag(), 2);
    // The first argument is the group index 4 from the answer, not the fight type 2.
    EXPECT_EQ(AsksOf([&] { Press(replays[0]); }), (std::vector<Ask>{{4, 4, 7, 0}}));
}

TEST_F(TournamentScreenTest, GroupPlayersAndOwnFightsWithoutAGroup) {
    Bracket b;
    b.myGroup = -1;
    MagnificentMatchUIView* view = OpenBracket(b, 5);
    ASSERT_NE(view, nullptr);
    TakeTips();
    // Without a group the press must stop at the tip and send nothing.
    EXPECT_TRUE(AsksOf([&] { Press(itemtest::ButtonUnder(view->m_matchNode.Get(), "onMyMatchPressed")); }).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"no group"});

    Answer(3, 5, GroupPlayers(4, 20));
    ASSERT_TRUE(Shown(view->m_tableNode.Get()));
    EXPECT_TRUE(Shown(view->m_groupTip.Get()));
    EXPECT_EQ(view->m_tipLeft->Text(), "Group 5");
    // The 44 unused records of the answer add no rows.
    EXPECT_EQ(view->numberOfCellsInTableView(view->tableView()), 20u);
    // Matches m1 as well as m10 to m19, so the first hit shows the order: m19 with power 1019 is
    // at the top.
    const std::vector<std::string> names = RowTexts("m1");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "m19") << "strongest first";
    EXPECT_EQ(RowTexts("Power").front(), "Power 1019");
    const std::vector<stage::MenuButton*> buttons = RowButtons("onPlayerPressed");
    ASSERT_FALSE(buttons.empty());
    Pool().compareFrom = 0;
    const auto frames = FramesOf([&] { Press(buttons.front()); });
    auto asked = nettest::OnlyPacket<CGArenaAskDetailPacket>(frames);
    ASSERT_NE(asked, nullptr);
    // The first row belongs to player 19, hence 500 + 19.
    EXPECT_EQ(asked->m_guid, X_GUID(519));
    EXPECT_EQ(asked->m_value, 0);
    EXPECT_EQ(asked->m_infoType, 3);
    EXPECT_EQ(Pool().compareFrom, 3);

    // A list opened again starts at its first row, wherever the last one was scrolled to.
    view->tableView()->SetOffset({0, 0});
    // Makes sure that the scroll really left the first row; otherwise the check after reopening
    // would pass without proving anything.
    ASSERT_NE(view->tableView()->LiveIndices().front(), 0u);
    Press(itemtest::ButtonUnder(View(), "onButtonClose"));
    Answer(3, 5, GroupPlayers(4, 20));
    EXPECT_EQ(view->tableView()->LiveIndices().front(), 0u);
}

class TournamentReplayTest : public TournamentScreenTest {
protected:
    void AddRows() override {
        // The override replaces the base version, so the base rows have to be added by this call;
        // the heads and texts depend on them.
        TournamentScreenTest::AddRows();
        fightreturn::AddSmallWinRows(m_tables);
    }
};

TEST_F(TournamentReplayTest, AReplayPlaysThroughTheBattleAndReopensTheBracket) {
    Bracket b;
    for (int k = 0; k < 4; ++k) b.rank4[k] = 100 + 2 * k;
    MagnificentMatchUIView* view = OpenBracket(b);
    ASSERT_NE(view, nullptr);
    // Has to come before the replay is pressed, since the battle screen follows from that press.
    fightreturn::PrepareBattleArt();
    std::vector<Ask> asked;
    // From here the server answers by itself: a replay request gets the small battle's record and
    // a main data request gets the bracket. The handler holds `asked` and `b` by reference, so
    // both must live as long as requests are served.
    Server().OnRequest(CGMagnificentMatchPacket::kPacketID,
                       [&](const nettest::ClientFrame& frame, nettest::TestGameServer& server) {
                           CGMagnificentMatchPacket p;
                           if (!nettest::TestGameServer::Decode(frame, p)) return;
                           asked.push_back({p.m_type, p.m_arg1, p.m_arg2, p.m_arg3});
                           if (p.m_type == 4) server.Send(*fightreturn::SmallWinRecord());
                           if (p.m_type == 1) server.Send(*AnswerPacket(1, 5, b.Build()));
                       });
    Press(view->m_record[0].Get());
    const std::vector<stage::MenuButton*> replays = RowButtons("onCupFightRecordPressed");
    ASSERT_FALSE(replays.empty());
    Press(replays.front());
    bool battled = false;
    // One frame of the whole system: the client advances 16 ms, then the server reads and answers.
    // The battle state passes again, so it is latched once seen.
    auto clientFrame = [&] {
        Tick(16);
        Server().Pump();
        battled |= MainGame::GetSingleton()->GetGameMainProState() == 5;
    };
    ASSERT_TRUE(fightreturn::PlayOutAndConfirm(m_driver, clientFrame));
    EXPECT_TRUE(battled) << "the replay ran as a battle";
    // Waits for both the view and the main state, as the answer that opens the view arrives some
    // frames later. The limit of 200 frames turns a missing answer into a failed check instead of
    // an endless loop.
    for (int i = 0; i < 200 && !(View() && MainGame::GetSingleton()->GetGameMainProState() == 4); ++i) {
        clientFrame();
        m_driver.Step();
    }
    // Exactly two requests: the first pairing's first fight, then the main data on return. More
    // would mean that the screen asked twice.
    EXPECT_EQ(asked, (std::vector<Ask>{{4, 84, 0, 0}, {1, 0, 0, 0}}));
    ASSERT_NE(View(), nullptr) << "the main data's answer reopened the tournament";
    EXPECT_TRUE(Shown(View()->m_matchNode.Get()));
}

}  // namespace
