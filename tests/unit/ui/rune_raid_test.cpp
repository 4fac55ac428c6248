// The rune raid list over the test game server: its layout, the target rows, one raid and ten raids,
// the raid purchase and recharge offers, the sweep panel and its reveal, the awards of the last raid,
// and the way back from a raid fight through the fight result screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "CommonPopView.h"
#include "Copy/GCWipeOutResultPacket.h"
#include "FightRecordBuilder.h"
#include "FightWipeOutData.h"
#include "Fight/CGAskFightPacket.h"
#include "Item/GCItemInfoPacket.h"
#include "ItemBtn.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "LayoutBindingTest.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ModalDialogView.h"
#include "ModelFixtures.h"
#include "NewGoodsData.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "Rune/CGAskBuyRuneLootTimesPacket.h"
#include "Rune/CGAskRuneLootListPacket.h"
#include "Rune/GCRetRuneLootListPacket.h"
#include "SceneManger.h"
#include "SoundSystem.h"
#include "SystemTimer.h"
#include "VIPData.h"
#include "BattleData.h"
#include "battle/FightResultUI.h"
#include "item/ItemInfo.h"
#include "item/RunePlayerUIView.h"
#include "item/RuneUIView.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TablePane.h"
#include "system/Clock.h"
#include "system/FileUtils.h"

namespace {

// Plays the rune raid list against a test game server: replies are delivered as frames, rows and
// dialogs are tapped, and the outgoing packets and shown texts are compared. Open shows the list
// and answers it with targets, ConfirmTen sends ten raids from a row, and Sweep delivers their
// result, which the view reveals on a timer. The hunted item, the raid counters and the awards
// live in shared game data that the tests set before the view reads them. The clock is the
// fixture's own, so a repeated request can be let through by moving it a second. A derived fixture
// adds the fight result screen.
constexpr int kSought = 12030001;  // the material hunted, quality 2
constexpr int kOther = 12030002;   // quality 3
// Has no row in the item table, so no item can be found for it; an award with this id is left out
// of a sweep row.
constexpr int kNoTemplate = 12039999;
// GUIDs of the two default targets: the player is row 0 with kind 0, the raid target row 1 with
// kind 1.
constexpr std::uint64_t kPlayer = 0xA1, kTarget = 0xB1;
constexpr int kVipLevel = 3, kBuyLimit = 5;
constexpr const char* kTick = RunePlayerUIView::kRevealTimer;

// One target of a list reply. The value packs two signed 32-bit numbers, the level shown in the
// low half and the power in the high half; its default of 0 lets most tests write just GUID and
// kind.
struct TargetRow {
    std::uint64_t guid;
    std::uint8_t kind;
    std::int64_t value = 0;
};

class RuneRaidTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        m_tables.Define(testenv::kVipTable, {"VIP.tab", 19, {}, {}, {}});
        // Column 17 is the number of raids this VIP level may buy. With a limit of 5 and 2 bought,
        // the purchase dialog offers 3 more.
        m_tables.Row(testenv::kVipTable, {{0, std::to_string(kVipLevel)}, {17, std::to_string(kBuyLimit)}, {18, "8"}});
        for (const auto& [id, name, quality] :
             {std::tuple{kSought, "Ember", 2}, std::tuple{kOther, "Frost", 3}})
            m_tables.Row(testenv::kCommonItemTable,
                         {{0, std::to_string(id)}, {1, name}, {3, "goods.png"}, {14, "99"}, {21, std::to_string(quality)}});
        // Rows and dialogs are checked against these words, partly by searching for a piece of
        // them, so a new text must not contain a piece that a test expects to find elsewhere.
        const std::pair<int, const char*> texts[] = {
            {11600, "Raid"},         {11625, "Raid x10"},      {11626, "Raid ten times?"}, {13727, "Note"},
            {11622, "No raids"},     {11623, "VIP %d: %d more"}, {13315, "Recharge?"},      {13311, "Shop"},
            {13316, "Go"},           {21001, "Cancel"},        {11619, "Likely"},          {11620, "Maybe"},
            {11621, "Unlikely"},     {11627, "Round %d"},      {13022, "Done"},            {11628, "Nothing won"},
            {11631, "Sought: "},     {11632, "Won: "},         {11616, "New targets"},     {11629, "Sweep"},
            {11630, "Raids used up"}, {14013, "Close"}};
        for (const auto& [id, text] : texts) UiText(id, text);
        LangText(985, "level %d power %d");
    }

    void SetUp() override {
        ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 10);
        PlayerData& player = *Self().GetPlayerData();
        // The usual state of a test: three raids left and none bought, so a raid goes straight to
        // the fight. Tests for the offers and the used-up text change these counters.
        player.settimesNum(3);
        player.getVIPData()->setVipLvl(kVipLevel);
        player.getVIPData()->setVipBuyRuneTime(0);
        // Both stores belong to the shared pool. Awards left in the second one would pop up the
        // first time the list opens.
        Pool().getFightWipeOutData()->Release();
        Pool().getNewGoodsData()->Release();
        // The hunted material. Its id goes into the fight request against a player and its quality
        // decides the win chance in the rows, so it is set before the list opens.
        Pool().selectItem = Objects().FindFakeItem(kSought, ObjectManager::common);
        ASSERT_NE(Pool().selectItem, nullptr);
        // At 0.05 seconds a frame the 0.8 seconds between two sweep rows are 16 frames, fine
        // enough to look at the table between two rows.
        m_driver.SetFrameLength(0.05f);
        // The lambda reads m_wall at each call, so raising the member moves the clock. It holds a
        // pointer to this fixture, which is why TearDown has to remove it.
        sys::SetWallSource([this] { return m_wall; });
        SystemTimer::GetSingleton()->SetServerTime(m_wall);
    }
    void TearDown() override {
        // A raid switches this flag off in the sound singleton, so it is put back for the tests
        // that follow. The null check covers a setup that failed before the singleton existed.
        if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(true);
        ItemScreenTest::TearDown();
        sys::SetWallSource({});
    }
    // A request of an id already sent goes out again only in a later server second.
    void PassASecond() {
        ++m_wall;
        Settle();
    }

    static ObjectManager& Objects() { return *DataPool::GetSingleton()->getObjectManager(); }
    RunePlayerUIView* View() const { return ViewOf<RunePlayerUIView, RunePlayerUI>(); }

    // The list reply of these targets, as the server sends it.
    void List(const std::vector<TargetRow>& rows) {
        auto packet = std::make_unique<GCRetRuneLootListPacket>();
        packet->m_count = static_cast<int>(rows.size());
        // Order is kept: entry i becomes row i and is named with the same number, so row 0 shows
        // Target 0.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            RuneLootData& data = packet->m_players[i];
            data.m_player = X_GUID(rows[i].guid);
            data.m_name.Set(("Target " + std::to_string(i)).c_str());
            data.m_portrait = testenv::kFixtureHero;
            data.m_level = 1;
            data.m_value = rows[i].value;
            data.m_state = rows[i].kind;
        }
        Answer(*packet);
    }
    template <class Packet>
    void Answer(Packet& packet) {
        // The packet travels as an encoded frame and comes in through the decoder, not by a direct
        // call to the view. Counts that the decoder refuses therefore cannot be tested by this
        // route.
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        Tick();
        Settle();
    }
    RunePlayerUIView* Open(const std::vector<TargetRow>& rows = {{kPlayer, 0}, {kTarget, 1}}) {
        // The view must exist before the reply is delivered. A frame is run after the event, and a
        // missing view gives null for the caller to check.
        Push(GAME_EVENT_RUNE_PLAER_SHOW);
        m_driver.Step();
        if (!View()) return nullptr;
        List(rows);
        return View();
    }
    // The server's answer to ten raids: `rounds` rounds with these awards (id, count) each.
    void Sweep(const std::vector<std::vector<std::pair<int, int>>>& rounds) {
        auto packet = std::make_unique<GCWipeOutResultPacket>();
        packet->m_kind = GCWipeOutResultPacket::kKindRounds;
        packet->m_countValue = static_cast<int>(rounds.size());
        packet->m_resultCount = static_cast<int>(rounds.size());
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            PASS_AWARD_SCT& result = packet->m_results[r];
            // Rounds are numbered from 1 while the array starts at 0, so the first entry appears
            // as Round 1.
            result.m_round = static_cast<int>(r) + 1;
            result.m_itemCount = static_cast<int>(rounds[r].size());
            for (std::size_t k = 0; k < rounds[r].size(); ++k) {
                result.m_itemIds[k] = rounds[r][k].first;
                result.m_itemCounts[k] = rounds[r][k].second;
            }
        }
        Answer(*packet);
    }
    // Rounds without awards, for tests about timing and controls; 0 gives an answer that has no
    // rounds at all.
    void Sweep(int rounds) { Sweep(std::vector<std::vector<std::pair<int, int>>>(static_cast<std::size_t>(rounds))); }
    // An item notice for a potion in the bag: it raises the rune notice too.
    void ItemNotice() {
        // The potion goes into the bag first because the notice names it by its GUID.
        Item* potion = itemtest::PutInBag(testenv::kFixturePotion, 0x6001, EM_ITEM_CONTAINER_GOODS, 0);
        ASSERT_NE(potion, nullptr);
        auto info = std::make_unique<GCItemInfoPacket>();
        info->m_container = 0;
        info->m_item = potion->GetGUID();
        info->m_place = 0;
        info->m_tableId = testenv::kFixturePotion;
        info->m_mask = GCItemInfoPacket::kOwner;
        info->m_count = 3;
        Answer(*info);
    }

    stage::TableCell* Row(std::size_t i) const {
        // Null while there is no view or no table; an empty target list has none.
        return View() && View()->table() ? View()->table()->CellAtIndex(i) : nullptr;
    }
    stage::MenuButton* RowButton(std::size_t i, const char* selector) const {
        return itemtest::ButtonUnder(Row(i), selector);
    }
    std::vector<std::string> RowTexts(std::size_t i, const std::string& part = "") const {
        return itemtest::ShownTextsUnder(Row(i), part);
    }
    ModalDialogView* Dialog() const {
        // The award pop-up is a modal dialog too, so it is passed over here and what remains is
        // the question the list asked.
        for (ModalDialogView* dialog : itemtest::NodesUnder<ModalDialogView>(View()))
            if (!dynamic_cast<CommonPopView*>(dialog)) return dialog;
        return nullptr;
    }
    // The ten-raid dialog of row i, confirmed: the frames it sent.
    std::vector<nettest::ClientFrame> ConfirmTen(std::size_t i, const std::function<void()>& meanwhile = {}) {
        // Taps the row's button, lets meanwhile run while the dialog is open, then answers yes
        // with button 0. A missing button or dialog is reported and gives an empty list, as ASSERT
        // cannot be used in a function that returns a value.
        stage::MenuButton* ten = RowButton(i, "onButtonBattleTen");
        EXPECT_NE(ten, nullptr);
        if (!ten) return {};
        EXPECT_TRUE(m_driver.TapNode(ten));
        ModalDialogView* dialog = Dialog();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return {};
        EXPECT_EQ(dialog->Tag(), RunePlayerUIView::kTenRaidDialog);
        if (meanwhile) meanwhile();
        return FramesOf([&] { View()->dialogDidClick(0, dialog); });
    }
    bool Shown(const stage::Node* node) const { return node && node->IsVisible(); }
    // The fixture's clock in seconds; SetUp gives the same value to the server time.
    std::time_t m_wall = 1700000000;

    // The panel can be left once the button, its caption and the finished title are shown
    // together. One alone would be a half-revealed panel, so tests ask for the three at once.
    bool Closable() const {
        RunePlayerUIView* view = View();
        return Shown(view->m_wipeSure.Get()) && Shown(view->m_sureTitTxt.Get()) && Shown(view->m_wipeTitTxt.Get());
    }
};

// One press of the raid button with its starting counters and its outcome: either a fight request,
// or a dialog when fightKind is 0.
struct RaidCase {
    const char* name;
    std::size_t row;       // 0 the player (kind 0), 1 the raid target (kind 1)
    bool sought;           // a material is hunted
    int raidsLeft;
    int bought;            // raids bought today, of kBuyLimit
    int fightKind;         // 0: no fight
    // Expected m_target of the request: the id of the hunted item against a player, otherwise 1. A
    // raid target gets 1 even while a material is hunted.
    int fightCount;
    int dialog;            // 0: none
};

TEST_F(RuneRaidTest, ARaidFightsOrOffersRaidsByKindAndCounters) {
    const std::uint64_t guids[] = {kPlayer, kTarget};
    const RaidCase cases[] = {
        {"a player, the sought item", 0, true, 3, 0, 4, kSought, 0},
        {"a player, nothing sought", 0, false, 3, 0, 4, 1, 0},
        {"a raid target", 1, true, 1, 0, 5, 1, 0},
        {"no raids, some to buy", 1, true, 0, 2, 0, 0, RunePlayerUIView::kBuyDialog},
        {"no raids, all bought", 0, true, 0, kBuyLimit, 0, 0, RunePlayerUIView::kRechargeDialog},
    };
    for (const RaidCase& c : cases) {
        SCOPED_TRACE(c.name);
        Item* sought = Objects().FindFakeItem(kSought, ObjectManager::common);
        // State is set anew for each case. The source of 0 and the music flag set to true make the
        // later checks meaningful, since a raid has to change both and a mere offer has to leave
        // the source at 0.
        Pool().selectItem = c.sought ? sought : nullptr;
        Self().GetPlayerData()->settimesNum(c.raidsLeft);
        Self().GetPlayerData()->getVIPData()->setVipBuyRuneTime(static_cast<unsigned>(c.bought));
        Pool().battleSource = 0;
        SoundSystem::GetSingleton()->setEnterMusic(true);
        // The case before may have sent a fight request already, and the same kind goes out again
        // only in a later server second.
        PassASecond();
        ASSERT_NE(Open(), nullptr);
        stage::MenuButton* raid = RowButton(c.row, "onButtonBattle");
        ASSERT_NE(raid, nullptr);
        const auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.TapNode(raid)); });
        if (c.fightKind) {
            auto fight = nettest::OnlyPacket<CGAskFightPacket>(frames);
            ASSERT_NE(fight, nullptr);
            EXPECT_EQ(fight->m_fightType, c.fightKind);
            EXPECT_EQ(fight->m_opponent, X_GUID(guids[c.row]));
            EXPECT_EQ(fight->m_target, c.fightCount);
            EXPECT_EQ(Pool().battleSource, RunePlayerUIView::kBattleSource);
            EXPECT_FALSE(SoundSystem::GetSingleton()->getEnterMusic()) << "the panel sound is not replayed";
            EXPECT_EQ(Dialog(), nullptr);
            // Pushed after the request went out, before the next case opens the list again.
            Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
            continue;
        }
        EXPECT_TRUE(frames.empty());
        EXPECT_EQ(Pool().battleSource, 0);
        ModalDialogView* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Tag(), c.dialog);
        if (c.dialog == RunePlayerUIView::kBuyDialog) {
            // The second line is worked out from the VIP row: limit 5 minus 2 bought leaves 3.
            EXPECT_EQ(dialog->getContent(), "No raids\nVIP 3: 3 more");
            const auto bought = FramesOf([&] { View()->dialogDidClick(0, dialog); });
            EXPECT_NE(nettest::OnlyPacket<CGAskBuyRuneLootTimesPacket>(bought), nullptr);
            Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        } else {
            EXPECT_EQ(dialog->getContent(), "Recharge?");
            // The store's start page is a static member, so -1 is written first to show that the
            // answer sets it, and again afterwards to leave nothing for other tests.
            SecretStoreUIView::s_beginType = -1;
            View()->dialogDidClick(0, dialog);
            EXPECT_EQ(SecretStoreUIView::s_beginType, 3);
            EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_SECRETSTORE_SHOW));
            SecretStoreUIView::s_beginType = -1;
        }
        EXPECT_EQ(Dialog(), nullptr) << "an answer closes the dialog";
    }
}

TEST_F(RuneRaidTest, TenRaidsOnlyForRaidTargetsAndForTheTargetTheDialogWasOpenedFor) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(RowButton(0, "onButtonBattleTen"), nullptr);
    EXPECT_FALSE(RowButton(0, "onButtonBattleTen")->IsVisible()) << "a player has no ten raids";
    EXPECT_EQ(RowTexts(0, "Raid x10"), std::vector<std::string>{}) << "nor its caption";
    EXPECT_TRUE(RowButton(1, "onButtonBattleTen")->IsVisible());

    // The list is replaced while the dialog is open: the ten raids still go to its target.
    auto frames = ConfirmTen(1, [&] { List({{0xC1, 1}}); });
    auto fight = nettest::OnlyPacket<CGAskFightPacket>(frames);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->m_fightType, RunePlayerUIView::kTargetKind);
    // The dialog must remember the target's GUID and not its row: by the time of the yes the list
    // holds one other target, 0xC1, and row 1 is gone.
    EXPECT_EQ(fight->m_opponent, X_GUID(kTarget));
    EXPECT_EQ(fight->m_target, RunePlayerUIView::kTenRaids);
    EXPECT_EQ(Pool().battleSource, RunePlayerUIView::kBattleSource);
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);

    // Cancelled: nothing.
    ASSERT_TRUE(m_driver.TapNode(RowButton(0, "onButtonBattleTen")));
    // The replaced list has a single raid target, so its button was tapped in row 0. Button 1 is
    // the cancel and may close the dialog but send nothing.
    ModalDialogView* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    frames = FramesOf([&] { View()->dialogDidClick(1, dialog); });
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(RuneRaidTest, TargetRowsShowTheNumbersAndTheWinChance) {
    // The two numbers are the value's halves, low first.
    ASSERT_NE(Open({{kPlayer, 0, (std::int64_t{7} << 32) | 3}, {kTarget, 1, -1}}), nullptr);
    // The value was built as 7 in the upper 32 bits and 3 in the lower. For the second row -1 sets
    // every bit, so both halves read as -1, which shows that they are signed.
    EXPECT_EQ(RowTexts(0, "level"), std::vector<std::string>{"level 3 power 7"});
    EXPECT_EQ(RowTexts(1, "level"), std::vector<std::string>{"level -1 power -1"});
    EXPECT_EQ(RowTexts(0, "Target"), std::vector<std::string>{"Target 0"});
    EXPECT_EQ(RowTexts(0, "Likely"), std::vector<std::string>{"Likely"}) << "a player, quality 2";
    EXPECT_EQ(RowTexts(1, "Maybe"), std::vector<std::string>{"Maybe"}) << "a raid target, quality 2";

    struct Chance {
        int kind, quality;
        const char* text;
        stage::Color3 colour;
    };
    // Quality 2 is the easiest and 3 is harder, and a target of a kind other than 0 is one step
    // worse: quality 2 is Likely from a player but Maybe from kinds 1 and 3. Qualities 5 and 0 end
    // at Unlikely. The colour changes together with the word.
    const Chance table[] = {{0, 2, "Likely", {255, 0, 255}}, {0, 3, "Maybe", {0, 0, 255}},
                            {0, 5, "Unlikely", {0, 255, 0}}, {3, 2, "Maybe", {0, 0, 255}},
                            {1, 3, "Unlikely", {0, 255, 0}}, {1, 0, "Unlikely", {0, 255, 0}}};
    for (const Chance& c : table) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.quality));
        stage::Ptr<stage::TextLabel> label = stage::TextLabel::Create("", "Microsoft YaHei", 20);
        RunePlayerUIView::getFontNode(c.kind, c.quality, label.Get());
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(label->Color(), c.colour);
    }

    // Without a sought item the word stays empty; the rows and an empty list.
    Pool().selectItem = nullptr;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(RowTexts(0, "ely"), std::vector<std::string>{});
    ASSERT_NE(Open({}), nullptr);
    EXPECT_EQ(View()->table(), nullptr) << "an empty list shows no table";
}

TEST_F(RuneRaidTest, NewTargetsCloseAndTheLastRaidsAwards) {
    ASSERT_NE(Open(), nullptr);
    auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonFriend")); });
    auto asked = nettest::OnlyPacket<CGAskRuneLootListPacket>(frames);
    ASSERT_NE(asked, nullptr);
    // The request for new targets names the hunted item, so the server can choose targets for it.
    EXPECT_EQ(asked->m_list, kSought);
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    ASSERT_TRUE(m_driver.Activate("onButtonClose"));
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_RUNE_SHOW));
    Settle();

    // Shown after a raid: only the records whose fourth value is 0 pop up, and the summary goes.
    NewGoodsData& goods = *Pool().getNewGoodsData();
    // The three records mix both fourth values: two Ember and one Frost with 0 are to be shown,
    // the four Frost with 1 are not.
    constexpr int kItem = CommonPopView::REWARD_ITEM;
    goods.addUseItem(kSought, 2, kItem, 0);
    goods.addUseItem(kOther, 4, kItem, 1);
    goods.addUseItem(kOther, 1, kItem, 0);
    Push(GAME_EVENT_RUNE_PLAER_SHOW);
    // The event is pushed without a list reply, since the pop-up belongs to the showing itself and
    // does not wait for targets.
    ASSERT_NE(View(), nullptr);
    const auto pops = itemtest::NodesUnder<CommonPopView>(View());
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(itemtest::ShownTextsUnder(pops.front(), "*"), (std::vector<std::string>{"Ember*2", "Frost*1"}));
    // The whole store is emptied, including the record that was not shown, or the next opening
    // would show the same awards again.
    EXPECT_EQ(goods.getCount(), 0);

    // Only value-1 records: no pop-up, the summary still cleared.
    goods.addUseItem(kOther, 4, kItem, 1);
    Push(GAME_EVENT_RUNE_PLAER_SHOW);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(itemtest::NodesUnder<CommonPopView>(View()).empty());
    EXPECT_EQ(goods.getCount(), 0);
}

TEST_F(RuneRaidTest, TheSweepRevealsARowEvery800MillisecondsThenItsCloseControls) {
    Self().GetPlayerData()->settimesNum(10);
    ASSERT_NE(Open(), nullptr);
    ConfirmTen(1);
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    // The panel says that the raids are used up by the counter at the end of the reveal, so the
    // counter is lowered before the answer arrives.
    Self().GetPlayerData()->settimesNum(0);  // the ten raids used them up
    Sweep(3);
    RunePlayerUIView* view = View();
    ASSERT_TRUE(view->sweepMode());
    // The sweep panel takes the place of the usual bars, and the table takes no touches until the
    // last row is out.
    EXPECT_TRUE(Shown(view->m_wipeOutNode.Get()));
    EXPECT_FALSE(Shown(view->mMainStatus.Get()));
    EXPECT_FALSE(Shown(view->mMainNavg.Get()));
    EXPECT_EQ(view->table()->GetTouchMode(), stage::TouchMode::None);
    EXPECT_FALSE(Closable());

    float elapsed = 0.0f;
    // Rows appear at 0.8, 1.6 and 2.4 seconds. The table is looked at halfway between, at 0.4, 1.2
    // and 2.0, so a few frames more or less do not change the count.
    const std::pair<float, std::size_t> steps[] = {{0.4f, 0}, {1.2f, 1}, {2.0f, 2}};
    for (const auto& [until, rows] : steps) {
        SCOPED_TRACE(until);
        m_driver.RunFor(until - elapsed);
        elapsed = until;
        EXPECT_EQ(view->table()->CellCount(), rows);
        EXPECT_FALSE(Closable());
        if (until == 1.2f) {
            // A list reply during the reveal redraws: the timer keeps its pace and its count.
            List({{kPlayer, 0}, {kTarget, 1}});
            // The redraw must keep the sweep's one row instead of switching to the two targets
            // that just arrived. Those show up when the panel is closed.
            EXPECT_EQ(view->table()->CellCount(), 1u);
            EXPECT_EQ(view->table()->GetTouchMode(), stage::TouchMode::None);
        }
    }
    // Now at 2.8 seconds, past the third row at 2.4. With the last round out the controls appear,
    // the timer stops and the table takes touches again.
    m_driver.RunFor(0.8f);
    EXPECT_EQ(view->table()->CellCount(), 3u);
    EXPECT_TRUE(Closable());
    EXPECT_TRUE(Shown(view->m_pointTxt.Get())) << "no raids left";
    EXPECT_FALSE(view->IsScheduled(kTick));
    EXPECT_EQ(view->table()->GetTouchMode(), stage::TouchMode::Targeted);
    // Two seconds would be enough for two more rows if the timer went on beyond the last round.
    m_driver.RunFor(2.0f);
    EXPECT_EQ(view->shownRounds(), 3) << "no more rounds than the sweep had";

    ASSERT_TRUE(m_driver.Activate("onButtonSure"));
    EXPECT_FALSE(view->sweepMode());
    EXPECT_FALSE(Shown(view->m_wipeOutNode.Get()));
    EXPECT_TRUE(Shown(view->mMainStatus.Get()));
    EXPECT_TRUE(Shown(view->mMainNavg.Get()));
    // Closing goes back to the targets of the reply that came during the reveal, without asking
    // the server again.
    EXPECT_EQ(view->table()->CellCount(), 2u) << "the targets again";
}

TEST_F(RuneRaidTest, ASweepWithNothingToRevealIsClosableAtOnce) {
    // Two ways to have nothing to reveal: an answer without rounds, and an answer with two rounds
    // for a list that has become empty. Either must show the close controls at once, since no
    // timer will run to bring them up.
    for (const bool emptyList : {false, true}) {
        SCOPED_TRACE(emptyList ? "the list emptied meanwhile" : "no rounds");
        ASSERT_NE(Open(), nullptr);
        ConfirmTen(1);
        Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        if (emptyList) List({});
        Sweep(emptyList ? 2 : 0);
        ASSERT_TRUE(View()->sweepMode());
        EXPECT_TRUE(Closable());
        // The usual three raids are still there, as the test server does not lower the counter, so
        // the used-up text stays hidden.
        EXPECT_FALSE(Shown(View()->m_pointTxt.Get())) << "raids are left";
        EXPECT_FALSE(View()->IsScheduled(kTick));
    }
}

TEST_F(RuneRaidTest, OnlyTheAnswerToTheListsOwnTenRaidsOpensThePanel) {
    ASSERT_NE(Open(), nullptr);
    // A sweep answer can arrive for another screen. The list opens its panel just for an answer it
    // is waiting for, and that waiting begins with the confirmed dialog.
    Sweep(2);  // somebody else's sweep answer, before any confirm
    EXPECT_FALSE(View()->sweepMode());
    ASSERT_NO_FATAL_FAILURE(ItemNotice());
    EXPECT_FALSE(View()->sweepMode()) << "an item notice while the list shows";

    ConfirmTen(1);
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    // The notice comes while the list is waiting and raises the rune notice as well. It must
    // neither open the panel nor be taken for the answer, which still has to work below.
    ASSERT_NO_FATAL_FAILURE(ItemNotice());
    EXPECT_FALSE(View()->sweepMode()) << "an item notice between the confirm and the answer";
    EXPECT_FALSE(Shown(View()->m_wipeOutNode.Get()));

    Sweep(2);
    EXPECT_TRUE(View()->sweepMode());
    // At 0.9 seconds the first row is out. Another 0.8 make 1.7, past the second row at 1.6, so
    // the panel is closable; a reveal started over by the notice would have one row by then.
    m_driver.RunFor(0.9f);
    ASSERT_NO_FATAL_FAILURE(ItemNotice());
    EXPECT_EQ(View()->shownRounds(), 1) << "a notice during the reveal does not start it over";
    m_driver.RunFor(0.8f);
    EXPECT_TRUE(Closable());
}

TEST_F(RuneRaidTest, SweepRowsNameWhatEachRoundWon) {
    ASSERT_NE(Open(), nullptr);
    ConfirmTen(1);
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    // One round for each kind of result: nothing, the hunted item, another item, a mix with an id
    // that has no template, and a piece of equipment instead of a material.
    Sweep({{},
           {{kSought, 1}},
           {{kOther, 2}},
           {{kSought, 1}, {kNoTemplate, 1}, {kOther, 3}},
           {{testenv::kFixtureSword, 1}}});
    // Five rows need 4.0 seconds; the extra 0.1 makes sure the last timer call has passed.
    m_driver.RunFor(5 * 0.8f + 0.1f);
    ASSERT_EQ(View()->table()->CellCount(), 5u);
    // The hunted item and the others get separate lines. When the hunted one is missing, Nothing
    // won stands in its line even if other items follow. The award without a template leaves no
    // trace, so round 4 has two lines for three awards.
    const std::vector<std::vector<std::string>> expected = {
        {"Nothing won"},
        {"Sought: EmberX1"},
        {"Nothing won", "Won: FrostX2"},
        {"Sought: EmberX1", "Won: FrostX3"},
        {"Nothing won", "Won: " + Objects().FindFakeItem(testenv::kFixtureSword, ObjectManager::equipment)->GetName() + "X1"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<std::string> awards;
        for (stage::TextLabel* label : itemtest::NodesUnder<stage::TextLabel>(Row(i)))
            if (label->Name() == "award") awards.push_back(label->Text());
        EXPECT_EQ(awards, expected[i]);
        EXPECT_EQ(RowTexts(i, "Round"), std::vector<std::string>{"Round " + std::to_string(i + 1)});
    }

    // Counts the store holds beyond the record's five places, or below none (the decoder would
    // refuse them): a refresh reads five and none.
    FightWipeOutData& store = *Pool().getFightWipeOutData();
    // The store is filled directly, as a frame with these counts would not get past the decoder.
    // The store's round count is set to 2 to match the two records added below.
    store.Release();
    store.setCount(2);
    for (const int count : {9, -1}) {
        PASS_AWARD_SCT round;
        round.CleanUp();
        round.m_itemCount = count;
        for (int k = 0; k < PASS_AWARD_SCT::kItemCapacity; ++k) {
            round.m_itemIds[k] = kOther;
            round.m_itemCounts[k] = k + 1;
        }
        store.addGoosItem(&round);
    }
    // The panel has finished its reveal and is still open, so this event redraws it from the store
    // at once, now with two rows instead of five.
    Push(GAME_EVENT_RUNE_PLAER_UPDATA);
    ASSERT_EQ(View()->table()->CellCount(), 2u);
    // The count of 9 is cut to the record's capacity, so no place beyond the arrays is read. The
    // search for Won does not match Nothing won, because of the capital letter.
    EXPECT_EQ(RowTexts(0, "Won").size(), 5u);
    EXPECT_EQ(RowTexts(1, "Won"), std::vector<std::string>{});
    EXPECT_EQ(RowTexts(1, "Nothing"), std::vector<std::string>{"Nothing won"});
}

// The fight result of a raid and its sure button, over a built fight record.
class RuneRaidFightTest : public RuneRaidTest {
protected:
    void SetUp() override {
        RuneRaidTest::SetUp();
        if (HasFatalFailure()) return;
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/battle/", true);
        // A static member of the rune hub outlives its view, so it is set back before a test that
        // returns there.
        RuneUIView::_selectType = 0;
    }

    FightResultUIView* Result() const {
        // Null while the result screen has no controller yet or its view is of another type.
        auto* result = Controller<FightResultUI>();
        return result ? dynamic_cast<FightResultUIView*>(result->getView()) : nullptr;
    }
    // The raid fought and won with these awards (id, count, fourth value), its result shown.
    FightResultUIView* Fight(const std::vector<std::tuple<int, int, int>>& awards) {
        if (!Open()) {
            ADD_FAILURE() << "no raid list";
            return nullptr;
        }
        // The list is opened and raided more than once in a test, and a repeated fight request
        // needs a later server second.
        PassASecond();
        const auto frames = FramesOf([&] { EXPECT_TRUE(m_driver.TapNode(RowButton(0, "onButtonBattle"))); });
        EXPECT_NE(nettest::OnlyPacket<CGAskFightPacket>(frames), nullptr);
        Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        NewGoodsData& goods = *Pool().getNewGoodsData();
        // The awards are filled in after Open and not before, because showing the list empties
        // this store. They must be there before the result screen is shown.
        goods.Release();
        for (const auto& [id, count, value] : awards) goods.addUseItem(id, count, CommonPopView::REWARD_ITEM, value);
        // The smallest record used here: one fighter on each side, one round, and a win.
        fightkit::RecordBuilder b;
        b.AddFighter(true, 0);
        b.AddFighter(false, 0);
        b.AddRound();
        b.SetWin(true);
        Pool().getBattleData()->PrepareData(b.Build());
        // The battle scene is entered with the record already prepared, then a frame runs before
        // the result is asked for, and another before its view is read.
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_BATTLE);
        m_driver.Step();
        Push(GAME_EVENT_FIGHTRESULT_SHOW);
        m_driver.Step();
        return Result();
    }
};

TEST_F(RuneRaidFightTest, TheSureButtonReturnsToTheHubOrTheListWithTheAwards) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "the sought item won" : "another item");
        // Both fights are won and differ in the first award alone. It has the fourth value 1, so
        // it can decide the way back but does not appear in the list's pop-up.
        FightResultUIView* result = Fight({{won ? kSought : kOther, 1, 1}, {kOther, 3, 0}});
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(Pool().battleSource, RunePlayerUIView::kBattleSource);
        // Winning the hunted item ends the hunt, so the way back leads to the rune hub; with
        // another item it leads to the raid list for a further try.
        EXPECT_EQ(Pool().backToRuneHub, won);
        result->onButtonSure(nullptr);
        Settle();
        Settle();
        EXPECT_FALSE(Pool().backToRuneHub) << "the battle end clears it";
        if (won) {
            EXPECT_NE((ViewOf<RuneUIView, RuneUI>()), nullptr);
            continue;
        }
        ASSERT_NE(View(), nullptr) << "the raid list again";
        const auto pops = itemtest::NodesUnder<CommonPopView>(View());
        ASSERT_EQ(pops.size(), 1u) << "the awards of fourth value 0";
        // Three Frost had the value 0 and are shown; the one Frost with 1 is not added to them, so
        // the text is not Frost*4.
        EXPECT_EQ(itemtest::ShownTextsUnder(pops.front(), "*"), std::vector<std::string>{"Frost*3"});
        EXPECT_EQ(Pool().getNewGoodsData()->getCount(), 0);
    }
}

TEST_F(RuneRaidFightTest, ARewardCellTappedOnTheResultKeepsTheSoughtItem) {
    // Remembered before the fight, because a tap on a reward opens a popup for a different item
    // and the hunted one must come through unchanged.
    Item* sought = Pool().selectItem;
    FightResultUIView* result = Fight({{kOther, 1, 1}});
    ASSERT_NE(result, nullptr);
    const auto cells = itemtest::NodesUnder<ItemBtn>(result);
    ASSERT_FALSE(cells.empty());
    // The callback is called directly with the cell as its own sender, as a tap on the cell would
    // do.
    cells.front()->ItemBtnCallBack(cells.front());
    const auto popups = itemtest::NodesUnder<ItemInfo>(stage::Stage::Shared().RunningScene());
    ASSERT_EQ(popups.size(), 1u);
    popups.front()->closeView();
    Settle();
    EXPECT_EQ(Pool().selectItem, sought);
    result->onButtonSure(nullptr);
    Settle();
    ASSERT_NE(View(), nullptr);
    // The list comes back without targets of its own, so it gets a new reply. Row 0 is a player on
    // purpose: a request against a raid target would carry 1 and say nothing about the hunted
    // item.
    List({{kPlayer, 0}});
    PassASecond();
    const auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.TapNode(RowButton(0, "onButtonBattle"))); });
    auto fight = nettest::OnlyPacket<CGAskFightPacket>(frames);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->m_target, kSought) << "the next raid seeks the same item";
}

// Checks the raid list's layout file by itself, with no server or game data. The loader must be
// registered under the view's class name before the file is read.
class RunePlayerLayoutTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/item/");
        m_reader.Register("RunePlayerUIView", RunePlayerLoader::loader());
    }
};

TEST_F(RunePlayerLayoutTest, TheRaidListBindsItsWholeView) {
    auto* view = Read<RunePlayerUIView>("RunePlayer.ccbi");
    ASSERT_NE(view, nullptr);
    // Kept as plain addresses, so that nodes and labels of different types fit one array and a
    // missing binding is reported by its index.
    const void* members[] = {view->mMainNavg.Get(),   view->mMainStatus.Get(), view->m_FriendTxt.Get(),
                             view->m_wipeTitTxt.Get(), view->m_pointTxt.Get(),  view->m_sureTitTxt.Get(),
                             view->m_wipeOutNode.Get(), view->m_wipeSure.Get()};
    for (std::size_t i = 0; i < std::size(members); ++i) EXPECT_NE(members[i], nullptr) << i;
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
    EXPECT_FALSE(view->m_wipeOutNode->IsVisible()) << "the sweep panel waits for a sweep";
}

}  // namespace
