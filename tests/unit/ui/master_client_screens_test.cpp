// The championship screens over the test game server: the rules page, names with their server, the
// sign-up checks and sync, the hand-over between sign-up and main by stage, the bracket by stage,
// the fight list and group member list, the bet held until its answer, the knock-out match rows and
// a replay through the battle and result screens back to the championship.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AudioCalls.h"
#include "FightReturnKit.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "MainGame.h"
#include "Master/CGActivityDesirePacket.h"
#include "Master/MCMasterTestPacket.h"
#include "MasterClientData.h"
#include "ModalDialogView.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "VIPData.h"
#include "arena/MasterClientFinalUIView.h"
#include "arena/MasterClientGroupUIView.h"
#include "arena/MasterClientGuessUIView.h"
#include "arena/MasterClientListUIView.h"
#include "arena/MasterClientMainUIView.h"
#include "arena/MasterClientRuleUIView.h"
#include "arena/MasterClientShared.h"
#include "arena/MasterClientSignUIView.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"

namespace {

// Keys of the two hero rows that AddRows writes. Tests that need a hero without a row use other
// numbers, such as 12345 or 999.
constexpr int kHeroA = 70001, kHeroB = 70002;
constexpr int kRuleTable = 77, kDesireTable = 76;

// A player of server `server`.
constexpr std::uint64_t PlayerGuid(int server, std::uint64_t n) {
    // The server number takes the top 16 bits and the player number the lower 48, so n must stay
    // below 2^48. The cast comes first because an int cannot be shifted by 48. PlayerGuid(7, 5) is
    // (7 << 48) | 5, which the screens show as server 7.
    return static_cast<std::uint64_t>(server) << 48 | n;
}

// One championship request as the server read it.
struct Ask {
    // The kind tells the requests apart. In the expectations below 0 signs up, 1 asks for the
    // global info, 2 for a group's fights, 3 for the player's own fights, 4 for a replay, 5 places
    // a bet, 7 syncs, 8 asks for a line-up and 9 for a group's members.
    int kind, group, battle;
    std::uint64_t player;
    int bet;
    // All five fields take part, so a request that carries a stray value in a field its kind does
    // not need also fails the comparison.
    bool operator==(const Ask& o) const {
        return kind == o.kind && group == o.group && battle == o.battle && player == o.player && bet == o.bet;
    }
};
// Lets gtest print a request in a failure message. It has to stay in the namespace of Ask, where
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Ask& a) {
    return out << "(" << a.kind << ", " << a.group << ", " << a.battle << ", " << a.player << ", " << a.bet << ")";
}
// A request with nothing but its kind. The player field is X_GUID::kNone and not 0, because that
// is the value such a request decodes to.
Ask Only(int kind) { return {kind, 0, 0, X_GUID::kNone, 0}; }

// A knock-out match: players of server 1 (0: empty side), their heroes, the fights' winners.
void SetMatch(DesireFinal& m, std::uint64_t a, std::uint64_t b, int winner, std::vector<int> fightWinners = {}) {
    m.m_player1 = a ? X_GUID(a) : X_GUID();
    m.m_player2 = b ? X_GUID(b) : X_GUID();
    // The name is built from the low 16 bits of the guid: PlayerGuid(3, 8) on side B becomes "B8",
    // and the screen adds the server itself. An empty side still gets a name, "A0" or "B0", so a
    // test can't rely on the name to see that a side is empty.
    m.m_name1.Set(("A" + std::to_string(a & 0xFFFF)).c_str());
    m.m_name2.Set(("B" + std::to_string(b & 0xFFFF)).c_str());
    m.m_match = kHeroA;   // hero of A
    m.m_value1 = kHeroB;  // hero of B
    // A value of 1 means side A won. The tests use both 0 and 2 for a win of side B. The same
    // holds for the winners of the single fights.
    m.m_value3 = winner;
    m.m_value2 = static_cast<int>(fightWinners.size());
    // The count above is the full list size, while this loop stores at most kRounds entries.
    // Record ids start at 900, so the second fight of a match is record 901, the number a replay
    // request for it carries.
    for (std::size_t i = 0; i < fightWinners.size() && i < DesireFinal::kRounds; ++i) {
        m.m_roundValue1[i] = 900 + static_cast<int>(i);  // record id
        m.m_roundValue2[i] = fightWinners[i];
    }
}

// The global info as the server writes it.
struct Season {
    // By default the season is in stage 3, where the bracket opens, with an unsigned player and an
    // hour left. The countdown is in seconds: 3661 reads 1:1:0 after one second.
    int stage = 3, isSigned = 0, signCount = 0, myGroup = 0, left = 3600;
    ActivityGlogalState state;
    Season() {
        // The name "1" stands for a season without a champion: the sign-up page then shows its "No
        // champion" text even when the guid is valid.
        state.m_name1.Set("1");
        // Fills the eight groups with winners w1 to w8 of server 2, whose player numbers run from
        // 100 to 107. Heroes alternate, so odd group numbers get kHeroA and even ones kHeroB.
        for (int g = 0; g < 8; ++g) {
            GlobalDesireGroup& group = state.m_groups[g];
            group.m_group = g + 1;
            group.m_player = X_GUID(PlayerGuid(2, 100 + g));
            group.m_name.Set(("w" + std::to_string(g + 1)).c_str());
            group.m_value = g % 2 ? kHeroB : kHeroA;
        }
    }
    // Builds either the answer to a global info request or, with another sub code, a stage push
    // with the same body. Only the global info carries a result code; other sub codes leave it at
    // 0.
    std::unique_ptr<MCMasterTestPacket> Packet(int sub = MCMasterTestPacket::kSubGlobalInfo) const {
        auto p = std::make_unique<MCMasterTestPacket>();
        p->m_subCode = sub;
        p->m_result = sub == MCMasterTestPacket::kSubGlobalInfo ? MCMasterTestPacket::kResultGlobalInfo : 0;
        p->m_value1 = isSigned, p->m_value2 = signCount, p->m_value3 = myGroup, p->m_value4 = left;
        p->m_globalState = state;
        // The stage is written after the state is copied. In the other order the copy would
        // overwrite it with the value held in the state member.
        p->m_globalState.m_state1 = stage;
        return p;
    }
};

// Makes one fight of a list. The names come from the record id, so record 21 is a21 against b21.
// The slot is the group number up to 8, while the tests use slots from 9 on for the knock-out. The
// winner is 1 for side a and 0 for side b.
MasterDesireBaseBattle Battle(int record, int slot, int stageSize, std::uint64_t a, std::uint64_t b, int winner = 1) {
    MasterDesireBaseBattle f;
    f.m_battle = record, f.m_value1 = slot, f.m_value2 = stageSize, f.m_value3 = winner;
    f.m_player1 = a ? X_GUID(a) : X_GUID();
    f.m_player2 = b ? X_GUID(b) : X_GUID();
    f.m_name1.Set(("a" + std::to_string(record)).c_str());
    f.m_name2.Set(("b" + std::to_string(record)).c_str());
    return f;
}

// Drives the screens from both ends. Answer delivers a server packet to the client, AsksOf returns
// the championship requests an action sent, Shown gives the view that is open now and TakeTips the
// messages raised since the last call. The derived fixtures add table rows through AddMoreRows and
// build on the same helpers.
class MasterClientScreenTest : public itemtest::ItemScreenTest {
protected:
    void SetUp() override {
        // These indices are static and outlive a test, and the tests below change them. They are
        // reset before the base set-up so that the order of tests doesn't matter.
        MasterClientRuleUIView::RULE_INDEX = 1;
        MasterClientListUIView::CREATE_LAYER_TYPE = 1;
        MasterClientFinalUIView::CREATE_GROUP_INDEX = 1;
        ItemScreenTest::SetUp();
        // A fatal assertion inside the base SetUp returns only from that function. Without this
        // check the lines below would go on to use a player and an event system that may not be
        // ready.
        if (HasFatalFailure()) return;
        // The handler is a plain function, so the fixture travels as an integer and RecordTip
        // casts it back to reach m_tips.
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(
            GAME_EVENT_TIP_UPDATA, &MasterClientScreenTest::RecordTip, reinterpret_cast<std::uintptr_t>(this));
        // The player meets the three sign-up limits of the desire row exactly: level 30, VIP 3 and
        // power 2000000000. A test can then lower one value by one to see its refusal.
        Player().SetLevel(30);
        Player().SetCombatPower(2000000000);
        Player().getVIPData()->setVipLvl(3);
    }
    static void RecordTip(const tGameEventData* event, std::uint64_t self) {
        if (event && !event->args.empty())
            reinterpret_cast<MasterClientScreenTest*>(static_cast<std::uintptr_t>(self))->m_tips.push_back(event->args[0]);
    }
    std::vector<std::string> TakeTips() {
        // Settling first lets tips that are still queued arrive. The exchange empties the list, so
        // the next check sees just the tips raised after this one.
        Settle();
        return std::exchange(m_tips, {});
    }
    std::vector<std::string> m_tips;

    void AddRows() override {
        m_tables.Define(kDesireTable, {"MasterDesire.tab", 10, {}, {8}, {}});
        m_tables.Define(kRuleTable, {"Rule.tab", 4, {}, {1, 2, 3}, {}});
        // This hook must run before the desire row is written. A derived fixture may change
        // m_stakes in it, and the row below reads that string once.
        AddMoreRows();
        // Columns 5, 6 and 7 are the level, VIP and power limits, column 8 holds the stakes
        // separated by '|', and column 9 is the gem price of a sync.
        m_tables.Row(kDesireTable, {{0, "1"}, {5, "30"}, {6, "3"}, {7, "2000000000"}, {8, m_stakes}, {9, "50"}});
        // Column 50 shows up in the portrait's frame name: "ann" gives "zhfx_ann", which the tests
        // look for to tell a drawn portrait from an empty slot.
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kHeroA)}, {5, "4"}, {50, "ann"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kHeroB)}, {5, "2"}, {50, "bob"}});
        // The texts are short and tell the places apart, so an expected label also proves which id
        // was used. The number and order of placeholders must match what the screens pass in. The
        // power format is %llu because that value is shown as an unsigned 64-bit number.
        const std::vector<std::pair<int, std::string>> texts = {
            {25000, "Championship"}, {25001, "Sign up"},     {25002, "Last"},          {25003, "No champion"},
            {25004, "Signed %d"},    {25005, "Signed up"},   {25017, "Sync"},          {20021, "Rules"},
            {25020, "%d:%d:%d"},     {25024, "Lv %d"},       {25025, "VIP %d"},        {25026, "Power %d"},
            {25018, "%s(S%d)"},      {24029, "nobody"},      {25019, "Sync for %d?"},  {13727, "Sync?"},
            {25021, "G%d %d:%d:%d"}, {25022, "K%d-%d %d:%d:%d"}, {25023, "C %d:%d:%d"}, {25014, "Guess"},
            {25015, "My fights"},    {24001, "Record"},      {24011, "Mine %d"},       {25008, "No group"},
            {24017, "Group %d"},     {25007, "Top of %s(S%d)"}, {24012, "Top %d to %d"}, {25013, "KO %d to %d"},
            {24013, "Won by %s"},    {24014, "Replay"},      {25006, "Tap a member"},  {25012, "Members"},
            {13510, "Power %llu"},   {13520, "Team"},        {24002, "Bet"},           {24026, "pick first"},
            {10002, "no gold"},      {25009, "Pick"},        {25010, "Stake"},         {25011, "Desc"},
        };
        for (const auto& [id, text] : texts) UiText(id, text);
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {1, "level low"}, {923, "vip low"}, {3505, "power low"}, {14, "no gems"}})
            LangText(id, text);
    }
    virtual void AddMoreRows() {}
    // Three stakes by default, one for each of the item tags 9 to 11.
    std::string m_stakes = "1000|1000000|2000000";

    PlayerData& Player() { return *Self().GetPlayerData(); }
    MasterClientData& Store() { return *Pool().getMasterClientData(); }
    template <class View, class Ctrl>
    View* Shown() {
        // Gives null unless the controller exists and is shown, so a null result is how the tests
        // see that a screen is closed. After an answer that may switch screens the view has to be
        // fetched again rather than kept.
        Ctrl* c = Controller<Ctrl>();
        return c && c->isShow() ? ViewOf<View, Ctrl>() : nullptr;
    }
    MasterClientSignUIView* Sign() { return Shown<MasterClientSignUIView, MasterClientSignUI>(); }
    MasterClientMainUIView* Main() { return Shown<MasterClientMainUIView, MasterClientMainUI>(); }

    // The server writes one answer; the client reads and handles it and runs what it pushed.
    void Answer(MCMasterTestPacket& packet) {
        // The packet is turned into a frame and delivered as server data, so the client's own
        // reading code is part of the test. A failed assertion here leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        Tick();
        Settle();
        Settle();  // the hand-over's close and show
    }
    void Answer(const Season& season, int sub = MCMasterTestPacket::kSubGlobalInfo) { Answer(*season.Packet(sub)); }
    void Battles(int sub, const std::vector<MasterDesireBaseBattle>& list) {
        auto p = std::make_unique<MCMasterTestPacket>();
        p->m_subCode = sub;
        // Group fights and own fights use separate result codes, arrays and counts in the same
        // packet, and all of them must be picked by the same sub code. The list has to fit the
        // packet's array, as the copy below doesn't check its length.
        p->m_result = sub == MCMasterTestPacket::kSubGroupBattles ? MCMasterTestPacket::kResultGroupBattles
                                                                 : MCMasterTestPacket::kResultOwnBattles;
        MasterDesireBaseBattle* to = sub == MCMasterTestPacket::kSubGroupBattles ? p->m_groupBattles : p->m_ownBattles;
        (sub == MCMasterTestPacket::kSubGroupBattles ? p->m_groupBattleCount : p->m_ownBattleCount) =
            static_cast<int>(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) to[i] = list[i];
        Answer(*p);
    }

    // The championship requests the call sent.
    std::vector<Ask> AsksOf(const std::function<void()>& call) {
        std::vector<Ask> asks;
        // Frames that don't decode as a championship request are dropped. An empty result
        // therefore means that no such request went out, not that the client sent nothing. The
        // order of sending is kept.
        for (const nettest::ClientFrame& frame : FramesOf(call)) {
            CGActivityDesirePacket p;
            if (nettest::TestGameServer::Decode(frame, p))
                asks.push_back({p.m_kind, p.m_group, p.m_battle, p.m_player.Value(), p.m_bet});
        }
        return asks;
    }
    static void Press(stage::MenuButton* button) {
        ASSERT_NE(button, nullptr);
        // Checks that the button is enabled before activating it, so a press on a disabled button
        // fails the test. Activate bypasses the touch handling; tests that care about hit areas
        // tap through the driver instead.
        ASSERT_TRUE(button->IsEnabled());
        button->Activate();
    }
    static bool Visible(const stage::Node* node) { return node && stage::testing::ScreenDriver::VisibleInTree(node); }
    static std::vector<stage::TextLabel*> Labels(const stage::Node* root) {
        return itemtest::NodesUnder<stage::TextLabel>(root);
    }
    // The label texts of a table's rows, row by row (each row's labels joined by " | ").
    static std::vector<std::string> RowTexts(stage::TablePane* table) {
        std::vector<std::string> rows;
        if (!table) return rows;
        // Goes through the rows by index and brings each cell into view before reading its labels.
        // A heading has one label and so no separator, while a fight reads like "a12(S4) | b12(S4)
        // | Won by a12 | Replay".
        for (std::size_t i = 0; i < table->CellCount(); ++i) {
            std::string joined;
            for (stage::TextLabel* label : Labels(itemtest::CellInView(table, i)))
                joined += (joined.empty() ? "" : " | ") + label->Text();
            rows.push_back(joined);
        }
        return rows;
    }
    static std::vector<stage::MenuButton*> RowButtons(stage::TablePane* table, std::size_t row) {
        return itemtest::NodesUnder<stage::MenuButton>(itemtest::CellInView(table, row));
    }
};

// --- Rules ----------------------------------------------------------------------------------------

// One shown line of the rules and its colour.
struct Line {
    std::string text;
    int r, g, b;
    bool operator==(const Line& o) const { return text == o.text && r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& out, const Line& l) {
    return out << "{" << l.text << " " << l.r << "," << l.g << "," << l.b << "}";
}

// Supplies five rule pages whose bodies cover the text format: '#' ends a line, and '|' introduces
// an optional colour of three numbers. Lines reads the shown rows back with their colours.
class MasterClientRuleTest : public MasterClientScreenTest {
protected:
    void AddMoreRows() override {
        // Page 1 has a coloured line and a trailing '#', page 2 an empty line, page 3 colour
        // values out of range, page 4 a colour with two numbers and page 5 a colour part that is
        // not a number.
        const std::vector<std::pair<int, std::string>> pages = {
            {1, "one#two|255,0,0#"}, {2, "a##b"}, {3, "x|300,-5,10"}, {4, "x|1,2"}, {5, "x|1,2,z"}};
        for (const auto& [key, body] : pages)
            m_tables.Row(kRuleTable, {{0, std::to_string(key)}, {2, "Page " + std::to_string(key)}, {3, body}});
    }
    MasterClientRuleUIView* Rules() { return Shown<MasterClientRuleUIView, MasterClientRuleUI>(); }
    std::vector<Line> Lines() {
        std::vector<Line> lines;
        // A closed screen and an open page without a table both give an empty list, so a test has
        // to check Rules() itself to tell them apart.
        stage::TablePane* table = Rules() ? Rules()->tableView() : nullptr;
        if (!table) return lines;
        for (std::size_t i = 0; i < table->CellCount(); ++i)
            for (stage::TextLabel* label : Labels(itemtest::CellInView(table, i)))
                lines.push_back({label->Text(), label->Color().r, label->Color().g, label->Color().b});
        return lines;
    }
};

TEST_F(MasterClientRuleTest, PagesSplitTheirLinesAndColourThem) {
    // Empty pieces add no row, so "a##b" gives two lines. Colour values are held within 0 to 255:
    // "300,-5,10" becomes 255, 0, 10. A colour that is incomplete or not numeric falls back to the
    // default 104, 253, 255, and the text before the '|' is still shown.
    const struct {
        int index;
        std::string title;
        std::vector<Line> lines;
    } cases[] = {
        {1, "Page 1", {{"one", 104, 253, 255}, {"two", 255, 0, 0}}},
        {2, "Page 2", {{"a", 104, 253, 255}, {"b", 104, 253, 255}}},
        {3, "Page 3", {{"x", 255, 0, 10}}},
        {4, "Page 4", {{"x", 104, 253, 255}}},
        {5, "Page 5", {{"x", 104, 253, 255}}},
        {9, "", {}},  // no row: an empty page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The index has to be set before the show event, which opens the page it names. The screen
        // is not closed between cases, so this also covers changing the page of a screen that is
        // already open.
        MasterClientRuleUIView::RULE_INDEX = c.index;
        Push(GAME_EVENT_MASTER_CLIENT_RULE_SHOW);
        ASSERT_NE(Rules(), nullptr);
        EXPECT_EQ(Rules()->mTitleLB->Text(), c.title);
        EXPECT_EQ(Lines(), c.lines);
        // The lines are rows of the table, so the content label stays empty.
        EXPECT_EQ(Rules()->mContentLB->Text(), "");
        EXPECT_EQ(Rules()->mContentLB->FontName(), "Microsoft YaHei");
    }
}

TEST_F(MasterClientRuleTest, TheRulesButtonsChoosePageOneAndThePageStaysForTheNextOpening) {
    Answer(Season{});  // stage 3: the main screen
    ASSERT_NE(Main(), nullptr);
    // Starts from page 2, so that finding 1 after the press proves the button wrote the index
    // itself.
    MasterClientRuleUIView::RULE_INDEX = 2;
    Press(itemtest::ButtonUnder(Main(), "onButtonRule"));
    Settle();
    ASSERT_NE(Rules(), nullptr);
    EXPECT_EQ(MasterClientRuleUIView::RULE_INDEX, 1);
    EXPECT_EQ(Rules()->mTitleLB->Text(), "Page 1");
    EXPECT_NE(Main(), nullptr) << "the rules open over the calling screen";

    MasterClientRuleUIView::RULE_INDEX = 2;  // another opener's page
    Press(itemtest::ButtonUnder(Rules(), "onButtonClose"));
    Settle();
    EXPECT_EQ(Rules(), nullptr);
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(AsksOf([] {}).empty()) << "closing re-requests nothing";
    Push(GAME_EVENT_MASTER_CLIENT_RULE_SHOW);
    EXPECT_EQ(Rules()->mTitleLB->Text(), "Page 2") << "the index keeps the last opener's value";
}

// --- Sign-up --------------------------------------------------------------------------------------

TEST_F(MasterClientScreenTest, ChampionNamesCarryTheirServer) {
    // A guid of 0 and X_GUID::kNone both count as no player and give "nobody". The name "1" is
    // decided first: its guid is valid, yet the result is "No champion".
    const struct {
        const char* name;
        std::uint64_t guid;
        std::string shown;
    } cases[] = {
        {"Ann", PlayerGuid(7, 5), "Ann(S7)"},
        {"Bo", PlayerGuid(0xFFFE, 0xFFFFFFFFFFull), "Bo(S65534)"},  // only the top 16 bits
        {"Cy", 0, "nobody"},                                       // no valid guid
        {"Dee", X_GUID::kNone, "nobody"},
        {"1", PlayerGuid(7, 5), "No champion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Season s;
        // Stage 0 keeps the sign-up page open, which is the screen that shows the champion's name.
        s.stage = 0;
        s.state.m_name1.Set(c.name);
        s.state.m_player = X_GUID(c.guid);
        Answer(s);
        ASSERT_NE(Sign(), nullptr);
        EXPECT_EQ(Sign()->mNameLB->Text(), c.shown);
    }
}

TEST_F(MasterClientScreenTest, SignUpChecksLevelVipAndPowerInFull) {
    Season s;
    s.stage = 0;
    Answer(s);
    ASSERT_NE(Sign(), nullptr);
    EXPECT_EQ(Sign()->mLimitLB[0]->Text(), "Lv 30");
    EXPECT_EQ(Sign()->mLimitLB[1]->Text(), "VIP 3");
    EXPECT_EQ(Sign()->mLimitLB[2]->Text(), "Power 2000000000");
    const struct {
        int level, vip;
        std::int64_t power;
        std::vector<std::string> tips;
        bool sends;
    } cases[] = {
        {30, 3, 2000000000, {}, true},
        {29, 3, 2000000000, {"level low"}, false},
        {30, 2, 2000000000, {"vip low"}, false},
        {30, 3, 1999999999, {"power low"}, false},
        {30, 3, (std::int64_t{1} << 32) + 1, {}, true},  // cut to 32 bits it would be 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level * 10 + c.vip);
        Player().SetLevel(static_cast<std::int16_t>(c.level));
        Player().getVIPData()->setVipLvl(static_cast<short>(c.vip));
        Player().SetCombatPower(c.power);
        // No answer is delivered for the requests, so the player stays unsigned and the button can
        // be pressed again in the next case.
        const std::vector<Ask> asks = AsksOf([&] { Press(Sign()->mSignBTN.Get()); });
        EXPECT_EQ(asks, c.sends ? std::vector<Ask>{Only(0)} : std::vector<Ask>{});
        EXPECT_EQ(TakeTips(), c.tips);
    }
}

TEST_F(MasterClientScreenTest, TheSignUpButtonsFollowTheStoreAndTheCountdownRunsBelowZero) {
    Push(GAME_EVENT_MASTER_CLIENT_SIGN_SHOW);  // before any answer
    ASSERT_NE(Sign(), nullptr);
    // Without any data from the server the page holds the sign-up button back but leaves the sync
    // button usable.
    EXPECT_FALSE(Sign()->mSignBTN->IsEnabled());
    EXPECT_TRUE(Sign()->mSyncBTN->IsEnabled());
    EXPECT_EQ(Sign()->mLimitLB[0]->Text(), "Lv 30") << "the limits show before any answer";
    EXPECT_EQ(Sign()->mCountLB->Text(), "Signed 0");

    Season s;
    s.stage = 0;
    s.signCount = 41;
    // One second is left, so the first run of a second reaches 0:0:0 and the next one goes to -1.
    s.left = 1;
    Answer(s);
    MasterClientSignUIView* view = Sign();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->mSignBTN->IsEnabled());
    EXPECT_FALSE(view->mSyncBTN->IsEnabled());
    EXPECT_EQ(view->mSignLB->Text(), "Sign up");
    EXPECT_EQ(view->mCountLB->Text(), "Signed 41");
    m_driver.RunFor(1.0f);
    EXPECT_EQ(view->mTimeLB->Text(), "0:0:0");
    m_driver.RunFor(1.0f);
    EXPECT_EQ(view->mTimeLB->Text(), "0:0:-1") << "not held at zero";

    // The sign-up answer files the player as signed up and refreshes the screen.
    auto signedUp = std::make_unique<MCMasterTestPacket>();
    signedUp->m_subCode = MCMasterTestPacket::kSubSign;
    signedUp->m_result = MCMasterTestPacket::kResultSign;
    // The answer carries the new number of players signed up, which replaces the 41 shown before.
    signedUp->m_value1 = 42;
    Answer(*signedUp);
    // The view pointer is still the one fetched earlier, because this answer refreshes the open
    // page in place. After it the two buttons have changed places.
    EXPECT_EQ(view->mSignLB->Text(), "Signed up");
    EXPECT_FALSE(view->mSignBTN->IsEnabled());
    EXPECT_TRUE(view->mSyncBTN->IsEnabled());
    EXPECT_EQ(view->mCountLB->Text(), "Signed 42");
}

TEST_F(MasterClientScreenTest, SyncAsksForItsGemsFirst) {
    Season s;
    s.stage = 0;
    s.isSigned = 1;
    Answer(s);
    MasterClientSignUIView* view = Sign();
    ASSERT_NE(view, nullptr);
    // The price is 50 gems. With 49 the press ends in a tip and no dialog is created; with exactly
    // 50 the dialog opens.
    Player().SetGem(49);
    EXPECT_TRUE(AsksOf([&] { Press(view->mSyncBTN.Get()); }).empty());
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"no gems"});
    EXPECT_EQ(view->ChildByTag(masterui::kSyncDialogTag), nullptr);

    Player().SetGem(50);
    const int clicks = testenv::ButtonClicks();
    EXPECT_TRUE(AsksOf([&] { Press(view->mSyncBTN.Get()); }).empty()) << "the dialog asks first";
    EXPECT_GT(testenv::ButtonClicks(), clicks);
    // ChildByTag and the cast both give null when nothing fits, so the assertion below covers a
    // missing dialog as well as a child of another type.
    auto* dialog = dynamic_cast<ModalDialogView*>(view->ChildByTag(masterui::kSyncDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getContent(), "Sync for 50?");
    EXPECT_EQ(dialog->getTitle(), "Sync?");
    EXPECT_EQ(dialog->getUserValue(), masterui::kSyncDialogTag);
    EXPECT_EQ(dialog->LocalZ(), masterui::kSyncDialogZ);
    // The click is handed to the view directly, as the dialog would report it: button 0 confirms
    // and sends the sync request, button 1 cancels.
    EXPECT_EQ(AsksOf([&] { view->dialogDidClick(0, dialog); }), std::vector<Ask>{Only(7)});
    // The dialog is taken away during settling, so its absence can only be checked after this.
    Settle();
    EXPECT_EQ(view->ChildByTag(masterui::kSyncDialogTag), nullptr);

    // Cancel sends nothing and closes too.
    Press(view->mSyncBTN.Get());
    dialog = dynamic_cast<ModalDialogView*>(view->ChildByTag(masterui::kSyncDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(AsksOf([&] { view->dialogDidClick(1, dialog); }).empty());
    Settle();
    EXPECT_EQ(view->ChildByTag(masterui::kSyncDialogTag), nullptr);
}

// --- Switching ------------------------------------------------------------------------------------

TEST_F(MasterClientScreenTest, TheStageDecidesBetweenSignUpAndMain) {
    // An unsigned player in stage 3 goes straight to the bracket.
    Season s;
    s.stage = 3;
    Answer(s);
    EXPECT_EQ(Sign(), nullptr);
    ASSERT_NE(Main(), nullptr);
    // The same stage with a changed flag must leave the bracket open and still update the store.
    s.isSigned = 1;
    Answer(s);
    ASSERT_NE(Main(), nullptr);
    EXPECT_EQ(Store().getIsSigned(), 1);

    // A stage push to 0: the bracket hands over to the sign-up page; the open screen asks again.
    s.stage = 0;
    // The packet still carries isSigned 1 from above, so the 0 read from the store below comes
    // from the client's handling of the new stage and not from the packet.
    std::vector<Ask> asks = AsksOf([&] { Answer(s, MCMasterTestPacket::kSubGlobalState); });
    EXPECT_EQ(Main(), nullptr);
    ASSERT_NE(Sign(), nullptr);
    EXPECT_EQ(Store().getIsSigned(), 0) << "a new stage 0 clears the signed-up flag";
    EXPECT_TRUE(Sign()->mSignBTN->IsEnabled());
    ASSERT_FALSE(asks.empty());
    // Only the first request is pinned: the screen that has just opened asks for the global info.
    // Later requests in the same call are left open.
    EXPECT_EQ(asks.front(), Only(1));

    // A stage push to 3 while the sign-up page is open.
    s.stage = 3;
    asks = AsksOf([&] { Answer(s, MCMasterTestPacket::kSubGlobalState); });
    EXPECT_EQ(Sign(), nullptr);
    ASSERT_NE(Main(), nullptr);
    ASSERT_FALSE(asks.empty());
    EXPECT_EQ(asks.front(), Only(1));
}

// --- Main bracket ---------------------------------------------------------------------------------

class MasterClientMainTest : public MasterClientScreenTest {
protected:
    // Quarter-finals: A, B, A (B empty), B won; semi-finals A and B; the final B.
    static Season Bracket(int stage) {
        Season s;
        s.stage = stage;
        s.isSigned = 1;
        // Checked as "Mine 3" in every stage of the bracket test.
        s.myGroup = 3;
        SetMatch(s.state.m_finals[0], PlayerGuid(1, 1), PlayerGuid(1, 2), 1);
        SetMatch(s.state.m_finals[1], PlayerGuid(1, 3), PlayerGuid(1, 4), 0);
        SetMatch(s.state.m_finals[2], PlayerGuid(1, 5), 0, 1);
        SetMatch(s.state.m_finals[3], PlayerGuid(1, 7), PlayerGuid(1, 8), 2);
        SetMatch(s.state.m_finals[4], PlayerGuid(1, 1), PlayerGuid(1, 4), 1);
        SetMatch(s.state.m_finals[5], PlayerGuid(1, 5), PlayerGuid(1, 8), 0);
        SetMatch(s.state.m_finals[6], PlayerGuid(1, 1), PlayerGuid(3, 8), 0);
        return s;
    }
    static std::vector<bool> Lit(const stage::Ptr<stage::Sprite>* lines, int n) {
        std::vector<bool> lit;
        // A lit line is recognised by "_blue" in its frame name. The caller passes the number of
        // lines, which must not exceed the array.
        for (int i = 0; i < n; ++i) lit.push_back(lines[i]->FrameName().find("_blue") != std::string::npos);
        return lit;
    }
};

TEST_F(MasterClientMainTest, TheBracketByStage) {
    using B = std::vector<bool>;
    // Lines come in pairs, one for each side of a match, and the winner's is lit. Quarter-finals
    // won by A, B, A and B give 1,0, 0,1, 1,0, 0,1. Results show from the stage after the round:
    // quarters at 10, semi-finals at 11, the final at 12. The third record button stays hidden
    // throughout because that match had an empty side and so no fight to show.
    const struct {
        int stage;
        B first, second, final, records;
        bool guess;
        std::string champion;
    } cases[] = {
        {9, B(8, false), B(4, false), B(2, false), B(7, false), true, ""},
        {10, {1, 0, 0, 1, 1, 0, 0, 1}, B(4, false), B(2, false), {1, 1, 0, 1, 0, 0, 0}, false, ""},
        {11, {1, 0, 0, 1, 1, 0, 0, 1}, {1, 0, 0, 1}, B(2, false), {1, 1, 0, 1, 1, 1, 0}, false, ""},
        {12, {1, 0, 0, 1, 1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1}, {1, 1, 0, 1, 1, 1, 1}, false, "B8(S3)"},
        {3, B(8, false), B(4, false), B(2, false), B(7, false), false, ""},  // a new season starts unlit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // One open view through the stages, as stage pushes refresh it.
        Answer(Bracket(c.stage), Main() ? MCMasterTestPacket::kSubGlobalState : MCMasterTestPacket::kSubGlobalInfo);
        // The first case opens the screen with a global info and the others refresh it with stage
        // pushes, so whatever a stage turns on must be turned off again by a later one. Going from
        // 12 back to 3 checks this for the lines and the champion's portrait.
        MasterClientMainUIView* view = Main();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Lit(view->level, 8), c.first);
        EXPECT_EQ(Lit(view->level4, 4), c.second);
        EXPECT_EQ(Lit(view->level2, 2), c.final);
        std::vector<bool> records;
        for (const auto& r : view->record) records.push_back(r->IsVisible());
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(view->mRecordLB->IsVisible(), c.stage == 12);
        EXPECT_EQ(view->guessBtn->IsVisible(), c.guess);
        EXPECT_EQ(view->guessLB->IsVisible(), c.guess);
        EXPECT_EQ(view->mChamLB->Text(), c.champion);
        EXPECT_EQ(view->nameBg->IsVisible(), c.stage == 12);
        EXPECT_EQ(view->mSyncBTN->IsVisible(), c.stage != 12);
        EXPECT_EQ(view->championCompose->IsVisible(), c.stage != 12);
        // The champion's portrait is a child that is added and removed, so its presence is checked
        // by tag instead of by visibility.
        EXPECT_EQ(view->matchNode->ChildByTag(MasterClientMainUIView::kChampionPortraitTag) != nullptr, c.stage == 12);
        EXPECT_EQ(view->mMyGroupLB->Text(), "Mine 3");
    }
}

TEST_F(MasterClientMainTest, SlotsCountdownAndOwnFights) {
    Season s = Bracket(2);
    s.state.m_groups[4].m_group = 0;                            // group 5 still open
    // Entry 1 now says group 6 and entry 5 says group 2. The slot must follow the number in the
    // entry and not its position, so w2 appears in the sixth slot and w6 in the second.
    s.state.m_groups[1].m_group = 6, s.state.m_groups[5].m_group = 2;  // written in another order
    s.state.m_groups[6].m_value = 12345;                        // no hero row: the empty look
    s.left = 3661;
    Answer(s);
    MasterClientMainUIView* view = Main();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name[1]->Text(), "w6");
    EXPECT_EQ(view->name[5]->Text(), "w2");
    EXPECT_EQ(view->nameser[0]->Text(), "(S2)");
    // A filled slot changes its frame, hides the empty-slot picture in compose and gets a portrait
    // under the group node.
    EXPECT_EQ(view->frame[0]->FrameName(), "ZV_Public_HeroIcon_3.png");
    EXPECT_FALSE(view->compose[0]->IsVisible());
    auto* portrait = dynamic_cast<stage::Sprite*>(view->group[0]->ChildByTag(MasterClientMainUIView::kPortraitTag));
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->FrameName(), "zhfx_ann");
    EXPECT_EQ(view->name[4]->Text(), "") << "an open group keeps the empty slot";
    EXPECT_EQ(view->group[4]->ChildByTag(MasterClientMainUIView::kPortraitTag), nullptr);
    // Without a hero row the name is still shown, but the portrait is left out and the empty-slot
    // picture stays.
    EXPECT_EQ(view->name[6]->Text(), "w7");
    EXPECT_EQ(view->group[6]->ChildByTag(MasterClientMainUIView::kPortraitTag), nullptr);
    EXPECT_TRUE(view->compose[6]->IsVisible());
    EXPECT_EQ(view->text[7]->Text(), "Group 8");
    m_driver.RunFor(1.0f);
    // 3661 seconds less one is 3660, which is one hour, one minute and no seconds. The leading
    // number is the stage.
    EXPECT_EQ(view->mTimeLB->Text(), "G2 1:1:0");

    // A slot with a portrait asks its fights, one without its members.
    const auto tap = [&](int i) { return stage::testing::ScreenDriver::CentreOf(*view->frame[i]); };
    // The first slot has a portrait and sends kind 2 for group 1. The fifth is an open group and
    // sends kind 9 for group 5. Group numbers in requests count from 1.
    EXPECT_EQ(AsksOf([&] { m_driver.Tap(tap(0)); }), (std::vector<Ask>{{2, 1, 0, X_GUID::kNone, 0}}));
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);  // the waiting indicator of the unanswered request takes every touch
    EXPECT_EQ(AsksOf([&] { m_driver.Tap(tap(4)); }), (std::vector<Ask>{{9, 5, 0, X_GUID::kNone, 0}}));

    // Own fights: signed up from stage 2 on.
    const struct {
        // Both buttons need a signed-up player. In stage 1 the own fights are still closed, while
        // the sync is already open.
        int stage, isSigned;
        bool own, sync;
    } cases[] = {{1, 1, false, true}, {2, 1, true, true}, {2, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage * 10 + c.isSigned);
        Season t = Bracket(c.stage);
        t.isSigned = c.isSigned;
        Answer(t);
        ASSERT_NE(Main(), nullptr);
        EXPECT_EQ(Main()->mSelfBTN->IsEnabled(), c.own);
        EXPECT_EQ(Main()->mSyncBTN->IsEnabled(), c.sync);
    }
    // Calls Activate directly because Press would fail on a disabled button. The last case above
    // left the player unsigned, which is what disables it.
    EXPECT_EQ(AsksOf([&] { Main()->mSyncBTN->Activate(); }), std::vector<Ask>{}) << "a disabled sync button";
    Answer(Bracket(2));
    EXPECT_EQ(AsksOf([&] { Press(Main()->mSelfBTN.Get()); }), std::vector<Ask>{Only(3)});
}

// --- Fight list and group -------------------------------------------------------------------------

TEST_F(MasterClientScreenTest, TheGroupListSortsUnderItsHeaders) {
    Answer(Season{});
    // Fights of two rounds arrive mixed. The list puts the smaller round first and, within a
    // round, the higher record first, which gives 22, 21, 12, 11. The winner stands on the left:
    // record 21 was won by side b, so its row starts with b21.
    Battles(MCMasterTestPacket::kSubGroupBattles,
            {Battle(11, 3, 8, PlayerGuid(4, 1), PlayerGuid(4, 2)), Battle(21, 3, 4, PlayerGuid(4, 1), PlayerGuid(4, 3), 0),
             Battle(12, 3, 8, PlayerGuid(4, 3), PlayerGuid(4, 4)), Battle(22, 3, 4, PlayerGuid(4, 5), 0)});
    auto* view = Shown<MasterClientListUIView, MasterClientListUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mTopLB->Text(), "Group 3");
    EXPECT_EQ(view->mTitleLB->Text(), "Championship");
    EXPECT_EQ(RowTexts(view->tableView()),
              (std::vector<std::string>{
                  "Top of a22(S4)",  // the first fight's winner
                  "Top 4 to 2",
                  "a22(S4) | nobody | Won by a22",  // no loser: no replay
                  "b21(S4) | a21(S4) | Won by b21 | Replay",
                  "Top 8 to 4",
                  "a12(S4) | b12(S4) | Won by a12 | Replay",
                  "a11(S4) | b11(S4) | Won by a11 | Replay",
              }));
    EXPECT_TRUE(RowButtons(view->tableView(), 2).empty());

    // A replay: the championship's battle source, the fight's record.
    Pool().battleSource = 0;
    SoundSystem::GetSingleton()->setEnterMusic(true);
    // Row 6 is the last fight, record 11, and that number must be in the request. Headings take up
    // rows as well, so an index here is not a fight number.
    const std::vector<stage::MenuButton*> buttons = RowButtons(view->tableView(), 6);
    ASSERT_EQ(buttons.size(), 1u);
    // Tapped as a player would: the row's menu takes touches inside the table.
    const stage::Point at = stage::testing::ScreenDriver::CentreOf(*buttons[0]);
    EXPECT_EQ(AsksOf([&] { m_driver.Tap(at); }), (std::vector<Ask>{{4, 0, 11, X_GUID::kNone, 0}}));
    EXPECT_EQ(Pool().battleSource, 15);
    EXPECT_FALSE(SoundSystem::GetSingleton()->getEnterMusic()) << "the panel sound is not replayed after the fight";

    // An empty list: no table, no heading.
    Battles(MCMasterTestPacket::kSubGroupBattles, {});
    // The answer shows the screen anew, so the view is fetched again before its table is checked.
    view = Shown<MasterClientListUIView, MasterClientListUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->tableView(), nullptr);
    EXPECT_EQ(view->mTopLB->Text(), "");
}

TEST_F(MasterClientScreenTest, TheOwnListPutsTheKnockOutFirstAndNamesEachStage) {
    Answer(Season{});
    // The first two fights both have stage size 8, but slot 2 is a group and slot 9 a knock-out
    // match. The slot decides the wording: "Top 8 to 4" for the first and "KO 8 to 4" for the
    // second.
    Battles(MCMasterTestPacket::kSubOwnBattles,
            {Battle(1, 2, 8, PlayerGuid(1, 1), PlayerGuid(1, 2)), Battle(2, 9, 8, PlayerGuid(1, 1), PlayerGuid(1, 3)),
             Battle(3, 13, 4, PlayerGuid(1, 1), PlayerGuid(1, 4)), Battle(4, 15, 2, PlayerGuid(1, 1), PlayerGuid(1, 5))});
    // SetUp put this at 1, so the 2 comes from the arrival of the own fights.
    EXPECT_EQ(MasterClientListUIView::CREATE_LAYER_TYPE, 2);
    auto* view = Shown<MasterClientListUIView, MasterClientListUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mTopLB->Text(), "My fights");
    std::vector<std::string> headers;
    for (const std::string& row : RowTexts(view->tableView()))
        if (row.find('|') == std::string::npos) headers.push_back(row);
    EXPECT_EQ(headers, (std::vector<std::string>{"KO 2 to 1", "KO 4 to 2", "KO 8 to 4", "Top 8 to 4"}));
    std::vector<int> records;
    // Headings are stored among the fights and are marked by a first value of kGroupHeader or
    // more, so this filter leaves the real fights.
    for (const MasterDesireBaseBattle& row : view->rows())
        if (row.m_value1 < MasterClientListUIView::kGroupHeader) records.push_back(row.m_battle);
    EXPECT_EQ(records, (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(MasterClientScreenTest, MembersByPowerAndTheirLineUp) {
    Answer(Season{});
    auto p = std::make_unique<MCMasterTestPacket>();
    p->m_subCode = MCMasterTestPacket::kSubGroupPlayers;
    p->m_result = MCMasterTestPacket::kResultGroupPlayers;
    // The values catch a cut to 32 bits: 2^33 would become 0 and 2^32 + 7 would become 7, which
    // changes both the order and the text. Taken as unsigned, -1 is 18446744073709551615 and sorts
    // first.
    const std::int64_t powers[] = {5, std::int64_t{1} << 33, -1 /* unsigned: the largest */, (std::int64_t{1} << 32) + 7};
    p->m_groupPlayerCount = 4;
    for (int i = 0; i < 4; ++i) {
        MasterBaseGroupPlayer& m = p->m_groupPlayers[i];
        m.m_player = X_GUID(PlayerGuid(6, 10 + i));
        m.m_name.Set(("m" + std::to_string(i)).c_str());
        m.m_value1 = i == 3 ? 999 : kHeroA;  // 999: no hero row
        m.m_value2 = 20 + i;
        m.m_value64 = powers[i];
    }
    Answer(*p);
    auto* view = Shown<MasterClientGroupUIView, MasterClientGroupUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->groupTip->Text(), "Tap a member");
    EXPECT_EQ(view->mTopLB->Text(), "Members");
    EXPECT_EQ(RowTexts(view->tableView()),
              (std::vector<std::string>{
                  "m2(S6) | lv.22 | Power 18446744073709551615 | Team",
                  "m1(S6) | lv.21 | Power 8589934592 | Team",
                  "m3(S6) | lv.23 | Power 4294967303 | Team",
                  "m0(S6) | lv.20 | Power 5 | Team",
              }));
    // Counts the sprites in a row that show kHeroA's portrait, so a duplicate would be noticed as
    // well as a missing one.
    const auto portraits = [&](std::size_t row) {
        int found = 0;
        for (stage::Sprite* sprite : itemtest::NodesUnder<stage::Sprite>(itemtest::CellInView(view->tableView(), row)))
            found += sprite->FrameName() == "zhfx_ann";
        return found;
    };
    EXPECT_EQ(portraits(1), 1);
    EXPECT_EQ(portraits(2), 0) << "no portrait without the hero row";

    Pool().compareFrom = 0;
    const std::vector<stage::MenuButton*> buttons = RowButtons(view->tableView(), 1);
    ASSERT_EQ(buttons.size(), 1u);
    // After sorting, row 1 is m1, whose guid is PlayerGuid(6, 11). The request must follow the
    // sorted row and not the order in which the members arrived.
    EXPECT_EQ(AsksOf([&] { Press(buttons[0]); }), (std::vector<Ask>{{8, 0, 0, PlayerGuid(6, 11), 0}}));
    EXPECT_EQ(Pool().compareFrom, 4);
}

// --- Guess and final ------------------------------------------------------------------------------

class MasterClientGuessTest : public MasterClientScreenTest {
protected:
    MasterClientGuessUIView* Guess() { return Shown<MasterClientGuessUIView, MasterClientGuessUI>(); }
    stage::MenuButton* Item(int tag) {
        // The navigation bar's page buttons carry small tags too: only the picks count.
        for (stage::MenuButton* b : itemtest::NodesUnder<stage::MenuButton>(Guess()))
            if (b->Tag() == tag && (b->SelectorName() == "onSelectPlayerPressed" || b->SelectorName() == "onSelectGoldPressed"))
                return b;
        return nullptr;
    }
    // Opens the bet screen the way a player does, through the main screen's button, which is
    // visible in stage 9. The argument is an index from 0 into the groups: 3 leaves group 4
    // without a winner, and the default leaves none open.
    void Open(int openGroup = -1) {
        Season s;
        s.stage = 9;
        if (openGroup >= 0) s.state.m_groups[openGroup].m_group = 0;
        Answer(s);
        ASSERT_NE(Main(), nullptr);
        Press(Main()->guessBtn.Get());
        Settle();
        ASSERT_NE(Guess(), nullptr);
    }
    void Bet() { Press(itemtest::ButtonUnder(Guess(), "onGuessMoneyPressed")); }
};

TEST_F(MasterClientGuessTest, PicksStakesAndTheBetHeldUntilItsAnswer) {
    Open(3);
    EXPECT_EQ(Guess()->guessLabel[0]->Text(), "w1");
    EXPECT_EQ(Guess()->mPriceLB[1]->Text(), "1000000");
    EXPECT_EQ(Guess()->mTitleLB->Text(), "Bet");

    // A player is picked but no stake, so the bet is refused before any request goes out.
    Press(Item(2));
    EXPECT_TRUE(AsksOf([&] { Bet(); }).empty());
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"pick first"}) << "a player but no stake";

    Press(Item(4));  // group 4 is open
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"pick first"});
    EXPECT_EQ(Guess()->pickedPlayer(), Item(2)) << "the earlier pick stays";
    EXPECT_TRUE(Item(2)->IsSelected());
    EXPECT_FALSE(Item(4)->IsSelected());

    // A second stake replaces the first, and the earlier button must lose its selected look.
    Press(Item(9));
    Press(Item(10));
    EXPECT_EQ(Guess()->pickedStake(), Item(10));
    EXPECT_FALSE(Item(9)->IsSelected());
    // One gold short of the picked stake of 1000000. Setting the exact amount below is enough for
    // the bet to go out.
    Player().SetGold(999999);
    EXPECT_TRUE(AsksOf([&] { Bet(); }).empty());
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"no gold"});

    Player().SetGold(1000000);
    // Item 2 is the winner of group 2, stored at index 1 and so player 101 of server 2. Item 10 is
    // the second stake, 1000000.
    const Ask bet{5, 0, 0, PlayerGuid(2, 101), 1000000};
    EXPECT_EQ(AsksOf([&] { Bet(); }), std::vector<Ask>{bet});
    EXPECT_TRUE(AsksOf([&] { Bet(); }).empty()) << "a second tap before the answer bets nothing";

    // The answer, a refusal here, frees the button.
    auto answer = std::make_unique<MCMasterTestPacket>();
    // The answer has the bet's sub code with a result the test treats as a refusal. Both picks
    // survive it, so the next press sends the same bet again.
    answer->m_subCode = 5;
    answer->m_result = 7001;
    Answer(*answer);
    EXPECT_EQ(AsksOf([&] { Bet(); }), std::vector<Ask>{bet});
}

class MasterClientShortStakesTest : public MasterClientGuessTest {
protected:
    // Two stakes for three buttons. This works because AddRows calls the hook before it writes the
    // desire row.
    void AddMoreRows() override { m_stakes = "1000|2000"; }
};

TEST_F(MasterClientShortStakesTest, AMissingStakeIsEmptyAndRefused) {
    Open();
    EXPECT_EQ(Guess()->mPriceLB[1]->Text(), "2000");
    EXPECT_EQ(Guess()->mPriceLB[2]->Text(), "");
    // Gold is plentiful, so the refusal below can only come from the missing third stake. It gives
    // the same tip as having picked nothing.
    Player().SetGold(5000000);
    Press(Item(1));
    Press(Item(11));
    EXPECT_TRUE(AsksOf([&] { Bet(); }).empty());
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"pick first"});
}

TEST_F(MasterClientMainTest, TheFinalScreenShowsTheMatchOfItsButton) {
    Season s = Bracket(12);
    // Replaces the final with three fights won by A, B and B, recorded as 900 to 902. The rows put
    // the winner of the single fight on the left, whoever won the match.
    SetMatch(s.state.m_finals[6], PlayerGuid(1, 1), PlayerGuid(3, 8), 0, {1, 0, 0});
    SetMatch(s.state.m_finals[0], PlayerGuid(1, 1), PlayerGuid(1, 2), 1, {});
    s.state.m_finals[1].m_value2 = 9;  // more fights than a match has
    Answer(s);
    ASSERT_NE(Main(), nullptr);

    Press(Main()->record[6].Get());
    Settle();
    // The last record button has tag 7, and the screen takes that as its match. The heading adds 8
    // for the groups before it, so match 7 reads "Group 15".
    EXPECT_EQ(MasterClientFinalUIView::CREATE_GROUP_INDEX, 7);
    auto* view = Shown<MasterClientFinalUIView, MasterClientFinalUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mTopLB->Text(), "Group 15");
    EXPECT_EQ(RowTexts(view->tableView()), (std::vector<std::string>{
                                               "A1(S1) | B8(S3) | Won by A1 | Replay",
                                               "B8(S3) | A1(S1) | Won by B8 | Replay",
                                               "B8(S3) | A1(S1) | Won by B8 | Replay",
                                           }));
    Pool().battleSource = 0;
    const std::vector<stage::MenuButton*> buttons = RowButtons(view->tableView(), 1);
    ASSERT_EQ(buttons.size(), 1u);
    // The second row is the second fight, so the request names record 901.
    EXPECT_EQ(AsksOf([&] { Press(buttons[0]); }), (std::vector<Ask>{{4, 0, 901, X_GUID::kNone, 0}}));
    EXPECT_EQ(Pool().battleSource, 15);

    // Match 1 has no fights and gets no table. Match 2 claims 9 fights and is held to 5 rows.
    // Index 8 lies past the seven matches: the heading is still written, but no entry is read and
    // no table appears.
    const struct {
        int index;
        std::size_t rows;
    } cases[] = {{1, 0}, {2, 5}, {8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        MasterClientFinalUIView::CREATE_GROUP_INDEX = c.index;
        Push(GAME_EVENT_MASTER_CLIENT_FINAL_SHOW);
        view = Shown<MasterClientFinalUIView, MasterClientFinalUI>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->mTopLB->Text(), "Group " + std::to_string(c.index + 8));
        if (c.rows == 0) {
            EXPECT_EQ(view->tableView(), nullptr);
        } else {
            ASSERT_NE(view->tableView(), nullptr);
            EXPECT_EQ(view->tableView()->CellCount(), c.rows);
            EXPECT_EQ(RowTexts(view->tableView()).size(), c.rows);
        }
    }
}

// --- A replay -------------------------------------------------------------------------------------

class MasterClientReplayTest : public MasterClientMainTest {
protected:
    void AddMoreRows() override { fightreturn::AddSmallWinRows(m_tables); }
};

TEST_F(MasterClientReplayTest, AReplayPlaysThroughTheBattleAndComesBackByStage) {
    Season s = Bracket(12);
    // One fight is enough, and its record is 900.
    SetMatch(s.state.m_finals[6], PlayerGuid(1, 1), PlayerGuid(3, 8), 0, {0});
    Answer(s);
    ASSERT_NE(Main(), nullptr);
    Press(Main()->record[6].Get());
    Settle();
    auto* final = Shown<MasterClientFinalUIView, MasterClientFinalUI>();
    ASSERT_NE(final, nullptr);
    fightreturn::PrepareBattleArt();

    std::vector<Ask> asked;
    // From here on the server answers by itself: a replay request gets a fight record, and a
    // global info request gets the season. The handler refers to asked and s, which therefore have
    // to live until the last frame is pumped.
    Server().OnRequest(CGActivityDesirePacket::kPacketID,
                       [&](const nettest::ClientFrame& frame, nettest::TestGameServer& server) {
                           CGActivityDesirePacket p;
                           if (!nettest::TestGameServer::Decode(frame, p)) return;
                           asked.push_back({p.m_kind, p.m_group, p.m_battle, p.m_player.Value(), p.m_bet});
                           if (p.m_kind == 4) {
                               auto answer = std::make_unique<MCMasterTestPacket>();
                               answer->m_subCode = MCMasterTestPacket::kSubShowBattle;
                               answer->m_result = MCMasterTestPacket::kResultShowBattle;
                               answer->m_name1.Set("A1");
                               answer->m_name2.Set("B8");
                               answer->m_fightInfo = fightreturn::SmallWinRecord()->m_fightInfo;
                               server.Send(*answer);
                           }
                           if (p.m_kind == 1) server.Send(*s.Packet());
                       });
    // at(0) throws when the row has no button, so a missing replay button fails the test instead
    // of reading past an empty list.
    Press(RowButtons(final->tableView(), 0).at(0));
    bool battled = false;
    // One round of client and server work for a step of 16 ms. The battle state is passing, so it
    // is noted with |= and stays true once seen.
    auto clientFrame = [&] {
        Tick(16);
        Server().Pump();
        battled |= MainGame::GetSingleton()->GetGameMainProState() == 5;
    };
    ASSERT_TRUE(fightreturn::PlayOutAndConfirm(m_driver, clientFrame));
    EXPECT_TRUE(battled) << "the replay ran as a battle";
    // Waits for the bracket to come back and for the main state to return to 4, but for no more
    // than 200 frames. If that never happens, the expectations below report it instead of the test
    // hanging.
    for (int i = 0; i < 200 && !(Main() && MainGame::GetSingleton()->GetGameMainProState() == 4); ++i) {
        clientFrame();
        m_driver.Step();
    }
    // Exactly two requests are allowed: the replay, then one global info on the way back. A second
    // global info or a repeated replay request would fail here.
    EXPECT_EQ(asked, (std::vector<Ask>{{4, 0, 900, X_GUID::kNone, 0}, Only(1)}));
    EXPECT_NE(Main(), nullptr) << "the global info's answer reopened the bracket";
}

}  // namespace
