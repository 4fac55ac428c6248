// Other players' line-ups: the multi rankings with their tabs, own labels, rows and portrait taps; the
// line-up comparison's rows, hero taps and way back; the compared hero detail's side, pages, bonds,
// equipment slots and close; and the road from a ranking's portrait through the server's line-up to
// the comparison and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Arena/CGArenaAskDetailPacket.h"
#include "AudioCalls.h"
#include "EquipBtn.h"
#include "GameLog.h"
#include "HeroIcon.h"
#include "HeroKit.h"
#include "LayoutBindingTest.h"
#include "Hero/GCNewHeroListPacket.h"
#include "MagicBook/CGRanksByTypePacket.h"
#include "MagicBook/GCRanksByTypePacket.h"
#include "OtherHeroData.h"
#include "PushedEvents.h"
#include "TestGameServer.h"
#include "hero/MultiRankListUIView.h"
#include "hero/OtherHeroInfoUIView.h"
#include "hero/TeamCompareUIView.h"
#include "stage/Skeleton.h"
#include "system/Audio.h"

namespace {

using herotest::kHeroA;
using herotest::kHeroB;
using herotest::kHeroC;
using herotest::kHeroD;

// The rival's guid. It has to differ from the own player's guid, because a ranking row that
// carries the own guid sends no request when its portrait is tapped.
constexpr std::uint64_t kRival = 0x77;

// Fixture that drives the three screens through events, packets and direct handler calls. The
// line-up state sits in Pool(), so a test sets compareTag and lineupIndex there before it shows
// the detail, which picks its hero from the two.
class OtherLineupsTest : public herotest::HeroScreenTest {
protected:
    void AddTables() override {
        // The texts keep their placeholders, so an expected label such as "Place 3" proves both
        // the text id and the number put into it. The power texts use %lld because the tests pass
        // values beyond 32 bits.
        const std::pair<int, const char*> texts[] = {
            {26011, "Level"},       {26012, "Power"},   {26013, "Guilds"}, {26014, "Power %lld"},
            {26015, "Place %d"},    {26016, "Lv %d"},   {26017, "Not ranked"}, {13518, "Compare"},
            {13519, "Power %lld"},  {13520, "Details"}, {24122, "Bonds"},
        };
        for (const auto& [id, text] : texts)
            m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        // Family 2 with two bonds: 601 with family 3 (kHeroB), 602 naming one number.
        HeroRow(kBonded, 2, "", "601|602");
    }
    // Table id of the hero row added in AddTables. The bonds test puts this hero first in the
    // other line-up, so that index 0 brings it into view.
    static constexpr int kBonded = 23;
    // The ranking's open tab is a static and outlives its view. Without the reset, a test that
    // ended on kind 2 would make the next ranking open on the guilds.
    void SetUp() override {
        HeroScreenTest::SetUp();
        MultiRankListUIView::CREATE_LAYER_TYPE = 0;
        Pool().compareFrom = 0;
        Pool().compareTag = 0;
    }
    // Resets the static once more on the way out, so that suites running later in the same process
    // also start at kind 0.
    void TearDown() override {
        MultiRankListUIView::CREATE_LAYER_TYPE = 0;
        HeroScreenTest::TearDown();
    }

    // A hero of another player (not in the own container).
    ObjectHero* ForeignHero(std::uint64_t guid, int tableId, bool ready = true) {
        // The cast is unchecked and relies on the object type passed to CreateObject. Callers pick
        // a fresh guid for each hero so that the objects stay apart.
        auto* hero = static_cast<ObjectHero*>(Objects().CreateObject(OBJECT_TYPE_HERO, X_GUID(guid)));
        hero->SetTableID(tableId);
        hero->SetDataReady(ready);
        hero->SetSkillCount(0);
        return hero;
    }
    // The server's other line-up, as the hero list handler files it.
    void OtherLineup(const std::vector<ObjectHero*>& heroes, int origin = 5) {
        // An index in heroes is a line-up position and a null entry is an empty one. The power of
        // 5000000000 does not fit 32 bits, so a narrowed value would show up in the label. The
        // default origin 5 is the way back to the multi rankings.
        OtherHeroData& other = *Pool().getOtherHeroData();
        other.heroes = heroes;
        other.name.Set("Rival");
        other.fightValue = 5000000000LL;
        other.level = 44;
        Pool().compareFrom = origin;
    }
    // Builds the own line-up by position; an id of 0 leaves the position null. For example {0,
    // kHeroA, 0, 0, kHeroB} creates guids 201 and 204 at positions 1 and 4. The result keeps the
    // nulls, so own[4] is the hero at position 4.
    std::vector<ObjectHero*> OwnLineup(const std::vector<int>& ids) {
        std::vector<ObjectHero*> heroes;
        for (std::size_t i = 0; i < ids.size(); ++i)
            heroes.push_back(ids[i] ? OwnHero(200 + i, ids[i], static_cast<int>(i)) : nullptr);
        Lineup(heroes);
        return heroes;
    }

    // Asks the controller anew on each call, since the view goes away with a close and a new one
    // comes with the next show. The result is null while the ranking is closed, so tests assert it
    // before use.
    MultiRankListUIView* Ranking() {
        return static_cast<MultiRankListUIView*>(Controller<MultiRankListUI>().getView());
    }
    TeamCompareUIView* Compare() { return static_cast<TeamCompareUIView*>(Controller<TeamCompareUI>().getView()); }
    OherHeroInfoUIView* Detail() {
        return static_cast<OherHeroInfoUIView*>(Controller<OtherHeroInfoUI>().getView());
    }

    // A ranking answer of the server's type, through the client's handler.
    void AnswerRanking(std::uint32_t type, const std::vector<RankOfPlayerLevel>& players, int ownPlace,
                       const std::vector<RankOfFaction>& guilds = {}) {
        // Fills the player and the guild list alike, so a list that is not passed goes out with
        // count 0 and not with leftovers.
        auto answer = std::make_unique<GCRanksByTypePacket>();
        answer->m_type = type;
        answer->m_playerRanks.m_count = static_cast<int>(players.size());
        for (std::size_t i = 0; i < players.size(); ++i) answer->m_playerRanks.m_ranks[i] = players[i];
        answer->m_factionRanks.m_count = static_cast<int>(guilds.size());
        for (std::size_t i = 0; i < guilds.size(); ++i) answer->m_factionRanks.m_ranks[i] = guilds[i];
        answer->m_ownPlace = ownPlace;
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on with the old rows. Tick and Settle run before the caller reads labels or cells.
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*answer)));
        Tick();
        Settle();
    }
    // Level and power are the same for all players made here, so the rows differ only by guid,
    // name, portrait and VIP level. The power is beyond 32 bits and must come out as "Power
    // 7000000000".
    static RankOfPlayerLevel Player(std::uint64_t guid, const char* name, int portrait, int vip) {
        RankOfPlayerLevel entry;
        entry.m_player = X_GUID(guid);
        entry.m_name.Set(name);
        entry.m_portrait = portrait;
        entry.m_level = 40;
        entry.m_vipLevel = vip;
        entry.m_rankValue = 7000000000LL;
        return entry;
    }

    // The frame names of the pictures under a node, depth first.
    static std::vector<std::string> Pictures(const stage::Node* node) {
        std::vector<std::string> names;
        // A std::function, because a plain lambda cannot call itself by name. The start node
        // itself is not listed, only what hangs below it.
        std::function<void(const stage::Node*)> walk = [&](const stage::Node* n) {
            for (const auto& child : n->Children()) {
                // Sprites without a frame name are left out, but the walk still goes on into their
                // children.
                if (auto* sprite = dynamic_cast<const stage::Sprite*>(child.Get()); sprite && !sprite->FrameName().empty())
                    names.push_back(sprite->FrameName());
                walk(child.Get());
            }
        };
        walk(node);
        return names;
    }
    // Same walk as Pictures, for labels; empty texts stay in the list here.
    static std::vector<std::string> Texts(const stage::Node* node) {
        std::vector<std::string> texts;
        std::function<void(const stage::Node*)> walk = [&](const stage::Node* n) {
            for (const auto& child : n->Children()) {
                if (auto* label = dynamic_cast<const stage::TextLabel*>(child.Get())) texts.push_back(label->Text());
                walk(child.Get());
            }
        };
        walk(node);
        return texts;
    }
    // Depth-first search for the first button wired to the selector. Null means that there is
    // none, which the guild rows use as proof that they cannot be tapped.
    static stage::MenuButton* ButtonUnder(const stage::Node* node, const std::string& selector) {
        for (const auto& child : node->Children()) {
            if (auto* button = dynamic_cast<stage::MenuButton*>(child.Get()); button && button->SelectorName() == selector)
                return button;
            if (stage::MenuButton* found = ButtonUnder(child.Get(), selector)) return found;
        }
        return nullptr;
    }
    // Reads the whole log from disk and gives an empty string if the file cannot be opened. To
    // look only at new entries, note the size first and search from that offset.
    static std::string GameLogText() {
        std::ifstream file(GameLog::shareGameLog()->FilePath(0));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Compares whole names, not prefixes or parts.
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The comparison's rows: (tag, user data) in child order.
    std::vector<std::pair<int, int>> Rows() {
        // Own rows carry even tags from 500, the other side's odd tags from 501, each side in
        // steps of 2. The second number counts the rows of one side from 0. The two can drift
        // apart: a skipped hero may use up a tag, but it does not use up a row number.
        std::vector<std::pair<int, int>> rows;
        for (const auto& child : Compare()->actionNode->Children())
            if (dynamic_cast<TeamItem*>(child.Get())) rows.emplace_back(child->Tag(), heroui::NumberOf(child.Get()));
        return rows;
    }
    // Null when no child has the tag or when that child is not a TeamItem.
    TeamItem* Row(int tag) { return dynamic_cast<TeamItem*>(Compare()->actionNode->ChildByTag(tag)); }
    // Keeps only the frames with the given id, so other requests sent during the call do not
    // disturb a check on one kind of packet.
    nettest::Frames RequestsOf(const std::function<void()>& call, int id) {
        nettest::Frames kept;
        for (const auto& frame : FramesOf(call))
            if (frame.id == id) kept.push_back(frame);
        return kept;
    }
};

// --- the multi rankings ---------------------------------------------------------------------------

TEST_F(OtherLineupsTest, TheRankingAsksForItsKindAtLoadAndPerTabAndReopensOnTheLastTab) {
    // Set before the show, because the request at load takes its type from this static.
    MultiRankListUIView::CREATE_LAYER_TYPE = 2;
    nettest::Sends<CGRanksByTypePacket>([](const CGRanksByTypePacket& p) { EXPECT_EQ(p.m_type, 2); })(
        RequestsOf([&] { Show(GAME_EVENT_MULTI_RANK_LIST_SHOW); }, CGRanksByTypePacket::kPacketID));
    ASSERT_NE(Ranking(), nullptr);
    EXPECT_EQ(m_driver.LabelText("mLevelLB"), "Level");
    EXPECT_EQ(m_driver.LabelText("mFactionLB"), "Guilds");
    EXPECT_EQ(m_driver.LabelText("mMyRankLB"), "") << "nothing before the answer";

    // The tap both sends the request and moves the static to 1. The static survives the close
    // below, so the second show has to ask for type 1 and not for the 2 that the test began with.
    nettest::Sends<CGRanksByTypePacket>([](const CGRanksByTypePacket& p) { EXPECT_EQ(p.m_type, 1); })(
        RequestsOf([&] { Ranking()->onButtonSelect(Ranking()->mPowerBTN.Get()); }, CGRanksByTypePacket::kPacketID));
    EXPECT_EQ(MultiRankListUIView::CREATE_LAYER_TYPE, 1);
    Show(GAME_EVENT_MULTI_RANK_LIST_CLOSE);
    EXPECT_EQ(Ranking(), nullptr);
    nettest::Sends<CGRanksByTypePacket>([](const CGRanksByTypePacket& p) { EXPECT_EQ(p.m_type, 1); })(
        RequestsOf([&] { Show(GAME_EVENT_MULTI_RANK_LIST_SHOW); }, CGRanksByTypePacket::kPacketID));
    // Handlers ignore a call without a sender.
    EXPECT_TRUE(RequestsOf([&] { Ranking()->onButtonSelect(nullptr); }, CGRanksByTypePacket::kPacketID).empty());
}

TEST_F(OtherLineupsTest, EachTabShowsItsListWithTheOwnValueAndPlace) {
    // More than 32 bits hold, so the own value must be carried and printed in 64 bits.
    Self().GetPlayerData()->SetCombatPower(6000000000LL);
    Show(GAME_EVENT_MULTI_RANK_LIST_SHOW);
    // One tab with its answer and the expected labels. A place above 0 is printed; 0 and the
    // negative -2 both read "Not ranked". The disabled tab is the one already open.
    struct Case {
        int kind;
        std::uint32_t answerType;
        int ownPlace;
        std::string value, place, firstName;
        const char* disabledTab;
    };
    // The level tab (kind 0) asks for the server's type 0 and shows that list.
    const Case cases[] = {
        {0, 0, 3, "Lv 30", "Place 3", "Level first", "mLevelBTN"},
        {1, 1, 0, "Power 6000000000", "Not ranked", "Power first", "mPowerBTN"},
        {2, 2, -2, "Power 0", "Not ranked", "Guild first", "mFactionBTN"},  // no guild
    };
    // The ranking stays open over the cases, so each answer also has to replace the list, labels
    // and disabled tab of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Changes the kind directly instead of tapping, so no request goes out and only the answer
        // refreshes the view.
        MultiRankListUIView::CREATE_LAYER_TYPE = c.kind;
        RankOfFaction guild;
        guild.m_name.Set("Guild first");
        guild.m_level = 5;
        guild.m_rankValue = 9000000000LL;
        if (c.answerType == 2) {
            AnswerRanking(2, {}, c.ownPlace, {guild});
        } else {
            AnswerRanking(c.answerType, {Player(0x90, c.firstName.c_str(), kHeroA, 0)}, c.ownPlace);
        }
        EXPECT_EQ(m_driver.LabelText("mMyPowerLB"), c.value);
        EXPECT_EQ(m_driver.LabelText("mMyRankLB"), c.place);
        for (const char* tab : {"mLevelBTN", "mPowerBTN", "mFactionBTN"})
            EXPECT_EQ(m_driver.IsEnabled(tab), std::string(tab) != c.disabledTab) << tab;
        // Exactly one row: the entry of the previous kind must not stay beside the new one.
        ASSERT_EQ(Ranking()->rowCount(), 1u);
        const stage::TableCell* row = Ranking()->table()->CellAtIndex(0);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Has(Texts(row), c.firstName)) << testing::PrintToString(Texts(row));
        EXPECT_EQ(ButtonUnder(row, "onButtonLookInfo") != nullptr, c.kind != 2) << "guild rows have no tap";
    }
}

TEST_F(OtherLineupsTest, PlayerRowsShowBadgesPortraitsAndFullNames) {
    Show(GAME_EVENT_MULTI_RANK_LIST_SHOW);
    // A name that fills all 32 bytes, without a zero byte on the wire.
    RankOfPlayerLevel full = Player(0x91, "", 4321, 0);
    // 26 letters and 6 digits fill the field to the last byte. A reader that looked for a closing
    // zero would run on into the next field, so row 2 is checked below for exactly these 32
    // characters.
    full.m_name.SetBytes("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);
    AnswerRanking(0, {Player(0x90, "First", kHeroA, 3), Player(0x92, "Second", kHeroB, 0), full,
                      Player(0x93, "Fourth", kHeroC, 1)},
                  1);
    struct Case {
        std::size_t row;
        std::vector<std::string> present, absent;
    };
    // The VIP picture's number is the level minus one: level 3 gives ZV_vip_2.png and level 1
    // gives ZV_vip_0.png. Level 0 must give no picture, where plain subtraction would ask for
    // ZV_vip_-1.png. Rank pictures exist for the first three rows only; the fourth shows its place
    // as text.
    const Case cases[] = {
        {0, {"zhfx_hero21", "ZV_Public_HeroIcon_1.png", "ZV_vip_2.png", "ZV_MagicBook_rank1.png"}, {}},
        {1, {"ZV_MagicBook_rank2.png"}, {"ZV_vip_0.png", "ZV_vip_-1.png"}},
        // A portrait without a HeroAttr row: no portrait, the frame of quality 1.
        {2, {"ZV_Public_HeroIcon_0.png", "ZV_MagicBook_rank3.png"}, {"zhfx_"}},
        {3, {"ZV_vip_0.png"}, {"ZV_MagicBook_rank4.png"}},
    };
    for (const Case& c : cases) {
        const stage::TableCell* row = Ranking()->table()->CellAtIndex(c.row);
        ASSERT_NE(row, nullptr) << c.row;
        const std::vector<std::string> pictures = Pictures(row);
        for (const std::string& name : c.present)
            EXPECT_TRUE(Has(pictures, name)) << c.row << " " << name << " " << testing::PrintToString(pictures);
        // The match is on the full name, so "zhfx_" here means a portrait name with nothing after
        // the prefix.
        for (const std::string& name : c.absent) EXPECT_FALSE(Has(pictures, name)) << c.row << " " << name;
    }
    EXPECT_TRUE(Has(Texts(Ranking()->table()->CellAtIndex(2)), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
    EXPECT_TRUE(Has(Texts(Ranking()->table()->CellAtIndex(0)), "Power 7000000000"));
    // The entries carry no place of their own; the row's position gives it, so index 3 reads
    // "Place 4".
    EXPECT_TRUE(Has(Texts(Ranking()->table()->CellAtIndex(3)), "Place 4"));
}

TEST_F(OtherLineupsTest, APortraitAsksForThatPlayersLineupButTheOwnOneOnlyClicks) {
    // Showing the ranking inside FramesOf and dropping the result keeps its load request out of
    // the frames checked later.
    FramesOf([&] { Show(GAME_EVENT_MULTI_RANK_LIST_SHOW); });
    // Row 0 carries the own guid and row 1 the rival's. The guid is what tells them apart, not the
    // name or the place.
    AnswerRanking(0, {Player(Self().GetGUID().Value(), "Me", kHeroA, 0), Player(kRival, "Rival", kHeroB, 0)}, 1);
    // The click counts below are totals since this call: 1 after the own portrait and 2 after the
    // rival's. Both taps click, but only the second sends a request.
    sys::AudioEngine::Shared().ClearCalls();
    stage::MenuButton* own = ButtonUnder(Ranking()->table()->CellAtIndex(0), "onButtonLookInfo");
    ASSERT_NE(own, nullptr);
    const nettest::Frames frames = FramesOf([&] { Ranking()->onButtonLookInfo(own); });
    EXPECT_TRUE(frames.empty()) << frames.size() << " " << (frames.empty() ? 0 : frames[0].id);
    EXPECT_EQ(testenv::ButtonClicks(), 1);
    stage::MenuButton* rival = ButtonUnder(Ranking()->table()->CellAtIndex(1), "onButtonLookInfo");
    nettest::Sends<CGArenaAskDetailPacket>([](const CGArenaAskDetailPacket& p) {
        EXPECT_EQ(p.m_guid, X_GUID(kRival));
        EXPECT_EQ(p.m_value, 0);
        EXPECT_EQ(p.m_infoType, 4);
    })(FramesOf([&] { Ranking()->onButtonLookInfo(rival); }));
    EXPECT_EQ(testenv::ButtonClicks(), 2);
}

TEST_F(OtherLineupsTest, ATabKeepsTheRowsUntilItsAnswerCameAndAnUnarrivedListLeavesThemEmpty) {
    Show(GAME_EVENT_MULTI_RANK_LIST_SHOW);
    // Three level rows and own place 2, so that the later checks can tell a kept row count from a
    // cleared one and "Not ranked" from a leftover "Place 2".
    AnswerRanking(0, {Player(1, "A", kHeroA, 0), Player(2, "B", kHeroA, 0), Player(3, "C", kHeroA, 0)}, 2);
    Ranking()->onButtonSelect(Ranking()->mPowerBTN.Get());
    Settle();
    EXPECT_TRUE(Has(Texts(Ranking()->table()->CellAtIndex(0)), "A")) << "the rows change only with the answer";
    // A refresh before the power list ever came: the count stays, the rows are empty.
    Show(GAME_EVENT_MULTI_RANK_LIST_UPDATE);
    // The three cells are still there, yet none has children: the rows of the level list must not
    // pass for power rows.
    EXPECT_EQ(Ranking()->rowCount(), 3u);
    ASSERT_NE(Ranking()->table()->CellAtIndex(0), nullptr);
    EXPECT_TRUE(Ranking()->table()->CellAtIndex(0)->Children().empty());
    EXPECT_EQ(m_driver.LabelText("mMyRankLB"), "Not ranked");
    // An unknown kind shows no rows of any list.
    Ranking()->onButtonSelect([] {
        // The handler reads the kind from the sender's tag. 1009 lies outside the range of the
        // real tabs, whose first and last tags are 1001 and 1003.
        auto* tab = stage::MenuButton::Create();
        tab->SetTag(1009);
        return tab;
    }());
    Show(GAME_EVENT_MULTI_RANK_LIST_UPDATE);
    EXPECT_TRUE(Ranking()->table()->CellAtIndex(0)->Children().empty());
}

// --- the road from a portrait to the comparison and back -------------------------------------------

TEST_F(OtherLineupsTest, TheServersLineupOpensTheComparisonWhoseCloseReturnsToTheRanking) {
    OwnLineup({kHeroA});
    Show(GAME_EVENT_MULTI_RANK_LIST_SHOW);
    AnswerRanking(0, {Player(kRival, "Rival", kHeroB, 0)}, 1);
    // Sends the request as a player would. Its frames are dropped here, since the test of the
    // portrait tap checks them.
    FramesOf([&] { Ranking()->onButtonLookInfo(ButtonUnder(Ranking()->table()->CellAtIndex(0), "onButtonLookInfo")); });

    auto answer = std::make_unique<GCNewHeroListPacket>();
    answer->m_owner = X_GUID(kRival);
    answer->m_containerType = 0;
    // This purpose files the heroes as the other line-up and opens the comparison; the handler is
    // then expected to leave compareFrom at 5.
    answer->m_purpose = 6;
    answer->m_heroCount = 2;
    // Two heroes at positions 0 and 1 of the other side, which become the rows tagged 501 and 503.
    for (int i = 0; i < 2; ++i) {
        answer->m_heroes[i].m_attr.m_guid = X_GUID(0x700 + i);
        answer->m_heroes[i].m_attr.m_tableId = i == 0 ? kHeroB : kHeroC;
        answer->m_heroes[i].m_attr.m_level = 12;
    }
    answer->m_ownerName.Set("Rival");
    answer->m_teamPower = 4242;
    // Differs from the heroes' level 12, so "Lv.33" can only come from the owner's value and not
    // from a hero.
    answer->m_ownerValue = 33;
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*answer)));
    Tick();
    Settle();
    EXPECT_EQ(Pool().compareFrom, 5);
    ASSERT_NE(Compare(), nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, int>>{{500, 0}, {501, 0}, {503, 1}}));
    EXPECT_EQ(m_driver.LabelText("otherNameTxt"), "Rival");
    EXPECT_EQ(m_driver.LabelText("otherLvTxt"), "Lv.33");
    EXPECT_EQ(m_driver.LabelText("otherFighTxt"), "Power 4242");

    Compare()->onButtonClose(nullptr);
    // Reads the events that the close has just queued, before another tick hands them out. The
    // whole list is compared, so order counts: the comparison closes first and the ranking comes
    // last, after the main page.
    testenv::PushedEvents events;
    EXPECT_EQ(events.Ids(), (std::vector<int>{GAME_EVENT_TEAMCOMPARE_CLOSE, GAME_EVENT_MAINPAGE_SHOW,
                                              GAME_EVENT_MULTI_RANK_LIST_SHOW}));
}

// --- the comparison -------------------------------------------------------------------------------

TEST_F(OtherLineupsTest, RowsStandForTheHeroesTheDetailShowsNumberedInItsOrder) {
    // Own heroes at positions 1 and 4 only.
    std::vector<ObjectHero*> own = OwnLineup({0, kHeroA, 0, 0, kHeroB});
    ObjectHero* a = ForeignHero(0x501, kHeroC);
    ObjectHero* c = ForeignHero(0x503, kHeroD);
    OtherLineup({a, nullptr, c});
    Show(GAME_EVENT_TEAMCOMPARE_SHOW);
    ASSERT_NE(Compare(), nullptr);
    // Empty own positions take no tag, so the heroes at positions 1 and 4 get 500 and 502. The
    // other side counts its gap: the third entry has index 2 and gets 501 + 2 * 2 = 505, while 503
    // stays unused. It is still that side's second row, hence number 1.
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, int>>{{500, 0}, {502, 1}, {501, 0}, {505, 1}}));
    const float height = Compare()->teamItembg->ContentSize().height;
    // y grows upwards, so the second row lies 1.05 item heights below the first. The x of each
    // column comes from its own background node, teamItembg1 for the own side and teamItembg for
    // the other.
    EXPECT_FLOAT_EQ(Row(500)->Position().y - Row(502)->Position().y, height * 1.05f);
    EXPECT_FLOAT_EQ(Row(500)->Position().x, Compare()->teamItembg1->Position().x);
    EXPECT_FLOAT_EQ(Row(501)->Position().x, Compare()->teamItembg->Position().x);
    EXPECT_EQ(m_driver.LabelText("NameTxt"), Self().GetPlayerData()->getName());
    EXPECT_EQ(m_driver.LabelText("otherFighTxt"), "Power 5000000000");

    // Tapping C opens C.
    Pool().lineupIndex = 0;
    sys::AudioEngine::Shared().ClearCalls();
    // Goes through the row's real button, so its wiring is tested as well. The index stored is the
    // row number 1, not the list index 2, because the detail counts only the heroes it shows.
    Row(505)->detailsButton()->Activate();
    EXPECT_EQ(Pool().compareTag, 505);
    EXPECT_EQ(Pool().lineupIndex, 1);
    EXPECT_EQ(testenv::AudioCalls("ge_btn_sel"), 1);
    Settle();
    ASSERT_NE(Detail(), nullptr);
    EXPECT_EQ(Detail()->heroInView(), c);
    EXPECT_EQ(Pool().selectHero, c);
    (void)own;
}

TEST_F(OtherLineupsTest, AnOwnHeroWithoutItsDataGetsNoRowAndTheNextRowOpensTheNextHero) {
    // Three heroes without gaps; the middle one then loses its data, which unlike an empty
    // position still uses up a tag.
    std::vector<ObjectHero*> own = OwnLineup({kHeroA, kHeroB, kHeroC});
    own[1]->SetDataReady(false);
    OtherLineup({}, 0);  // the friend's side, with no friend selected: an empty column
    Show(GAME_EVENT_TEAMCOMPARE_SHOW);
    // The hero without data would have been 502. The third hero therefore keeps 504, but moves up
    // to row number 1.
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, int>>{{500, 0}, {504, 1}}));
    Pool().lineupIndex = 0;
    Compare()->onButtonHeroTeamInfo(Row(504));
    Settle();
    ASSERT_NE(Detail(), nullptr);
    // Side 1 is the own side, chosen by the even tag 504.
    EXPECT_EQ(Detail()->side(), 1);
    EXPECT_EQ(Detail()->heroInView(), own[2]);
}

TEST_F(OtherLineupsTest, TheCloseReturnsWhereTheComparisonCameFrom) {
    struct Case {
        // An origin, the events expected after the comparison's own close event, and the id of the
        // request that goes with them. An unknown origin such as 9 goes the same way as 0.
        int origin;
        std::vector<int> events;
        int request;  // 0: none
    };
    const Case cases[] = {
        {0, {GAME_EVENT_GOODFRIEND_SHOW}, 0},
        {1, {GAME_EVENT_RANKLIST_SHOW}, 0},
        {2, {GAME_EVENT_CHATMESSAGE_SHOW}, 0},
        {3, {GAME_EVENT_TOURNAMENT_SHOW}, 550},
        {4, {GAME_EVENT_MAINPAGE_SHOW}, 3002},
        {5, {GAME_EVENT_MAINPAGE_SHOW, GAME_EVENT_MULTI_RANK_LIST_SHOW}, 0},
        {6, {GAME_EVENT_MAINPAGE_SHOW, GAME_EVENT_POWER_STORE_SHOW}, 0},
        {9, {GAME_EVENT_GOODFRIEND_SHOW}, 0},
    };
    OwnLineup({kHeroA});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        OtherLineup({}, c.origin);
        Show(GAME_EVENT_TEAMCOMPARE_SHOW);
        ASSERT_NE(Compare(), nullptr);
        Pool().compareFrom = c.origin == 5 ? 1 : 5;  // a later change does not move the way back
        Pool().lineupIndex = c.origin % 2 ? 4 : 7;     // reset only while 0..5
        std::vector<int> pushed;
        std::vector<int> requests;
        // The events are read inside the call, right after the close, while they are still queued.
        // Of the frames, only the two ids that the table names are kept.
        for (const auto& frame : FramesOf([&] {
                 Compare()->onButtonClose(nullptr);
                 // The waiting indicator that a request raises aside.
                 for (int id : testenv::PushedEvents().Ids())
                     if (id != GAME_EVENT_DYNAMIC_LOAD_SHOW && id != GAME_EVENT_DYNAMIC_LOAD_CLOSE) pushed.push_back(id);
             }))
            if (frame.id == 550 || frame.id == 3002) requests.push_back(frame.id);
        std::vector<int> expected = {GAME_EVENT_TEAMCOMPARE_CLOSE};
        expected.insert(expected.end(), c.events.begin(), c.events.end());
        EXPECT_EQ(pushed, expected);
        EXPECT_EQ(requests, c.request ? std::vector<int>{c.request} : std::vector<int>{});
        EXPECT_EQ(Pool().lineupIndex, c.origin % 2 ? 0 : 7);
        // Lets the queued screens open, then closes the comparison so that the next case shows it
        // again with its own origin.
        Settle();
        Show(GAME_EVENT_TEAMCOMPARE_CLOSE);
    }
}

TEST_F(OtherLineupsTest, WithoutASignedPlayerTheComparisonLogsAndBuildsNoRows) {
    OwnLineup({kHeroA});
    OtherLineup({ForeignHero(0x601, kHeroB), ForeignHero(0x602, kHeroC)});
    Show(GAME_EVENT_TEAMCOMPARE_SHOW);
    // One own row and two of the other side, so there is something to clear before the rebuild.
    ASSERT_EQ(Rows().size(), 3u);
    // The item box tip changes nothing.
    Show(GAME_EVENT_ITEM_BOX_TIP);
    EXPECT_EQ(Rows().size(), 3u);
    // The offset for the search below, so that an earlier entry with the same word cannot satisfy
    // it.
    const std::size_t logged = GameLogText().size();
    // Walks a copy, since RemoveChild changes the list being walked. With the old rows gone, any
    // row found at the end must come from the update.
    for (const auto& child : std::vector<stage::Ptr<stage::Node>>(Compare()->actionNode->Children()))
        Compare()->actionNode->RemoveChild(child.Get(), true);
    // From here on Self() must not be used. The update is called directly and has to stop before
    // it builds a row.
    Objects().DestroyObject(&Self());
    Compare()->onDataUpdate(true);
    EXPECT_NE(GameLogText().find("pSelf", logged), std::string::npos);
    EXPECT_TRUE(Rows().empty());
}

// --- the compared hero detail ---------------------------------------------------------------------

TEST_F(OtherLineupsTest, TheTagsParityChoosesTheSideAndTheIndexTheHeroInView) {
    // Heroes at positions 0, 2 and 5. The detail closes the gaps, so index 2 means own[5] and not
    // own[2].
    std::vector<ObjectHero*> own = OwnLineup({kHeroA, 0, kHeroB, 0, 0, kHeroC});
    ObjectHero* x = ForeignHero(0x611, kHeroC);
    ObjectHero* y = ForeignHero(0x612, kHeroD);
    OtherLineup({x, nullptr, y});
    // An odd tag means the other side (0), an even one the own side (1). shown lists the heroes
    // without gaps, while pages may be larger: the other side has two heroes but three pages, its
    // null entry included. A null title stands for the own player's name.
    struct Case {
        int tag, index;
        int side;
        const char* title;
        std::vector<ObjectHero*> shown;
        std::size_t pages;
        ObjectHero* inView;
    };
    const Case cases[] = {
        {503, 1, 0, "Rival", {x, y}, 3, y},  // the other side's pages count its whole list
        {502, 2, 1, nullptr, {own[0], own[2], own[5]}, 3, own[5]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Tag and index are set before the show, because the detail chooses its side and hero when
        // it opens.
        Pool().compareTag = c.tag;
        Pool().lineupIndex = c.index;
        Show(GAME_EVENT_OTHERHEROINFO_SHOW);
        ASSERT_NE(Detail(), nullptr);
        EXPECT_EQ(Detail()->side(), c.side);
        EXPECT_EQ(m_driver.LabelText("heroNameTxt"), c.title ? c.title : Self().GetPlayerData()->getName());
        EXPECT_EQ(Detail()->pager().Shown(), c.shown);
        ASSERT_NE(Detail()->pager().Strip(), nullptr);
        EXPECT_EQ(Detail()->pager().Strip()->getPageCount(), static_cast<int>(c.pages));
        // The icons are numbered 10 * k + 1, so three of them carry 1, 11 and 21.
        for (std::size_t k = 0; k < c.shown.size(); ++k) {
            ASSERT_NE(Detail()->pager().Icon(static_cast<int>(k)), nullptr) << k;
            EXPECT_EQ(heroui::NumberOf(Detail()->pager().Icon(static_cast<int>(k))), 10 * static_cast<int>(k) + 1);
        }
        EXPECT_EQ(Detail()->heroInView(), c.inView);
        EXPECT_EQ(Pool().selectHero, c.inView);
        EXPECT_EQ(Detail()->pager().Icon(c.index)->getShowStatus(), 1);
        Show(GAME_EVENT_OTHERHEROINFO_CLOSE);
    }
}

TEST_F(OtherLineupsTest, BondsAreActiveOnlyWithAPartnerOnThatSide) {
    struct Case {
        const char* name;
        std::vector<int> others;  // the other side's heroes beside the bonded one in view
        bool active;
    };
    const Case cases[] = {
        {"the partner's family on the side", {kHeroB}, true},
        {"the bonded hero alone", {}, false},
        {"no partner on the side", {kHeroC}, false},
    };
    // Counts on over all cases, so no case gets a hero object made for an earlier one.
    std::uint64_t guid = 0x900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ObjectHero*> heroes = {ForeignHero(++guid, kBonded)};
        for (int id : c.others) heroes.push_back(ForeignHero(++guid, id));
        OtherLineup(heroes);
        // An odd tag, so the partner is looked for among the other side's heroes.
        Pool().compareTag = 501;
        Pool().lineupIndex = 0;
        Show(GAME_EVENT_OTHERHEROINFO_SHOW);
        EXPECT_EQ(Detail()->skillTit->Text(), "Bonds");
        const auto& skill = Detail()->skill;
        // Both labels are required before their texts are read: the bonded hero's row names two
        // bonds, so the third label must stay hidden.
        ASSERT_TRUE(skill[0]->IsVisible() && skill[1]->IsVisible());
        EXPECT_EQ(skill[0]->Text(), "[Brothers]");
        // Yellow marks an active bond. Comparing the test for yellow with c.active covers both
        // outcomes in one line.
        EXPECT_EQ(skill[0]->Color() == (stage::Color3{247, 206, 0}), c.active);
        EXPECT_EQ(skill[1]->Text(), "[Alone]");
        EXPECT_EQ(skill[1]->Color(), (stage::Color3{95, 95, 95})) << "a bond naming one number";
        EXPECT_FALSE(skill[2]->IsVisible());
    }
}

TEST_F(OtherLineupsTest, EquipmentSlotsShowPiecesButOnlyTheOwnSideOpensTheList) {
    // The first hero wears pieces; the second is of kind 1 and is shown later with index 1.
    std::vector<ObjectHero*> own = OwnLineup({kHeroA, herotest::kHeroKindOne});
    Piece(0x31, herotest::kSetHelm, own[0]);
    Piece(0x32, herotest::kSetArmour, own[0]);
    Piece(0x33, herotest::kLoneBoots, nullptr);  // unworn, point 3
    Pool().compareTag = 500;
    Pool().lineupIndex = 0;
    Show(GAME_EVENT_OTHERHEROINFO_SHOW);
    OherHeroInfoUIView* detail = Detail();
    ASSERT_NE(detail, nullptr);
    // Slot tags count from 1 while the arrays count from 0: tag 1 belongs to equip[0] and the
    // empty boots slot equip[2] is position 3.
    EXPECT_NE(dynamic_cast<EquipBtn*>(detail->equipLayer()->ChildByTag(1)), nullptr);
    EXPECT_FALSE(detail->equip[0]->IsVisible()) << "a filled slot's item is hidden";
    EXPECT_TRUE(detail->equip[2]->IsVisible());
    EXPECT_EQ(detail->name[2]->Text(), "Boots");
    // Counts the children with the ring tag, one for each of the two worn set pieces.
    int rings = 0;
    for (const auto& child : detail->equipLayer()->Children()) rings += child->Tag() == OherHeroInfoUIView::kSetRingTag;
    EXPECT_EQ(rings, 2);
    // Each new hero in view replaces the six slot backgrounds rather than adding six more.
    detail->updateHeroNature();
    detail->updateHeroNature();
    EXPECT_EQ(detail->centerNode->Children().size(), 6u);

    // An empty slot with a matching piece in the bag opens the list in wear mode.
    detail->heroEquipInfoCallBack(detail->equip[2].Get());
    testenv::PushedEvents events;
    EXPECT_TRUE(events.Has(GAME_EVENT_EQUIP_LIST_SHOW));
    // Position 3 is the tag of equip[2], and no piece is preselected because the slot is empty.
    EXPECT_EQ(Pool().selectPos, 3);
    EXPECT_EQ(Pool().equipListType, 1);
    EXPECT_EQ(Pool().selectEquip, nullptr);
    // Lets the queued list open and then closes it, so the next part starts without it.
    Settle();
    Show(GAME_EVENT_EQUIP_LIST_CLOSE);

    // A hero of kind 1 shows only the slot backgrounds.
    Pool().lineupIndex = 1;
    // The detail was not closed in between, so this show has to take up the new index on a view
    // that is already open.
    Show(GAME_EVENT_OTHERHEROINFO_SHOW);
    EXPECT_EQ(Detail()->heroInView(), own[1]);
    EXPECT_TRUE(Detail()->equipLayer()->Children().empty());
    EXPECT_EQ(Detail()->name[0]->Text(), "");

    // The other side's slots open nothing, even where the player's bag holds a matching piece.
    OtherLineup({ForeignHero(0x620, kHeroB)});
    Pool().compareTag = 501;
    Pool().lineupIndex = 0;
    Show(GAME_EVENT_OTHERHEROINFO_SHOW);
    EXPECT_TRUE(Detail()->equip[2]->IsVisible());
    // Hands out what the show left queued, so that the check below sees only the events of the
    // tap.
    EventSystem::GetSingleton()->Tick(0);
    Detail()->heroEquipInfoCallBack(Detail()->equip[2].Get());
    EXPECT_FALSE(testenv::PushedEvents().Has(GAME_EVENT_EQUIP_LIST_SHOW));
}

TEST_F(OtherLineupsTest, TheDetailPlaysItsSoundAfterASecondAndClosesBackToTheComparison) {
    OwnLineup({kHeroA});
    Pool().compareTag = 500;
    sys::AudioEngine::Shared().ClearCalls();
    Show(GAME_EVENT_OTHERHEROINFO_SHOW);
    ASSERT_NE(Detail(), nullptr);
    // Checks at 0.5, 1.5 and 3.5 seconds in all: silent before the first second is over, played
    // once after it, and not repeated later.
    m_driver.RunFor(0.5f);
    EXPECT_EQ(testenv::AudioCalls("ZV_team_panel.wav"), 0);
    m_driver.RunFor(1.0f);
    EXPECT_EQ(testenv::AudioCalls("ZV_team_panel.wav"), 1);
    m_driver.RunFor(2.0f);
    EXPECT_EQ(testenv::AudioCalls("ZV_team_panel.wav"), 1) << "once";

    // Empties the queue first, because the comparison below is with the full list of events and a
    // leftover would break it.
    EventSystem::GetSingleton()->Tick(0);
    Detail()->onButtonClose(nullptr);
    EXPECT_EQ(testenv::PushedEvents().Ids(),
              (std::vector<int>{GAME_EVENT_OTHERHEROINFO_CLOSE, GAME_EVENT_TEAMCOMPARE_SHOW}));
}

// --- the layouts ----------------------------------------------------------------------------------

class OtherLineupLayoutsTest : public testenv::LayoutBindingTest {
protected:
    // The names given to Register must match the class names stored in the layouts, or the reader
    // cannot create the views. Path and loaders therefore have to be in place before the first
    // Read.
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/hero/");
        m_reader.Register("MultiRankListUIView", MultiRankListUIViewLoader::loader());
        m_reader.Register("TeamCompareUIView", TeamCompareUIViewLoader::loader());
        m_reader.Register("OtherHeroInfoUIView", OtherHeroInfoUIViewLoader::loader());
    }
};

// Reads the game's real layout files, so a node renamed or a button rewired there shows up here as
// a null member or an unhandled name.
TEST_F(OtherLineupLayoutsTest, TheThreeLayoutsBindEveryMemberAndButton) {
    auto* ranking = Read<MultiRankListUIView>("MultiRankList.ccbi");
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(testenv::UnhandledButtons(*ranking), std::vector<std::string>{});
    for (const auto* tab : {ranking->mLevelBTN.Get(), ranking->mPowerBTN.Get(), ranking->mFactionBTN.Get()})
        ASSERT_NE(tab, nullptr);
    // The tab handler works by tag, so these numbers in the layout decide which list a tab asks
    // for.
    EXPECT_EQ(ranking->mLevelBTN->Tag(), 1001);
    EXPECT_EQ(ranking->mFactionBTN->Tag(), 1003);
    EXPECT_NE(ranking->mMyRankLB, nullptr);

    auto* compare = Read<TeamCompareUIView>("TeamCompare.ccbi");
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(testenv::UnhandledButtons(*compare), std::vector<std::string>{});
    EXPECT_NE(compare->actionNode, nullptr);
    EXPECT_NE(compare->teamItembg, nullptr);
    EXPECT_NE(compare->teamItembg1, nullptr);
    EXPECT_NE(compare->otherFighTxt, nullptr);

    auto* detail = Read<OherHeroInfoUIView>("OtherHeroInfo.ccbi");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(testenv::UnhandledSelectors(*detail), std::vector<std::string>{});
    for (int k = 0; k < OherHeroInfoUIView::kSlots; ++k) {
        EXPECT_NE(detail->item[k], nullptr) << k;
        ASSERT_NE(detail->equip[k], nullptr) << k;
        // The slot's tag becomes the position stored for the equipment list, so it has to be the
        // array index plus one.
        EXPECT_EQ(detail->equip[k]->Tag(), k + 1);
        EXPECT_NE(detail->name[k], nullptr) << k;
    }
    for (const auto& label : detail->skill) EXPECT_NE(label, nullptr);
    EXPECT_NE(detail->mAwakeBTN, nullptr);
}

}  // namespace
