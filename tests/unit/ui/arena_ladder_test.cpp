// The arena ladder over the test game server: the rows by rank, the player's and the entries' rows,
// challenges and the refill offer, line-ups, replays from the view's own copies, the tabs, the prize,
// the report rows, the load steps and the tab a fight returns to.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Arena/CGArenaAskBuyPacket.h"
#include "Arena/CGArenaAskChangeReportDataPacket.h"
#include "Arena/CGArenaAskDetailPacket.h"
#include "Arena/CGArenaAskEnterPacket.h"
#include "Arena/CGArenaAskPrizePacket.h"
#include "Arena/CGArenaChallengePacket.h"
#include "Arena/GCArenaAskEnterRetPacket.h"
#include "Arena/GCArenaChallengePrizePacket.h"
#include "Arena/GCChangeReportDataPacket.h"
#include "AudioCalls.h"
#include "CommonPopView.h"
#include "EquipBtn.h"
#include "FightReturnKit.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "NewGoodsData.h"
#include "ObjectSelf.h"
#include "PacketHandlers.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "Service/CGAskClearUINoticeDataPacket.h"
#include "SoundSystem.h"
#include "SportsData.h"
#include "SystemTimer.h"
#include "VIPData.h"
#include "arena/RankListUIView.h"
#include "arena/RefillOffer.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/Clock.h"

namespace {

constexpr int kPrizeTable = RankListUIView::kPrizeTable;
// The three heroes differ in quality (4, 2 and 5) and in head name, so a test can tell which row a
// head came from. kDefaultHero is the row used when an entry's portrait has none.
constexpr int kEntryHero = 30100, kDefaultHero = 70100, kPlayerHead = 30200;
constexpr int kDuelItem = 12004001, kOtherDuelItem = 12004002, kTonic = 12002001;
// One row is 0.135 of a 960 high screen, 129.6 units. The scroll checks count in this unit.
constexpr float kRow = 0.135f * 960;

// Sets up the tables, the clock and the player that the ladder tests share. A test fills the store
// with Ladder, opens the screen with Open, then reads rows through Row, RowButton and RowTexts,
// which find the view anew on each call and so survive a reopening.
class ArenaLadderTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        m_tables.Define(testenv::kCommonItemTable, {"CommonItem.tab", 27, {}, {1, 2, 3, 4, 5}, {}});
        // Column 8 is the goods class and column 26 the uses allowed in a day. The two duel items
        // are of class 4, which the refill looks for, one with a limit of 3 and one with -1 for no
        // limit; the tonic is of class 2 and must be passed over.
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kDuelItem)}, {1, "Duel"}, {8, "4"}, {26, "3"}});
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kOtherDuelItem)}, {1, "Duel2"}, {8, "4"}, {26, "-1"}});
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kTonic)}, {1, "Tonic"}, {8, "2"}, {26, "-1"}});
        // Column 7 lets a player of VIP level 1 buy challenges 5 times, so after 2 purchases the
        // offer reads "Buy 3 more?" and after 5 it turns to recharging.
        m_tables.Row(testenv::kVipTable, {{0, "1"}, {7, "5"}});
        m_tables.Define(kPrizeTable, {"ArenaPrize.tab", 2, {}, {}, {}});
        // Badge rank 3, which Ladder's entries and the player both have, earns 40. Any other badge
        // rank has no row and shows an empty prize.
        m_tables.Row(kPrizeTable, {{0, "3"}, {1, "40"}});
        // Column 5 is the hero's quality and column 50 the end of the head picture's name, so
        // "knight" leads to zhfx_knight.
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kEntryHero)}, {5, "4"}, {50, "knight"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kDefaultHero)}, {5, "2"}, {50, "recruit"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kPlayerHead)}, {5, "5"}, {50, "queen"}});
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {10008, "Buy %d more?"}, {13311, "Arena"}, {13315, "Recharge for more?"}, {13316, "Recharge"},
                 {21001, "Later"}, {11112, "Badge "}, {13002, "Prize"}, {16013, "Badges:"}, {16011, "Left:"},
                 {16012, "Next in %s"}, {16030, "Prize in %s"}, {16001, "Gain:"}, {16018, "Power:"},
                 {16003, "No."}, {16002, "Fight"}, {16004, "Replay"}, {16005, "Report"}, {16006, "Defended"},
                 {16007, "Fell"}, {16008, "Won"}, {16009, "Lost"}, {16014, "["}, {16015, "] beat ["},
                 {16016, "]"}, {16022, " challenged you and "}, {16023, "You challenged "}, {16024, " and "},
                 {16025, "won"}, {16026, "lost"}, {16027, "A robot hides its team"}, {16028, "Duel"},
                 {16029, "] now ranks "}, {16031, ", badges +"}, {16032, "%02d-%02d %02d:%02d"},
                 {25105, "Ladder"}, {25106, "Reports"}, {25107, "Duels"}})
            UiText(id, text);
        m_tables.GuideStep(101, 1, "RankListUI");
    }

    void SetUp() override {
        itemtest::ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The source reads m_wall through this, so moving the member moves the clock. TearDown has
        // to take the source away before the fixture is gone.
        sys::SetWallSource([this] { return m_wall; });
        SystemTimer::GetSingleton()->SetServerTime(m_wall);
        SoundSystem::GetSingleton()->Initial();
        PlayerData& player = Player();
        player.setName("Me");
        player.SetLevel(30);
        player.setBadgeRank(3);
        player.SetCombatPower(4321);
        player.setHeadIconId(kPlayerHead);
        player.getVIPData()->setVipLvl(1);
        // This static and the pool's battleSource keep their values from one test to the next, so
        // both start from a known state.
        SecretStoreUIView::s_beginType = -1;
        Pool().battleSource = 0;
    }
    void TearDown() override {
        // The base tears down first, while the clock still works; the lambda goes after it, with
        // m_wall still alive.
        itemtest::ItemScreenTest::TearDown();
        sys::SetWallSource({});
    }

    PlayerData& Player() { return *Self().GetPlayerData(); }
    SportsData& Sports() { return *Pool().getSportsData(); }
    RankListUIView* View() const { return ViewOf<RankListUIView, RankListUI>(); }

    // A request of an id already sent goes out again only in a later server second.
    void PassASecond() {
        ++m_wall;
        Settle();
    }

    // The player at `rank` with challenges left; the top `first` ranks 1.. and `second` ranks around
    // the player's, odd ranks robots, every entry with the entry hero's head.
    void Ladder(int rank, int first, int second, int left = 3) {
        SportsData& s = Sports();
        s.m_rank = rank;
        s.m_challengesTotal = 15;
        // The store keeps the used challenges, not those left: 3 left of 15 is written as 12 used,
        // and 0 left as 15.
        s.m_challengesUsed = 15 - left;
        s.m_pendingPrize = 7;
        s.m_firstCount = first;
        s.m_secondCount = second;
        // The slots past the two counts are filled as well, so a row drawn beyond a count would
        // show up as an extra entry instead of a blank. The second list starts at rank - second /
        // 2 in whole numbers: for rank 30 and 3 entries that is 30 - 1, giving ranks 29, 30 and
        // 31.
        for (int i = 0; i < SportsData::kMemberCapacity; ++i) {
            Member(s.m_firstMembers[i], i + 1);
            Member(s.m_secondMembers[i], rank - second / 2 + i);
        }
    }
    // The fields follow from the rank, so a test can work out what a row must show: rank 2 has
    // guid 0x9002, name P2, level 22 and power 2000, and its m_entryValue of 0 marks a player
    // where an odd rank gets 1 for a robot.
    static void Member(ArenaMember& m, int rank) {
        m.CleanUp();
        m.m_rank = rank;
        m.m_guid = X_GUID(0x9000 + static_cast<std::uint64_t>(rank));
        m.m_name.Set(("P" + std::to_string(rank)).c_str());
        m.m_badgeRank = 3;
        m.m_level = 20 + rank;
        m.m_shownValue = 1000LL * rank;
        m.m_entryValue = rank % 2;
        m.m_portrait = kEntryHero;
    }
    // The source is set before the show event because the opening picks its tab from it. The event
    // is only queued by Push; FramesOf lets it run, so the view exists when View is called.
    RankListUIView* Open(int source = 1) {
        Pool().battleSource = source;
        FramesOf([] { Push(GAME_EVENT_RANKLIST_SHOW); });  // the load's requests are out of the way
        return View();
    }
    stage::TableCell* Row(std::size_t i) { return itemtest::CellInView(View() ? View()->table() : nullptr, i); }
    stage::MenuButton* RowButton(std::size_t i, const std::string& selector) {
        stage::TableCell* cell = Row(i);
        return cell ? itemtest::ButtonUnder(cell, selector) : nullptr;
    }
    // A missing row gives an empty list, so Has then answers false without a crash. A test that
    // expects a text to be absent should therefore know that the row is there.
    std::vector<std::string> RowTexts(std::size_t i) {
        std::vector<std::string> texts;
        if (stage::TableCell* cell = Row(i))
            for (stage::TextLabel* label : itemtest::NodesUnder<stage::TextLabel>(cell)) texts.push_back(label->Text());
        return texts;
    }
    // Compares whole labels, not parts: "No.3" is not found in a label "No.30".
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    ModalDialogView* Dialog() {
        const auto dialogs = itemtest::NodesUnder<ModalDialogView>(View());
        return dialogs.empty() ? nullptr : dialogs.front();
    }
    // The caller hands the report over to the pool. A duel is made with the guid X_GUID::kNone, a
    // report of the player's own fights with a real one.
    static std::unique_ptr<FightReprotData> Report(std::uint64_t guid, unsigned saveId, int challenger, int win) {
        auto report = std::make_unique<FightReprotData>();
        report->SetGUID(X_GUID(guid));
        report->SetSaveID(saveId);
        report->SetIsChanger(challenger);
        report->SetIsWin(win);
        report->SetChangerName("Rival");
        report->SetName("Hero");
        report->SetRankAfter(4);
        report->SetChangeTime(2612291530LL);
        return report;
    }

    std::time_t m_wall = 1700000000;
};

TEST_F(ArenaLadderTest, RowsChallengesAndScrollFollowTheRank) {
    // The row count is the entries plus one for a player outside the top list: rank 15 with 10 and
    // 4 gives 15 rows, the player last. A player inside the top list takes the row of the own rank
    // instead, so rank 5 stays at 10 rows with row 4 as the player's. At rank 15 the top ten can
    // still be challenged; from rank 16 on only the neighbours can. With 12 and 40 both counts are
    // held to ten, which makes 21 rows.
    const struct {
        int rank, first, second;
        std::size_t rows;
        int playerRow;                 // the row that shows the player, -1 none
        std::vector<int> challenges;   // rows with a challenge button
        float offset;                  // 1: the table's start
    } cases[] = {
        {5, 10, 0, 10, 4, {0, 1, 2, 3, 5, 6, 7, 8, 9}, 1.0f},
        {8, 10, 0, 10, 7, {0, 1, 2, 3, 4, 5, 6, 8, 9}, -2 * kRow},
        {15, 10, 4, 15, 14, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, -kRow},
        {16, 10, 4, 15, 14, {10, 11, 12, 13}, -kRow},
        {30, 10, 3, 14, 13, {10, 11, 12}, -kRow},
        {30, 12, 40, 21, 20, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, -kRow},  // counts held to ten
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " " << c.first << "/" << c.second);
        Ladder(c.rank, c.first, c.second);
        ASSERT_NE(Open(), nullptr);
        stage::TablePane* table = View()->table();
        ASSERT_EQ(table->CellCount(), c.rows);
        // 1.0f is a mark and not an offset: the table is then expected at its least offset, whose
        // value depends on the table's own size.
        if (c.offset == 1.0f)
            EXPECT_FLOAT_EQ(table->Offset().y, table->MinOffset().y);
        else
            EXPECT_FLOAT_EQ(table->Offset().y, c.offset);
        std::vector<int> challenges;
        // The challenge buttons are collected row by row and compared as one list, so both a
        // missing and a surplus button fail. The player's name has to be in the expected row and
        // nowhere else.
        for (std::size_t i = 0; i < c.rows; ++i) {
            if (RowButton(i, "onButtonJueDou")) challenges.push_back(static_cast<int>(i));
            EXPECT_EQ(Has(RowTexts(i), "Me"), static_cast<int>(i) == c.playerRow) << "row " << i;
        }
        EXPECT_EQ(challenges, c.challenges);
    }
}

TEST_F(ArenaLadderTest, ThePlayersRowAndAnEntrysRow) {
    stage::Stage& shared = stage::Stage::Shared();
    std::vector<stage::SheetFrame> frames;
    // The head pictures are registered as empty frames so that the sprites below find them and
    // report their names.
    for (const char* name : {"ZV_Public_HeroIcon_4.png", "zhfx_queen", "zhfx_knight", "zhfx_recruit"})
        frames.push_back({name, {{0, 0}, {80, 80}}});
    shared.Assets().AddImage("heads.png", {128, 128});
    shared.Assets().AddSheet("heads.plist", frames);
    shared.SpriteFrames().AddSheet("heads.plist", "heads.png");
    // Two entries from each list put ranks 1 and 2 in rows 0 and 1, ranks 29 and 30 in rows 2 and
    // 3, and the player in row 4. The second list's member 1, changed next, is therefore row 3.
    Ladder(30, 2, 2);
    Sports().m_secondMembers[1].m_portrait = 4242;  // no hero row: the default head
    Sports().m_secondMembers[1].m_badgeRank = 9;    // no prize row: an empty prize
    ASSERT_NE(Open(), nullptr);

    const std::vector<std::string> mine = RowTexts(4);
    for (const char* text : {"Me", "Badge 3", "Gain:40", "Lv.30", "Power:4321", "No.30"})
        EXPECT_TRUE(Has(mine, text)) << text;
    std::vector<std::string> pictures;
    for (stage::Sprite* sprite : itemtest::NodesUnder<stage::Sprite>(Row(4))) pictures.push_back(sprite->FrameName());
    EXPECT_TRUE(Has(pictures, "ZV_Public_HeroIcon_4.png")) << "quality 5 less one";
    EXPECT_TRUE(Has(pictures, "zhfx_queen"));
    // The player's own head is drawn from plain sprites; an entry has one EquipBtn, which can be
    // pressed to see its line-up.
    EXPECT_TRUE(itemtest::NodesUnder<EquipBtn>(Row(4)).empty());

    const std::vector<std::string> entry = RowTexts(0);
    for (const char* text : {"P1", "Badge 3", "Gain:40", "Lv.21", "Power:1000", "No.1"})
        EXPECT_TRUE(Has(entry, text)) << text;
    const auto icons = itemtest::NodesUnder<EquipBtn>(Row(0));
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->getQuality(), 4);
    EXPECT_EQ(icons[0]->Tag(), 0);
    const auto fallback = itemtest::NodesUnder<EquipBtn>(Row(3));
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0]->getQuality(), 2) << "row 70100 stands in";
    EXPECT_FALSE(Has(RowTexts(3), "Gain:40"));

    // Without its head record the player's row has neither icon nor texts.
    Player().setHeadIconId(4242);
    // Both ids the player's head could come from now point at rows the hero table lacks, and the
    // update event makes the open screen draw its rows again.
    Player().SetHeroTableId(4243);
    Push(GAME_EVENT_RANKLIST_UPDATA);
    EXPECT_FALSE(Has(RowTexts(4), "Me"));
    EXPECT_TRUE(itemtest::NodesUnder<stage::TextLabel>(Row(4)).empty());
}

TEST_F(ArenaLadderTest, AChallengeCarriesTheEntryAndItsRobotFlag) {
    Ladder(30, 10, 3);
    ASSERT_NE(Open(), nullptr);
    // The second list starts at 30 - 3 / 2 = 29, so row 10 holds rank 29, which is odd and a
    // robot, and row 11 holds rank 30, a player.
    const struct {
        std::size_t row;
        std::uint64_t guid;
        int robot;
    } cases[] = {{10, 0x9000 + 29, 1}, {11, 0x9000 + 30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        stage::MenuButton* button = RowButton(c.row, "onButtonJueDou");
        ASSERT_NE(button, nullptr);
        // The source and the music flag are set to what the click must change, so the checks below
        // cannot pass on values left from the opening.
        Pool().battleSource = 11;
        SoundSystem::GetSingleton()->setEnterMusic(true);
        // Sends builds a check from the lambda, and the check is then called with the frames the
        // click produced. In this packet m_rank carries the robot flag and not the entry's rank.
        nettest::Sends<CGArenaChallengePacket>([&](const CGArenaChallengePacket& p) {
            EXPECT_EQ(p.m_opponent, X_GUID(c.guid));
            EXPECT_EQ(p.m_rank, c.robot);
        })(FramesOf([&] { button->Activate(); }));
        EXPECT_EQ(Pool().battleSource, 1);
        EXPECT_FALSE(SoundSystem::GetSingleton()->getEnterMusic());
        // Within the same server second the request does not go again.
        EXPECT_TRUE(FramesOf([&] { button->Activate(); }).empty());
        // The next row sends a request of the same id, which would be held back within this
        // second.
        PassASecond();
    }
}

TEST_F(ArenaLadderTest, WithNoChallengesLeftTheRefillOffer) {
    struct Case {
        const char* name;
        std::vector<int> items;                  // class-4 goods in the bag
        std::vector<std::pair<int, int>> book;  // goods handbook: table id, uses today
        int bought;
        int useItemType;  // -1: no popup asked for
        int dialog;       // tag, 0 none
        std::string content;
    };
    // The order of the choices shows in the cases: a class-4 item with uses left comes first, even
    // with all 5 purchases spent, as in the second case. With a limit of 3, two uses today leave
    // one and three leave none. Without a usable item the offer is to buy, and once the purchases
    // are spent to recharge.
    const Case cases[] = {
        {"uses left", {kDuelItem}, {{kDuelItem, 2}}, 0, 3, 0, ""},
        {"no limit", {kOtherDuelItem}, {{kOtherDuelItem, 50}}, 5, 3, 0, ""},
        {"empty handbook: only the click", {kDuelItem}, {}, 0, -1, 0, ""},
        {"used up today", {kDuelItem}, {{kDuelItem, 3}}, 2, -1, refill::kBuyDialogTag, "Buy 3 more?"},
        {"no items", {}, {{kDuelItem, 0}}, 2, -1, refill::kBuyDialogTag, "Buy 3 more?"},
        {"purchases spent", {}, {}, 5, -1, refill::kRechargeDialogTag, "Recharge for more?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 0);
        // The tonic lies in slot 0 in every case, ahead of the duel items from slot 1 on, so the
        // search has to go by class and not take the first thing it finds.
        itemtest::PutInBag(kTonic, 0x8100, EM_ITEM_CONTAINER_GOODS, 0);
        for (std::size_t i = 0; i < c.items.size(); ++i)
            itemtest::PutInBag(c.items[i], 0x8200 + i, EM_ITEM_CONTAINER_GOODS, static_cast<unsigned>(i + 1));
        itemtest::SetBook(GOODS_ILLUS_HANDBOOK_GOODS, c.book);
        Player().getVIPData()->setArenaTimes(c.bought);
        // -1 is written before the click, so a case without a popup can show that the field was
        // left alone.
        Pool().useItemType = -1;
        Ladder(30, 10, 3, 0);
        ASSERT_NE(Open(), nullptr);
        stage::MenuButton* button = RowButton(10, "onButtonJueDou");
        ASSERT_NE(button, nullptr);
        sys::AudioEngine::Shared().ClearCalls();
        bool popup = false;
        EXPECT_TRUE(FramesOf([&] {
                        button->Activate();
                        // Looked up inside the lambda, because FramesOf lets the queue run before
                        // it returns and the event would be gone from it by then.
                        popup = testenv::PushedEvents().Has(GAME_EVENT_USEITEM_SHOW);
                    }).empty());
        EXPECT_EQ(popup, c.useItemType != -1);
        EXPECT_EQ(Pool().useItemType, c.useItemType);
        EXPECT_EQ(testenv::ButtonClicks(), 1);
        ModalDialogView* dialog = Dialog();
        // The popup and the dialog exclude each other: a case that expects one has no tag for the
        // other. Cases without a dialog end here.
        ASSERT_EQ(dialog != nullptr, c.dialog != 0);
        if (!dialog) continue;
        EXPECT_EQ(dialog->Tag(), c.dialog);
        EXPECT_EQ(dialog->LocalZ(), refill::kDialogZ);
        EXPECT_EQ(dialog->getContent(), c.content);
        EXPECT_EQ(dialog->getTitle(), "Arena");
    }
}

TEST_F(ArenaLadderTest, TheRefillDialogsAnswers) {
    // Button 0 accepts and button 1 declines. With 2 of 5 purchases made, accepting sends the buy
    // request; with all 5 spent it opens the shop on the recharge tab and sends nothing. Declining
    // does neither.
    const struct {
        int bought, button;
        nettest::Expect expect;
        int shopTab;
        bool shop;
    } cases[] = {
        {2, 0, nettest::Sends<CGArenaAskBuyPacket>([](const auto&) {}), -1, false},
        {2, 1, nettest::Nothing, -1, false},
        {5, 0, nettest::Nothing, refill::kRechargeTab, true},
        {5, 1, nettest::Nothing, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bought << "/" << c.button);
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 0);
        Player().getVIPData()->setArenaTimes(c.bought);
        SecretStoreUIView::s_beginType = -1;
        Ladder(30, 10, 3, 0);
        ASSERT_NE(Open(), nullptr);
        RowButton(10, "onButtonJueDou")->Activate();
        // The pointer shares ownership, so the dialog can still be asked for its parent after the
        // answer has taken it off the screen.
        stage::Ptr<ModalDialogView> dialog(Dialog());
        ASSERT_NE(dialog, nullptr);
        bool shop = false;
        c.expect(FramesOf([&] {
            View()->dialogDidClick(c.button, dialog.Get());
            shop = testenv::PushedEvents().Has(GAME_EVENT_SECRETSTORE_SHOW);
        }));
        EXPECT_EQ(shop, c.shop);
        EXPECT_EQ(SecretStoreUIView::s_beginType, c.shopTab);
        EXPECT_EQ(dialog->Parent(), nullptr) << "closed on any answer";
        // The screen is closed so that the next case opens a new one instead of refreshing this
        // one.
        Push(GAME_EVENT_RANKLIST_CLOSE);
        Settle();
    }
}

TEST_F(ArenaLadderTest, LookingAtALineUp) {
    Ladder(30, 10, 3);
    ASSERT_NE(Open(), nullptr);
    // Row 0 is rank 1, a robot; row 1 rank 2, a player.
    EquipBtn* robot = itemtest::NodesUnder<EquipBtn>(Row(0)).front();
    // A robot's line-up is refused on the client: a tip appears and no request is sent. The frames
    // have to be gathered first, as the tip comes from this press.
    EXPECT_TRUE(FramesOf([&] { robot->equipBtnCallBack(nullptr); }).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"A robot hides its team"});
    EquipBtn* human = itemtest::NodesUnder<EquipBtn>(Row(1)).front();
    // Row 1 is rank 2, so the request must carry guid 0x9000 + 2.
    nettest::Sends<CGArenaAskDetailPacket>([](const CGArenaAskDetailPacket& p) {
        EXPECT_EQ(p.m_guid, X_GUID(0x9002));
        EXPECT_EQ(p.m_value, 0);
        EXPECT_EQ(p.m_infoType, 0);
    })(FramesOf([&] { human->equipBtnCallBack(nullptr); }));
}

TEST_F(ArenaLadderTest, TabsSetTheirSourceAndClearTheirBadgeWhileSet) {
    Ladder(30, 10, 3);
    // One report and one duel are stored before the opening, so their tabs have a row each.
    Pool().setFightReprotData(Report(0x51, 7, 1, 1), true);
    Pool().setDuiJueData(Report(X_GUID::kNone, 8, 0, 0), true);
    ASSERT_NE(Open(), nullptr);
    using nettest::Sends;
    // The flag is captured by value because the check is called long after this lambda has
    // returned.
    const auto clears = [](int flag) {
        return Sends<CGAskClearUINoticeDataPacket>([flag](const auto& p) { EXPECT_EQ(p.m_flag, flag); });
    };
    // Counter 8 belongs to the reports and counter 9 to the duels. In the second case 9 is set but
    // the reports tab is pressed, so nothing is cleared; in the fourth there are no counters at
    // all. Going back to the ladder asks the server for it again and shows 10 + 3 entries and the
    // player, 14 rows.
    const struct {
        const char* selector;
        std::vector<int> counters;
        nettest::Expect expect;
        int tab, source;
        std::size_t rows;
    } cases[] = {
        {"onButtonZhanBao", {0, 0, 0, 0, 0, 0, 0, 0, 2, 0}, clears(8), 1, 11, 1},
        {"onButtonZhanBao", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, nettest::Nothing, 1, 11, 1},
        {"onButtonDuiJue", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, clears(9), 2, 12, 1},
        {"onButtonDuiJue", {}, nettest::Nothing, 2, 12, 1},
        {"onButtonJingLing", {}, Sends<CGArenaAskEnterPacket>([](const auto&) {}), 0, 1, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        itemtest::SetNoticeCounters(c.counters);
        // An empty list stands for no notice data at all, which pressing a tab has to cope with.
        if (c.counters.empty()) Pool().getMessageTipData()->Release();
        stage::MenuButton* tab = itemtest::ButtonUnder(View(), c.selector);
        ASSERT_NE(tab, nullptr);
        c.expect(FramesOf([&] { tab->Activate(); }));
        EXPECT_EQ(View()->tab(), c.tab);
        EXPECT_EQ(Pool().battleSource, c.source);
        EXPECT_TRUE(tab->IsSelected());
        EXPECT_EQ(View()->table()->CellCount(), c.rows);
        // Both tabs clear their badge with the same packet id, so the second clear has to fall in
        // a later second.
        PassASecond();
    }
}

TEST_F(ArenaLadderTest, TabBadgesShowFlagsEightAndNine) {
    Ladder(5, 10, 0);
    ASSERT_NE(Open(), nullptr);
    MessageTipView* badges = View()->tabBadges();
    ASSERT_NE(badges, nullptr);
    EXPECT_EQ(badges->badgeCount(), 2);
    EXPECT_EQ(badges->LocalZ(), RankListUIView::kTabBadgeZ);
    // No counters have been set yet, so the badge is hidden. The update event is what makes the
    // screen look at the counters again.
    EXPECT_FALSE(badges->getBadge(0)->IsVisible());
    itemtest::SetNoticeCounters({0, 0, 0, 0, 0, 0, 0, 0, 3, 0});
    Push(GAME_EVENT_RANKLIST_UPDATA);
    EXPECT_TRUE(badges->getBadge(0)->IsVisible());
    EXPECT_FALSE(badges->getBadge(1)->IsVisible());
    // The badge stands at the reports button's top-right corner.
    const stage::MenuButton& reports = *View()->m_zhanbao;
    // Half the width and height are added to the button's position, which is its middle, and the
    // sum is turned from the parent's space into the world's, where the badge is placed.
    const stage::Point corner = reports.Parent()->ToWorldSpace(
        {reports.Position().x + reports.ContentSize().width / 2, reports.Position().y + reports.ContentSize().height / 2});
    EXPECT_FLOAT_EQ(badges->getBadge(0)->Position().x, corner.x);
    EXPECT_FLOAT_EQ(badges->getBadge(0)->Position().y, corner.y);
}

TEST_F(ArenaLadderTest, ThePrizeAndTheCountdowns) {
    // Any prize above zero, be it 1 or 25, brings the collect button with its labels and hides the
    // prize countdown; at zero it is the other way round.
    const struct {
        int prize;
        bool collect;
    } cases[] = {{0, false}, {1, true}, {25, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prize);
        Ladder(5, 10, 0);
        Sports().m_pendingPrize = c.prize;
        Sports().m_challengeCountdownMs = 65000;
        Sports().m_prizeCountdownMs = 3600000;
        ASSERT_NE(Open(), nullptr);
        RankListUIView& v = *View();
        EXPECT_EQ(v.m_canGetBadge->IsVisible(), c.collect);
        EXPECT_EQ(v.m_canGetBadgeLabel->IsVisible(), c.collect);
        EXPECT_EQ(v.m_getBadge->IsVisible(), c.collect);
        ASSERT_NE(v.prizeCountdown(), nullptr);
        EXPECT_EQ(v.prizeCountdown()->IsVisible(), !c.collect);
        EXPECT_EQ(v.m_getBadge->Text(), "Badges:" + std::to_string(c.prize));
        // Ladder leaves 3 challenges by default, so 15 - 12 used reads "3/15".
        EXPECT_EQ(v.m_numberOfTimes->Text(), "Left:3/15");
        EXPECT_EQ(v.m_stageTrainer->Text(), "Badge 3");
        EXPECT_EQ(v.m_canGetBadgeLabel->Text(), "Prize");
        // The one-second tick redraws both countdowns; the store counts them down.
        m_driver.StepBy(1.05f);
        EXPECT_NE(v.m_nextRecoveryTime->Text().find("Next in 01:0"), std::string::npos) << v.m_nextRecoveryTime->Text();
        EXPECT_NE(v.prizeCountdown()->Text().find("Prize in 0"), std::string::npos) << v.prizeCountdown()->Text();
        // The countdown label is made once, however often the screen refreshes.
        Push(GAME_EVENT_RANKLIST_UPDATA);
        // Counted after one refresh and compared after another; a label added on each refresh
        // would make the second count higher.
        const std::size_t labels = itemtest::NodesUnder<stage::TextLabel>(&v).size();
        Push(GAME_EVENT_RANKLIST_UPDATA);
        EXPECT_EQ(itemtest::NodesUnder<stage::TextLabel>(&v).size(), labels);
        if (c.collect)
            nettest::Sends<CGArenaAskPrizePacket>([](const auto&) {})(FramesOf([&] { v.m_canGetBadge->Activate(); }));
        // Cases two and three both ask for the prize, and the same request goes out again only in
        // a later second.
        PassASecond();
    }
}

TEST_F(ArenaLadderTest, ReportRowsByChallengerAndResult) {
    // The result and the sentence depend on both flags. The sentence about the player's own
    // challenge ends with the badges gained; the one about being challenged has no such part.
    const struct {
        int challenger, win;
        const char* result;
        const char* description;
    } cases[] = {
        {1, 1, "Won", "You challenged Rival and won, badges +20"},
        {1, 0, "Lost", "You challenged Rival and lost, badges +20"},
        {0, 1, "Defended", "Rival challenged you and won"},
        {0, 0, "Fell", "Rival challenged you and lost"},
    };
    Ladder(5, 10, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // `true` starts the list afresh, so row 0 is this case's report and not one from an
        // earlier round. The reopening then makes the view take it over.
        Pool().setFightReprotData(Report(0x51, 7, c.challenger, c.win), true);
        ASSERT_NE(Open(11), nullptr);
        ASSERT_EQ(View()->tab(), RankListUIView::kReportsTab);
        const std::vector<std::string> texts = RowTexts(0);
        EXPECT_TRUE(Has(texts, "Report"));
        EXPECT_TRUE(Has(texts, c.result));
        EXPECT_TRUE(Has(texts, c.description));
        EXPECT_TRUE(Has(texts, "Replay"));
    }
    Pool().setDuiJueData(Report(X_GUID::kNone, 8, 0, 0), true);
    ASSERT_NE(Open(12), nullptr);
    // The duel row names the winner from the report's flag: with win at 0, Hero, from SetName, has
    // beaten Rival, from SetChangerName. The rank shown is the one after the fight.
    const std::vector<std::string> duel = RowTexts(0);
    EXPECT_TRUE(Has(duel, "Duel"));
    EXPECT_TRUE(Has(duel, "[Hero] beat [Rival]"));
    EXPECT_TRUE(Has(duel, "[Hero] now ranks 4"));
}

TEST_F(ArenaLadderTest, ReplaysComeFromTheViewsCopies) {
    Ladder(5, 10, 0);
    // `true` begins a new list and `false` adds to it, so two reports are stored and row 1 is the
    // one with guid 0x52 and save id 9.
    Pool().setFightReprotData(Report(0x51, 7, 1, 1), true);
    Pool().setFightReprotData(Report(0x52, 9, 0, 1), false);
    Pool().setDuiJueData(Report(X_GUID::kNone, 8, 0, 0), true);
    ASSERT_NE(Open(11), nullptr);
    ASSERT_EQ(View()->table()->CellCount(), 2u);

    // The ladder answer deletes the pool's reports before its queued events run.
    auto enter = std::make_unique<GCArenaAskEnterRetPacket>();
    // The handler is called directly instead of delivering a frame, so the pool is emptied while
    // the events it queued still wait. That is the moment in which a view that read the pool would
    // find nothing behind its rows.
    ASSERT_EQ(GCArenaAskEnterRetPacketHandler::Execute(enter.get(), nullptr), 1);
    ASSERT_TRUE(Pool().getFightReprotData().empty());
    stage::MenuButton* replay = RowButton(1, "onButtonReplay");
    ASSERT_NE(replay, nullptr);
    // The frames already received are counted first, so the next one to arrive has exactly this
    // index. FramesOf would not do here, as it would let the queued show run.
    const std::size_t before = ServerFrames().size();
    replay->Activate();  // the ladder's queued show has not run yet
    EXPECT_EQ(Pool().battleSource, 11);
    ASSERT_TRUE(CollectFrames(before + 1));
    CGArenaAskChangeReportDataPacket sent;
    ASSERT_TRUE(nettest::TestGameServer::Decode(ServerFrames()[before], sent));
    EXPECT_EQ(sent.m_guid, X_GUID(0x52));
    EXPECT_EQ(sent.m_saveId, 9);
    // Lets the queued events of the ladder answer run before the second half sets up its own
    // state.
    Settle();

    // A duel, its guid all ones, comes back to the duels tab.
    Pool().setDuiJueData(Report(X_GUID::kNone, 8, 0, 0), true);
    // The duel's replay uses the same request as the report's, so it needs a later second.
    PassASecond();
    ASSERT_NE(Open(12), nullptr);
    nettest::Sends<CGArenaAskChangeReportDataPacket>([](const CGArenaAskChangeReportDataPacket& p) {
        EXPECT_TRUE(p.m_guid.IsNone());
        EXPECT_EQ(p.m_saveId, 8);
    })(FramesOf([&] { RowButton(0, "onButtonReplay")->Activate(); }));
    EXPECT_EQ(Pool().battleSource, 12);
}

TEST_F(ArenaLadderTest, AnOpeningKeepsAReportSourceAndTurnsAnyOtherIntoTheLadder) {
    Ladder(5, 10, 0);
    const struct {
        // 11 and 12 keep their tab and source. The others, 0 and 9 included, open the ladder and
        // are rewritten to 1, so a fight started there returns to the ladder.
        int source;
        int tab, sourceAfter;
    } cases[] = {{11, 1, 11}, {12, 2, 12}, {1, 0, 1}, {0, 0, 1}, {9, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        ASSERT_NE(Open(c.source), nullptr);
        EXPECT_EQ(View()->tab(), c.tab);
        EXPECT_EQ(Pool().battleSource, c.sourceAfter);
        // The array follows the tab numbers, so index i is the button of tab i and exactly one of
        // the three has to be selected.
        const stage::Ptr<stage::MenuButton>* tabs[] = {&View()->m_jinglingbang, &View()->m_zhanbao,
                                                       &View()->m_zuiqiangduijue};
        for (int i = 0; i < 3; ++i) EXPECT_EQ((*tabs[i])->IsSelected(), i == c.tab) << i;
    }
}

TEST_F(ArenaLadderTest, LoadingPlaysTheSoundAsksForBadgesAndShowsTheGains) {
    Ladder(5, 10, 0);
    NewGoodsData& goods = *Pool().getNewGoodsData();
    // Gains left by other code would add to the pop-up, so the summary is emptied first.
    goods.Release();
    goods.addUseItem(kDuelItem, 2, 5, 0);
    goods.addUseItem(kTonic, 1, 7, 0);     // kind 7: not drawn here
    goods.addUseItem(kTonic, 3, 5, 1);     // flagged: not drawn
    goods.addUseItem(0, 50, 1, 0);         // gold
    SoundSystem::GetSingleton()->setEnterMusic(true);
    sys::AudioEngine::Shared().ClearCalls();
    Pool().battleSource = 1;
    // Pushed here and not through Open, since Open drops the frames of the load and this test
    // needs the first of them.
    const nettest::Frames frames = FramesOf([] { Push(GAME_EVENT_RANKLIST_SHOW); });
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].id, 183);
    EXPECT_TRUE(SoundSystem::GetSingleton()->getEnterMusic());
    const auto pops = itemtest::NodesUnder<CommonPopView>(View());
    // Four gains give one pop-up for the whole summary, not one for each.
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->LocalZ(), RankListUIView::kRewardZ);
    EXPECT_EQ(goods.getCount(), 0) << "the gain summary is emptied";
    EXPECT_EQ(View()->m_shuMaBangLabel->Text(), "Ladder");
    EXPECT_EQ(View()->m_zhanBaoLabel->Text(), "Reports");
    EXPECT_EQ(View()->m_duiJueLabel->Text(), "Duels");

    // Without gains no pop-up.
    Push(GAME_EVENT_RANKLIST_SHOW);
    EXPECT_TRUE(itemtest::NodesUnder<CommonPopView>(View()).empty());
}

TEST_F(ArenaLadderTest, TutorialStepAndClose) {
    Ladder(5, 10, 0);
    // The step has to be set on the controller before the opening, which makes the overlay from
    // the row AddRows gave step 101 for this screen.
    Controller<RankListUI>()->setGuideStep(101);
    ASSERT_NE(Open(), nullptr);
    guidelinesLayer* overlay = View()->guideLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getStepId(), 101);
    EXPECT_EQ(overlay->LocalZ(), guidelinesLayer::kHostZ);
    // The controller outlives the view, so the step is taken back to -1 and later openings get no
    // overlay.
    Controller<RankListUI>()->setGuideStep(-1);

    sys::AudioEngine::Shared().ClearCalls();
    // Made before the click and read after it: the close event must come first and the activity
    // screen's show second, with nothing else between or after.
    testenv::PushedEvents pushed;
    itemtest::ButtonUnder(View(), "onButtonClose")->Activate();
    EXPECT_EQ(pushed.Ids(), (std::vector<int>{GAME_EVENT_RANKLIST_CLOSE, GAME_EVENT_ACTIVITY_QIYU_SHOW}));
    EXPECT_EQ(testenv::ButtonClicks(), 1);
    // The click has only queued the close, and isShow drops to 0 once the queue has run.
    Settle();
    EXPECT_EQ(Controller<RankListUI>()->isShow(), 0);
}

// --- Back from a fight ------------------------------------------------------------------------------

// The test game server answers a challenge and a replay with a small record and the ladder request
// with the ladder; the fight plays on the real battle and result screens.
class LadderFightReturnTest : public ArenaLadderTest {
protected:
    // The record is ready before AddRows runs, which needs its fighters to write the battle rows.
    LadderFightReturnTest() { fightreturn::SmallWin(m_record); }
    void AddRows() override {
        ArenaLadderTest::AddRows();
        fightreturn::AddBattleRows(m_tables, m_record);
    }
    void SetUp() override {
        ArenaLadderTest::SetUp();
        if (HasFatalFailure()) return;
        fightreturn::PrepareBattleArt();
        // The answer carries the fight as a blob along with the gain and the new rank 29. The
        // battle thus starts from the same answer that brings the prize.
        Server().OnRequest(CGArenaChallengePacket::kPacketID, [this](const nettest::ClientFrame&, nettest::TestGameServer& s) {
            auto answer = std::make_unique<GCArenaChallengePrizePacket>();
            fightreturn::WriteBlob(m_record, answer->m_buffer, answer->m_length);
            answer->m_gain = 5, answer->m_newRank = 29, answer->m_third = 0;
            s.Send(*answer);
        });
        // A report's and a duel's replay send the same request, so one handler serves both.
        Server().OnRequest(CGArenaAskChangeReportDataPacket::kPacketID,
                           [this](const nettest::ClientFrame&, nettest::TestGameServer& s) {
                               auto answer = std::make_unique<GCChangeReportDataPacket>();
                               fightreturn::WriteBlob(m_record, answer->m_buffer, answer->m_length);
                               s.Send(*answer);
                           });
        Server().OnRequest(CGArenaAskEnterPacket::kPacketID, [this](const nettest::ClientFrame&, nettest::TestGameServer& s) {
            // Counts how often the client asks for the ladder, so a test can see that a return
            // asks once and not twice.
            ++m_entries;
            auto answer = std::make_unique<GCArenaAskEnterRetPacket>();
            // Rank 29 differs from the 30 the test puts into the store, so finding 29 afterwards
            // shows that this answer arrived. The entry counts may be zero, as the return is
            // judged by the tab and the rank.
            answer->m_rank = 29;
            answer->m_pendingPrize = 0;
            answer->m_challengesTotal = 15;
            answer->m_challengesUsed = 1;
            answer->m_opponentCount = 0;
            answer->m_secondCount = 0;
            s.Send(*answer);
        });
    }
    // One frame of the client: it takes what the server sent, and the server reads what it sent.
    void Frame() {
        Tick(16);
        // The server is pumped after the client's tick, so a request sent in this frame is
        // answered now and taken in by the client on the next one.
        Server().Pump();
    }
    bool LadderBack() {
        for (int i = 0; i < 600; ++i) {
            // Both are needed: a view without a request would still show the old ladder, and a
            // request without a view is a return half done. The wait ends after 600 frames of 16
            // ms, 9.6 s.
            if (View() && m_entries > 0) return true;
            Frame();
            m_driver.Step();
        }
        return false;
    }

    fightkit::RecordBuilder m_record;
    int m_entries = 0;
};

TEST_F(LadderFightReturnTest, AFightComesBackToTheTabItStartedFrom) {
    const struct {
        const char* name;
        int source;        // the tab it starts on
        std::size_t row;
        const char* selector;
        int tab;           // the tab it comes back to
    } cases[] = {
        {"a challenge", 1, 10, "onButtonJueDou", RankListUIView::kLadderTab},
        {"a report's replay", 11, 0, "onButtonReplay", RankListUIView::kReportsTab},
        {"a duel's replay", 12, 0, "onButtonReplay", RankListUIView::kDuelsTab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ladder(30, 10, 3);
        // Both lists are filled again for each case, because the ladder answer at the end of a
        // return deletes the stored reports.
        Pool().setFightReprotData(Report(0x51, 7, 1, 1), true);
        Pool().setDuiJueData(Report(X_GUID::kNone, 8, 0, 0), true);
        ASSERT_NE(Open(c.source), nullptr);
        stage::MenuButton* button = RowButton(c.row, c.selector);
        ASSERT_NE(button, nullptr);
        // Ladder requests made while the screen opened are dropped from the count, so the check
        // below sees those of the return alone.
        m_entries = 0;
        // The press must send exactly one request; the server's handler has its record on the way
        // before the battle is played out.
        ASSERT_EQ(FramesOf([&] { button->Activate(); }).size(), 1u);
        ASSERT_TRUE(fightreturn::PlayOutAndConfirm(m_driver, [this] { Frame(); }));
        ASSERT_TRUE(LadderBack());
        EXPECT_EQ(m_entries, 1) << "the battle end asked for the ladder once";
        EXPECT_EQ(View()->tab(), c.tab);
        EXPECT_EQ(Sports().m_rank, 29);
        // The three cases share request ids, so the next one starts in a later second.
        PassASecond();
    }
}

}  // namespace
