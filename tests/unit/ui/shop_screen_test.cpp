// The shop over the test game server: the tab it opens on, the first request and its answer, the
// mystery slots and their countdown, the item shop's quantity dialog, the paid presses held until
// their answer, the VIP gift packs and their badge, the recharge list with the first-recharge gift,
// the tutorial steps, and the shared reward icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "AchievementData.h"
#include "Activity/CGAskGainRechargePacket.h"
#include "Charge/CGAskChargePacket.h"
#include "DialogBuyView.h"
#include "GoodsReturnData.h"
#include "MessageTipView.h"
#include "ModelFixtures.h"
#include "ObjectManager.h"
#include "PlayerScreenFixture.h"
#include "Player/GCRetHumanDetailAttrPacket.h"
#include "RechargeData.h"
#include "RewardIcon.h"
#include "Service/AchieveData.h"
#include "Service/CGAskShopItemDataPacket.h"
#include "Service/CGBuyShopItemPacket.h"
#include "Service/CGGetAchievementAwardPacket.h"
#include "Service/GCSendShopItemDataPacket.h"
#include "TestGameServer.h"
#include "VIPData.h"
#include "guidelinesLayer.h"
#include "shop/SecretStoreUIView.h"

namespace {

constexpr int kChargeTable = 26;
constexpr int kChargePrizeTable = 27;
constexpr int kAchieveTable = 28;
constexpr int kShopnewTable = 58;
constexpr int kGem = 12011001;      // quality 0
constexpr int kScroll = 12011002;   // quality 3
constexpr int kMedal = 12011003;    // sold for badges
constexpr int kFrostRune = 13020002;
// Amounts in hundredths: the row for 9800 is captioned with 98.00. The three values also serve as
// ids, in the first column of their table rows.
constexpr int kCharges[] = {600, 3000, 9800};  // lines A, B, C of the recharge table

using nettest::Frames;

class ShopScreenTest : public playertest::PlayerScreenTest {
protected:
    // Fills all tables before the base set-up, as the pop-up fixture does. ChargeLines, PrizeIds
    // and PrizeCounts are virtual, so a derived fixture changes one list and keeps the rest.
    void SetUp() override {
        m_tables.Define(kShopnewTable, {"Shopnew.tab", 8, {}, {}, {}});
        m_tables.Define(kChargeTable, {"ChargeNew.tab", 3, {}, {}, {}});
        m_tables.Define(kChargePrizeTable, {"ChargePrize.tab", 3, {}, {1, 2}, {}});
        m_tables.Define(kAchieveTable, {"Achieve.tab", 27, {}, {1, 2, 13}, {}});
        for (const auto& [id, name, quality] : std::vector<std::tuple<int, const char*, int>>{
                 {kGem, "Gem", 0}, {kScroll, "Scroll", 3}, {kMedal, "Medal", 2}})
            m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(id)}, {1, name}, {3, "icon.png"},
                                                    {5, "about"}, {21, std::to_string(quality)}});
        // Item shop: kind 1 rows in order, a kind 2 row left out; currencies 1, 2, 0.
        for (const auto& [kind, id, price, currency] : std::vector<std::tuple<int, int, int, int>>{
                 {1, kGem, 10, 1}, {2, kScroll, 5, 1}, {1, kMedal, 30, 2}, {1, kScroll, 7, 0}})
            m_tables.Row(kShopnewTable, {{0, std::to_string(id + kind)}, {1, std::to_string(kind)},
                                         {2, std::to_string(id)}, {5, std::to_string(price)},
                                         {7, std::to_string(currency)}});
        // VIP gifts: id, level needed.
        for (const auto& [id, vip] : std::vector<std::pair<int, int>>{
                 {100000, 0}, {100001, 2}, {100002, 3}, {100003, 4}, {100099, 0}, {100100, 0}})
            m_tables.Row(kAchieveTable, {{0, std::to_string(id)}, {1, "Pack"}, {2, "pack.png"},
                                         {17, std::to_string(vip)}, {18, "50"}, {26, "3"}});
        // The total needed for each level: 100 for level 1, 500 for level 2, 1000 for level 3.
        // Level 3 is the last row and therefore the top level in these tests.
        for (const auto& [level, total] : std::vector<std::pair<int, int>>{{0, 0}, {1, 100}, {2, 500}, {3, 1000}})
            m_tables.Row(testenv::kVipTable, {{0, std::to_string(level)}, {1, std::to_string(total)}});
        for (int line = 0; line < ChargeLines(); ++line)
            m_tables.Row(kChargeTable, {{0, std::to_string(line < 3 ? kCharges[line] : 100 * (line + 1))}, {1, "60"},
                                        {2, line == 0 ? "-1" : "5"}});
        // The gift is stored as two lists divided by bars, one of ids and one of counts. An entry
        // is joined to its count by position alone.
        m_tables.Row(kChargePrizeTable, {{0, "90"}, {1, PrizeIds()}, {2, PrizeCounts()}});
        m_tables.Row(testenv::kRuneTable, {{0, std::to_string(kFrostRune)}, {1, "Frost"}, {3, "rune_frost.png"}});
        // The four steps the tutorial test goes through need rows here, all of them naming this
        // screen.
        for (int step : {43, 44, 45, 77}) m_tables.GuideStep(step, 5, "secretStore");
        PlayerScreenTest::SetUp();
        // A static member outlives the test, so it is reset here and again in TearDown. Otherwise
        // a tab chosen by one test could decide where the next one opens.
        SecretStoreUIView::s_beginType = -1;
    }
    void TearDown() override {
        SecretStoreUIView::s_beginType = -1;
        PlayerScreenTest::TearDown();
    }
    virtual int ChargeLines() const { return 3; }
    // Row 90 of the first-recharge gift: gems, an item, an unknown two-digit id, a rune (no rule), a
    // piece of equipment.
    virtual std::string PrizeIds() const { return "2|12011002|99|13000001|10010001"; }
    // Matched by position: 100 gems, one scroll, five of id 99, two of the rune and three pieces
    // of equipment. Only the first, second and fifth entries end up as prizes.
    virtual std::string PrizeCounts() const { return "100|1|5|2|3"; }
    playertest::Texts UiTexts() const override {
        return {{11131, "%s gems"}, {11132, "%s gold"}, {11151, "%s badges"}, {15003, "Next %s"},
                {23002, "%d: %.2f"}, {23005, "%d more for VIP %d"}, {23000, "%d gems"}, {13605, "Gems"}};
    }

    // Looked up on every call and not cached, because several tests close and reopen the shop and
    // a kept pointer would outlive its view.
    SecretStoreUIView* View() { return ViewOf<SecretStoreUIView, SecretStoreUI>(); }
    // Opens the shop on a tab; the frames sent by then (none: the first ask waits 0.02 s).
    SecretStoreUIView* Open(int beginType = -1) {
        // Has to be written before the event, since the view reads it while opening and sets it
        // back to -1.
        SecretStoreUIView::s_beginType = beginType;
        Push(GAME_EVENT_SECRETSTORE_SHOW);
        return View();
    }
    // Lets the opening's first ask go out and takes its frame.
    void FirstAsk() {
        // A tenth of a second is well past the 0.02 s wait. The frame is thrown away so that later
        // FramesOf calls see only the requests of their own action.
        FramesOf([this] { m_driver.RunFor(0.1f); });
    }
    // The mystery answer from the server: (id, kind, currency, price) per slot, the bought flags.
    void Answer(const std::vector<GoodsData>& goods, const std::vector<int>& bought = {}, int secondsLeft = 600) {
        GCSendShopItemDataPacket packet;
        // The packet has eight slots. Surplus entries are ignored, and slots without an entry keep
        // the packet's own defaults.
        for (std::size_t i = 0; i < goods.size() && i < 8; ++i) packet.m_goods[i] = goods[i];
        for (std::size_t i = 0; i < bought.size() && i < 8; ++i) packet.m_bought[i] = bought[i];
        packet.m_secondsLeft = secondsLeft;
        packet.m_shopKind = 1;
        // An ASSERT in a helper ends only the helper; the calling test goes on after a failed
        // delivery.
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        // Tick() and Run() finish handling the answer here, so tests can read the redrawn slots
        // straight after the call.
        Tick();
        Run();
    }
    static GoodsData Goods(int id, int kind, int currency, int price) { return GoodsData{id, kind, currency, price}; }
    // Frames that don't decode as a shop request are passed over, so other traffic doesn't disturb
    // the result. Kind 0 is the plain ask of the opening and the countdown; kind 1 comes from the
    // hurry button.
    static std::vector<int> AskKinds(const Frames& frames) {
        std::vector<int> kinds;
        for (const auto& frame : frames) {
            CGAskShopItemDataPacket ask;
            if (nettest::TestGameServer::Decode(frame, ask)) kinds.push_back(ask.m_kind);
        }
        return kinds;
    }
    void Gifts(const std::vector<std::pair<int, int>>& idStates) {
        for (const auto& [id, state] : idStates) {
            AchieveData data;
            data.m_id = id;
            data.m_state = state;
            Pool().getAchievementData()->AddData(&data, nullptr);
        }
    }
    // The player detail's recharge parts: first charge, reward taken, and the bought flags (none when
    // `flags` is null).
    void Recharge(bool first, bool taken, const std::vector<int>* flags) {
        GCRetHumanDetailAttrPacket packet;
        // One mask bit announces the recharge state and another the bought flags. Without the
        // second bit the player has no flags at all, which is a different case from flags that are
        // all 0.
        packet.m_mask.SetBit(20);
        // The two answers share one number: first charge adds 2 and reward taken adds 4, so a
        // claimed gift gives 6.
        packet.m_rechargeState = (first ? 2 : 0) | (taken ? 4 : 0);
        if (flags) {
            packet.m_mask.SetBit(34);
            // The flags lie four bytes apart in the block, and only the first byte of each is
            // written, so a value has to fit in one byte.
            for (std::size_t i = 0; i < flags->size(); ++i)
                packet.m_block[GCRetHumanDetailAttrPacket::kRechargedFlagsOffset + 4 * i] =
                    static_cast<std::uint8_t>((*flags)[i]);
        }
        Player().getRechargeData()->load(&packet);
    }
    // The at() throws for a slot that doesn't exist, so a wrong slot number ends the test instead
    // of reading past the slots.
    stage::MenuButton* SlotButton(int slot) { return View()->slots().at(slot).button.Get(); }
    // Searches depth first, the node itself before its children, so the buttons come in child
    // order. A null node gives an empty list, which lets callers pass a cell that may be missing.
    static std::vector<stage::MenuButton*> Buttons(stage::Node* under, const std::string& selector) {
        std::vector<stage::MenuButton*> found;
        if (!under) return found;
        if (auto* button = dynamic_cast<stage::MenuButton*>(under))
            if (button->SelectorName() == selector) found.push_back(button);
        for (const auto& child : under->Children())
            for (stage::MenuButton* b : Buttons(child.Get(), selector)) found.push_back(b);
        return found;
    }
    // Collects row by row from the top, so with one matching button in each row the index in the
    // result is the row's index. Without a table the loop doesn't start.
    std::vector<stage::MenuButton*> RowButtons(const std::string& selector) {
        std::vector<stage::MenuButton*> all;
        stage::TablePane* table = View()->table();
        for (std::size_t i = 0; table && i < table->CellCount(); ++i)
            for (stage::MenuButton* b : Buttons(table->CellAtIndex(i), selector)) all.push_back(b);
        return all;
    }
    // The same walk as Buttons, but for label texts, with the same empty result for null.
    static std::vector<std::string> AllTexts(stage::Node* under) {
        std::vector<std::string> found;
        if (!under) return found;
        if (auto* label = dynamic_cast<stage::TextLabel*>(under)) found.push_back(label->Text());
        for (const auto& child : under->Children())
            for (const std::string& t : AllTexts(child.Get())) found.push_back(t);
        return found;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& wanted) {
        return std::find(texts.begin(), texts.end(), wanted) != texts.end();
    }
};

TEST_F(ShopScreenTest, TheBeginTypePicksTheTabOnceWithItsSound) {
    // The begin types 1, 2 and 3 choose a tab each. The 7 stands for a value outside them, which
    // falls back to the mystery tab, the only one that hides the shared list.
    const struct {
        int beginType;
        int tab;
        const char* sound;  // the enter sound's audio log part, null for none
        bool mysteryPage, rechargePage, list;
    } cases[] = {
        {1, SecretStoreUIView::kItems, nullptr, false, false, true},
        {2, SecretStoreUIView::kVip, "EnterView1", false, false, true},
        {3, SecretStoreUIView::kRecharge, "EnterView3", false, true, true},
        {7, SecretStoreUIView::kMystery, "EnterView0", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beginType);
        ClearAudio();
        SecretStoreUIView* view = Open(c.beginType);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->currentTab(), c.tab);
        EXPECT_EQ(view->smStore->IsVisible(), c.mysteryPage);
        EXPECT_EQ(view->czStore->IsVisible(), c.rechargePage);
        EXPECT_EQ(view->tableviewNode->IsVisible(), c.list);
        // Has to be checked at this point: the Open() below writes -1 itself and would hide a
        // value that the first opening left behind.
        EXPECT_EQ(SecretStoreUIView::s_beginType, -1);
        Push(GAME_EVENT_SECRETSTORE_CLOSE);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(View()->currentTab(), SecretStoreUIView::kMystery) << "the next opening";
        Push(GAME_EVENT_SECRETSTORE_CLOSE);
    }
}

TEST_F(ShopScreenTest, OpeningAsksOnceAndTheAnswerRedrawsTheSlotsOnAnyTab) {
    ASSERT_NE(Open(1), nullptr);
    // Runs no action of its own, so it shows that the opening alone has sent nothing so far.
    EXPECT_TRUE(FramesOf([] {}).empty()) << "nothing before 0.02 s";
    const Frames asked = FramesOf([this] { m_driver.RunFor(0.1f); });
    EXPECT_EQ(AskKinds(asked), std::vector<int>{0});
    // The ask is marked as pending until its answer arrives. The check after Answer() shows that
    // the answer clears the mark even though another tab is in front.
    EXPECT_TRUE(View()->pending());
    Answer({Goods(kScroll, 0, 1, 40)});
    EXPECT_EQ(View()->slots().at(0).name->Text(), "Scroll") << "drawn while the item tab shows";
    EXPECT_FALSE(View()->pending());
    EXPECT_EQ(View()->currentTab(), SecretStoreUIView::kItems);
}

TEST_F(ShopScreenTest, SlotsShowQualityFramesPricesAndStayBought) {
    ASSERT_NE(Open(), nullptr);
    FirstAsk();
    // The third slot holds an id without an item row and the second is marked as bought; the flags
    // left out count as not bought.
    Answer({Goods(kGem, 0, 0, 10), Goods(kScroll, 0, 1, 20), Goods(99999, 0, 2, 30), Goods(kMedal, 0, 2, 40)},
           {0, 1});
    // A drawn slot has two children, and the second is the quality frame. Any other number gives
    // an empty name, so the comparison fails instead of the index.
    const auto frameOf = [this](int slot) {
        const auto& children = View()->slots().at(slot).picture->Children();
        return children.size() == 2 ? static_cast<stage::Sprite*>(children[1].Get())->FrameName() : std::string();
    };
    EXPECT_EQ(frameOf(0), "ZV_Public_HeroIcon_4.png") << "quality 0";
    EXPECT_EQ(frameOf(1), "ZV_Public_HeroIcon_2.png") << "quality 3";
    EXPECT_TRUE(View()->slots().at(2).picture->Children().empty()) << "an id without a row";
    EXPECT_EQ(View()->slots().at(2).price->Text(), "30");
    EXPECT_EQ(View()->slots().at(0).priceIcon->FrameName(), "ZV_MStatusSp_Gem.png") << "currency 0 keeps the layout's";
    EXPECT_EQ(View()->slots().at(3).priceIcon->FrameName(), "ZV_MStatusSp_HZ.png");
    // The first pass looks at the buttons as the answer drew them, the second after a redraw
    // without a new answer. A bought slot must not become enabled again through the redraw.
    for (int redraw = 0; redraw < 2; ++redraw) {
        EXPECT_TRUE(SlotButton(0)->IsEnabled());
        EXPECT_FALSE(SlotButton(1)->IsEnabled()) << "bought, redraw " << redraw;
        View()->onDataUpdate(true);
    }
    // Slot 3 is the fourth slot, counted from 0. The request names shop 2, the mystery shop, and
    // always one piece here, since no quantity dialog comes between.
    const Frames slotFrames = FramesOf([this] { SlotButton(3)->Activate(); });
    auto bought = nettest::OnlyPacket<CGBuyShopItemPacket>(slotFrames);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ((std::vector<int>{bought->m_shop, bought->m_goodsId, bought->m_count, bought->m_slot}),
              (std::vector<int>{2, kMedal, 1, 3}));
}

TEST_F(ShopScreenTest, TheCountdownAsksEachSecondAtZeroAndNeverBeforeAnAnswer) {
    ASSERT_NE(Open(), nullptr);
    FirstAsk();
    // The first ask is still unanswered, so there is no time to count down. An unset time of -1
    // must not be treated as run out, or the shop would ask every second.
    EXPECT_TRUE(AskKinds(FramesOf([this] { m_driver.RunFor(3.0f); })).empty()) << "no store countdown yet (-1)";
    Answer({Goods(kGem, 0, 1, 10)}, {}, 0);
    // With 0 seconds left, each full second sends one ask. The additional 0.05 s keeps the third
    // within the measured time despite rounding.
    EXPECT_EQ(AskKinds(FramesOf([this] { m_driver.RunFor(3.05f); })), (std::vector<int>{0, 0, 0}));
    // An answer with time left ends the repeated asks. The redraws that follow must not bring them
    // back, so two more seconds stay silent.
    Answer({Goods(kGem, 0, 1, 10)}, {}, 600);
    for (int i = 0; i < 3; ++i) View()->onDataUpdate(true);
    EXPECT_TRUE(AskKinds(FramesOf([this] { m_driver.RunFor(2.0f); })).empty());
    // rfind with start 0 can match only at the beginning, so this tests for the prefix. The time
    // behind it changes as the test runs and is left open.
    EXPECT_EQ(View()->updataTime->Text().rfind("Next ", 0), 0u);
}

TEST_F(ShopScreenTest, ItemShopRowsBuyInQuantitiesAndRedrawOnlyThePressedRow) {
    ASSERT_NE(Open(1), nullptr);
    // The table was filled with four rows. The scroll for 5 has kind 2 and is dropped, which
    // leaves the gem, the medal and the scroll for 7, in that order.
    ASSERT_EQ(View()->itemList().size(), 3u) << "kind 1 rows only";
    EXPECT_TRUE(Has(AllTexts(View()->table()->CellAtIndex(1)), "30 badges")) << "currency 2";
    EXPECT_TRUE(Has(AllTexts(View()->table()->CellAtIndex(2)), "7 gold"));
    const auto buy = RowButtons("onButtonItemOK");
    ASSERT_EQ(buy.size(), 3u);

    buy[0]->Activate();
    // The dialog is a child of the view under a fixed tag. Its absence under that tag is also how
    // the test sees that it was closed.
    auto* dialog = dynamic_cast<DialogBuyView*>(View()->ChildByTag(SecretStoreUIView::kBuyDialogTag));
    ASSERT_NE(dialog, nullptr);
    // Answer 1 cancels and answer 0, used further down, confirms. Both take the dialog away, so
    // the row has to be pressed again for the second attempt.
    EXPECT_TRUE(FramesOf([&] { View()->dialogDidClick(1, dialog); }).empty()) << "cancel";
    EXPECT_EQ(View()->ChildByTag(SecretStoreUIView::kBuyDialogTag), nullptr);

    // Gives the player more than enough for the purchase below: five pieces at 10 gems each cost
    // 50.
    Player().SetGem(1000);
    buy[0]->Activate();
    dialog = dynamic_cast<DialogBuyView*>(View()->ChildByTag(SecretStoreUIView::kBuyDialogTag));
    ASSERT_NE(dialog, nullptr);
    // The dialog starts at one piece, so four additions make the five that the request must carry.
    for (int i = 0; i < 4; ++i) dialog->addOne(nullptr);
    auto sent = nettest::OnlyPacket<CGBuyShopItemPacket>(FramesOf([&] { View()->dialogDidClick(0, dialog); }));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ((std::vector<int>{sent->m_shop, sent->m_goodsId, sent->m_count, sent->m_slot}),
              (std::vector<int>{1, kGem, 5, 0}));

    // Marks on the rows: the answer's redraw builds only the pressed row anew.
    for (std::size_t i : {0u, 1u}) View()->table()->CellAtIndex(i)->AddChild(stage::Node::Create(), 0, 777);
    Push(GAME_EVENT_SECRETSTORE_UPDATA);
    // The pressed row's cell was built anew and lost its mark. The neighbour's mark shows that its
    // cell was not replaced.
    EXPECT_EQ(View()->table()->CellAtIndex(0)->ChildByTag(777), nullptr);
    EXPECT_NE(View()->table()->CellAtIndex(1)->ChildByTag(777), nullptr) << "another row stays";
}

TEST_F(ShopScreenTest, PaidPressesWaitForTheirAnswer) {
    ASSERT_NE(Open(), nullptr);
    FirstAsk();
    Answer({Goods(kGem, 0, 1, 10)});
    stage::MenuButton* hurry = m_driver.ButtonsFor("updataHurry").at(0);
    // EndWaiting() between the presses removes the general wait, so what stops the second press is
    // the shop's own hold until an answer comes.
    const Frames twice = FramesOf([&] {
        hurry->Activate();
        EndWaiting();
        hurry->Activate();
    });
    EXPECT_EQ(AskKinds(twice), std::vector<int>{1});
    // The answer frees it also while another screen handles input.
    Push(GAME_EVENT_VIP_PRIVILEGE_SHOW);
    ASSERT_NE(View(), nullptr);
    // Checks the condition this part depends on: the shop is still there, but another screen is
    // the current handler when the answer arrives.
    ASSERT_NE(UISystem::GetSingleton()->getCurrentHanlerUi(), Controller<SecretStoreUI>());
    Answer({Goods(kGem, 0, 1, 10)});
    Push(GAME_EVENT_VIP_PRIVILEGE_CLOSE);
    EXPECT_EQ(AskKinds(FramesOf([&] { hurry->Activate(); })), std::vector<int>{1});

    Push(GAME_EVENT_SECRETSTORE_CLOSE);
    // With the reward already taken there is no gift row above the tiers, so the rows collected
    // below are the charge tiers alone.
    Recharge(false, true, nullptr);
    ASSERT_NE(Open(3), nullptr);
    const auto rows = RowButtons("onChargePressed");
    ASSERT_FALSE(rows.empty());
    // The presses go to two different tiers. Only one request may leave, so the hold covers the
    // whole list and not just the pressed row.
    const Frames charges = FramesOf([&] {
        rows[0]->Activate();
        EndWaiting();
        rows.back()->Activate();
    });
    int asks = 0;
    for (const auto& frame : charges) asks += frame.id == CGAskChargePacket::kPacketID;
    EXPECT_EQ(asks, 1);
}

TEST_F(ShopScreenTest, VipGiftsListTheRangeAndCountWhatTheLevelReaches) {
    // At level 3 the packs that need levels 2 and 3 are within reach, while the one for level 4 is
    // listed but not counted. That makes three rows and a badge of 2.
    Player().getVIPData()->setVipLvl(3);
    // Of the six records, 100000 and 100100 lie outside the listed range, and 100099 is in state
    // 2, which counts as claimed.
    Gifts({{100000, 0}, {100001, 0}, {100002, 0}, {100003, 0}, {100099, 2}, {100100, 0}});
    ASSERT_NE(Open(2), nullptr);
    FirstAsk();
    EXPECT_EQ(View()->vipList(), (std::vector<int>{100001, 100002, 100003})) << "claimed and out of range left out";
    EXPECT_EQ(SecretStoreUIView::VipGiftCount(), 2);
    View()->onDataUpdate(true);
    EXPECT_TRUE(View()->badge()->getBadge(0)->IsVisible());
    EXPECT_EQ(View()->badge()->getNumber(0)->Text(), "2");
    // The pack above the player's level keeps its row, but its button is disabled.
    std::vector<bool> enabled;
    for (stage::MenuButton* b : RowButtons("onVipPressed")) enabled.push_back(b->IsEnabled());
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false}));

    auto sent = nettest::OnlyPacket<CGGetAchievementAwardPacket>(
        FramesOf([this] { RowButtons("onVipPressed")[0]->Activate(); }));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_first, 100001);
    EXPECT_EQ(sent->m_second, 2);
    // A new achievement answer drops the records; the rows keep ids, not the records.
    const auto shown = RowButtons("onVipPressed");
    // Only the records are dropped; the buttons collected before stay on screen. Pressing the
    // second one must still send 100002, so a row may not look its gift up in the records.
    Pool().getAchievementData()->Reset();
    m_driver.Step(3);
    sent = nettest::OnlyPacket<CGGetAchievementAwardPacket>(FramesOf([&] { shown[1]->Activate(); }));
    ASSERT_NE(sent, nullptr) << "a row keeps its gift id past the records";
    EXPECT_EQ(sent->m_first, 100002);
    // Choosing the tab again rebuilds the list from the records, and since those are gone it comes
    // out empty.
    View()->onButtonVIPStoreCallback(nullptr);
    EXPECT_TRUE(View()->vipList().empty());
}

TEST_F(ShopScreenTest, TheRechargeListRunsLastLineFirstUnderTheGift) {
    // One flag per line, in table order A, B, C: only B has been bought. B therefore shows no
    // double badge, while A and C do.
    const std::vector<int> flags = {0, 1, 0};
    Recharge(false, false, &flags);
    ASSERT_NE(Open(3), nullptr);
    ASSERT_EQ(View()->table()->CellCount(), 4u) << "the gift row, then C, B, A";
    EXPECT_TRUE(Has(AllTexts(View()->table()->CellAtIndex(0)), "Gems*100"));
    std::vector<int> ids;
    std::vector<bool> doubles;
    for (std::size_t i = 1; i < 4; ++i) {
        // Asks the view directly for a cell built for this index. Index 0 is the gift row, so the
        // tiers start at 1.
        stage::TableCell* cell = View()->tableCellAtIndex(View()->table(), i);
        ASSERT_NE(cell, nullptr);
        // The tier's row is the first child of its cell. An empty cell or another kind of child
        // becomes null and stops the test before it is used.
        auto* row = cell->Children().empty() ? nullptr : dynamic_cast<RechageCell*>(cell->Children()[0].Get());
        ASSERT_NE(row, nullptr);
        ids.push_back(row->row().GetInt(0, 0));
        doubles.push_back(row->doubleBadge() != nullptr);
    }
    EXPECT_EQ(ids, (std::vector<int>{9800, 3000, 600}));
    EXPECT_EQ(doubles, (std::vector<bool>{true, false, true})) << "C reads flag 2";
    EXPECT_TRUE(Has(AllTexts(View()->tableCellAtIndex(View()->table(), 1)), "9800: 98.00"));
}

TEST_F(ShopScreenTest, TheFirstRechargeClaimOpensBetweenChargeAndClaim) {
    const struct {
        bool first, taken;
        std::size_t rows;
        bool enabled;
    } cases[] = {{false, false, 4, false}, {true, false, 4, true}, {true, true, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << c.taken);
        // The state is loaded before the shop opens, and the shop is closed after each case, so
        // every round builds its list from the new state.
        Recharge(c.first, c.taken, nullptr);
        ASSERT_NE(Open(3), nullptr);
        EXPECT_EQ(View()->table()->CellCount(), c.rows);
        // When the gift row is gone, cell 0 is a tier, and the search for the claim button must
        // come back empty.
        const auto claim = Buttons(View()->table()->CellAtIndex(0), "onFirstChargedReceivePressed");
        if (c.rows == 4) {
            ASSERT_EQ(claim.size(), 1u);
            EXPECT_EQ(claim[0]->IsEnabled(), c.enabled);
            if (c.enabled) {
                ClearAudio();
                auto sent = nettest::OnlyPacket<CGAskGainRechargePacket>(FramesOf([&] { claim[0]->Activate(); }));
                ASSERT_NE(sent, nullptr);
                // The request carries the key of the gift's row in the prize table, 90.
                EXPECT_EQ(sent->m_kind, 90);
                EXPECT_EQ(Clicks(), 0) << "no sound";
            }
        } else {
            EXPECT_TRUE(claim.empty());
        }
        Push(GAME_EVENT_SECRETSTORE_CLOSE);
    }
}

TEST_F(ShopScreenTest, TheVipProgressLineAndItsTopLevel) {
    Player().getVIPData()->setVipLvl(1);
    // Level 2 needs 500 in total and the player has 120, so 380 are missing.
    Player().getVIPData()->setVipExp(120);
    ASSERT_NE(Open(3), nullptr);
    EXPECT_TRUE(View()->chongZhiLabel->IsVisible());
    EXPECT_EQ(View()->chongZhiLabel->Text(), "380 more for VIP 2");
    // Level 3 has no row after it, so there is no next level to name, and the line is hidden
    // rather than filled in.
    Player().getVIPData()->setVipLvl(3);
    View()->onDataUpdate(true);
    EXPECT_FALSE(View()->chongZhiLabel->IsVisible());
}

TEST_F(ShopScreenTest, TutorialStepsPointAndAct) {
    ASSERT_NE(Open(), nullptr);
    FirstAsk();
    // Slots 1 to 3 are left empty and slot 4 is filled, because the last step of this test buys
    // from slot 4.
    Answer({Goods(kGem, 0, 1, 10), {}, {}, {}, Goods(kScroll, 0, 1, 20)});
    SecretStoreUI* ui = Controller<SecretStoreUI>();
    ui->setGuideStep(43);
    View()->guidFUNC(nullptr);
    EXPECT_NE(View()->ChildByTag(guidelinesLayer::kHostTag), nullptr) << "step 43 points at the item tab";
    View()->onButtonItemOKCallback(nullptr);
    View()->onButtonDJStoreCallback(nullptr);
    RowButtons("onButtonItemOK")[0]->Activate();
    ASSERT_NE(View()->ChildByTag(SecretStoreUIView::kBuyDialogTag), nullptr);
    // The quantity in the dialog was not changed, so the tutorial step buys a single piece from
    // the first row of the item shop.
    auto bought = nettest::OnlyPacket<CGBuyShopItemPacket>(FramesOf([this] { View()->onButtonBuyOK(nullptr); }));
    EXPECT_EQ(View()->ChildByTag(SecretStoreUIView::kBuyDialogTag), nullptr) << "step 45 takes the dialog down";
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ((std::vector<int>{bought->m_shop, bought->m_goodsId, bought->m_count, bought->m_slot}),
              (std::vector<int>{1, 12011001, 1, 0}));
    bought = nettest::OnlyPacket<CGBuyShopItemPacket>(FramesOf([this] { View()->onButtonBuySomething(nullptr); }));
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ((std::vector<int>{bought->m_shop, bought->m_goodsId, bought->m_count, bought->m_slot}),
              (std::vector<int>{2, kScroll, 1, 4})) << "step 77 buys slot 4";
}

TEST_F(ShopScreenTest, TheFirstRechargePrizesFollowTheirIdRules) {
    std::vector<PrizeInfo> prizes;
    // Called without opening the shop: the prizes are read from the tables alone, and the result
    // tells whether the row could be used.
    ASSERT_TRUE(SecretStoreUIView::FirstChargePrizes(prizes));
    std::vector<std::string> captions;
    for (const PrizeInfo& prize : prizes) captions.push_back(prize.caption);
    // The size is asserted before the indexing below. The skipped entries don't shift the counts:
    // the equipment still gets its own 3, the fifth number of the list.
    ASSERT_EQ(captions.size(), 3u) << "99 and the rune id are skipped";
    EXPECT_EQ(captions[0], "Gems*100");
    EXPECT_EQ(captions[1], "Scroll*1");
    // Only the ending is compared, because this piece's name comes from outside the shop's tables.
    // The last two characters hold the count.
    EXPECT_EQ(captions[2].substr(captions[2].size() - 2), "*3");
    // The gems' quality comes with the currency, while the scroll's 3 is read from its item row.
    EXPECT_EQ(prizes[0].quality, 5);
    EXPECT_EQ(prizes[1].quality, 3);
}

class ShopUnevenPrizeTest : public ShopScreenTest {
protected:
    // Two counts for five ids. The gift is refused as a whole rather than cut down to the two
    // complete pairs.
    std::string PrizeCounts() const override { return "100|1"; }
};

TEST_F(ShopUnevenPrizeTest, ListsOfUnequalLengthGiveAnEmptyRow) {
    std::vector<PrizeInfo> prizes;
    EXPECT_FALSE(SecretStoreUIView::FirstChargePrizes(prizes));
    Recharge(false, false, nullptr);
    ASSERT_NE(Open(3), nullptr);
    // The gift row keeps its place in the list and only its contents are missing, so the positions
    // of the tiers below don't change.
    EXPECT_TRUE(View()->tableCellAtIndex(View()->table(), 0)->Children().at(0)->Children().empty());
}

// Seventeen tiers while the server sends fifteen flags.
class ShopManyTiersTest : public ShopScreenTest {
protected:
    int ChargeLines() const override { return 17; }
};

TEST_F(ShopManyTiersTest, TiersPastTheFlagsCountAsBought) {
    ASSERT_NE(Open(3), nullptr);
    Push(GAME_EVENT_SECRETSTORE_CLOSE);
    // The first round sends no flags at all, the second fifteen zeros. A missing flag counts as
    // bought, so without flags no row may carry the double badge.
    for (bool withFlags : {false, true}) {
        SCOPED_TRACE(withFlags);
        const std::vector<int> none(15, 0);
        Recharge(false, true, withFlags ? &none : nullptr);
        ASSERT_NE(Open(3), nullptr);
        ASSERT_EQ(View()->table()->CellCount(), 17u);
        std::vector<bool> doubles;
        for (std::size_t i = 0; i < 17; ++i) {
            stage::TableCell* cell = View()->tableCellAtIndex(View()->table(), i);
            auto* row = dynamic_cast<RechageCell*>(cell->Children().at(0).Get());
            // A cell whose child isn't a recharge row is recorded as having no badge instead of
            // being dereferenced.
            doubles.push_back(row && row->doubleBadge());
        }
        // The first rows shown are lines 16, 15, 14 ...: the two past the flags never carry it.
        ASSERT_GE(doubles.size(), 3u);
        EXPECT_FALSE(doubles[0]);
        EXPECT_FALSE(doubles[1]);
        EXPECT_EQ(doubles[2], withFlags);
        Push(GAME_EVENT_SECRETSTORE_CLOSE);
    }
}

// Takes over the shop's fixture for its item and rune rows; no shop is opened here.
class RewardIconTest : public ShopScreenTest {};

TEST_F(RewardIconTest, CurrenciesItemsEquipmentAndRunes) {
    // The caller passes the currencies it knows: an id, a picture and a text id. Text 13605 is
    // "Gems" in this fixture, which gives the caption "Gems*4" for id 3.
    const std::vector<rewardicon::Currency> currencies = {{3, "AA_item_zhuanshitubiao.png", 13605}};
    const struct {
        int id;
        bool found;
        const char* caption;
    } cases[] = {
        {3, true, "Gems*4"},
        {kScroll, true, "Scroll*4"},
        {testenv::kFixtureSword, true, nullptr},
        {kFrostRune, true, "Frost*4"},
        {99999999, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const rewardicon::Reward reward = rewardicon::Resolve(c.id, 4, currencies);
        EXPECT_EQ(reward.found, c.found);
        // A null caption means that the text isn't compared, either because the name comes from
        // elsewhere or because nothing was found.
        if (c.caption) {
            EXPECT_EQ(reward.caption, c.caption);
        }
        // Draw must cope with a reward that was not found and answer with null, so callers can
        // pass on the result of Resolve unchecked.
        EXPECT_EQ(rewardicon::Draw(reward, 0.7f) != nullptr, c.found);
    }
    EXPECT_EQ(rewardicon::Resolve(kFrostRune, 1, {}).picture, "rune_frost.png");
    // The pointer is remembered before ten more lookups. Getting the same one afterwards shows
    // that Resolve reuses the template instead of making another on each call.
    ItemStone* rune = Pool().getObjectManager()->FindRuneTemplate(kFrostRune);
    for (int i = 0; i < 10; ++i) rewardicon::Resolve(kFrostRune, 1, {});
    EXPECT_EQ(Pool().getObjectManager()->FindRuneTemplate(kFrostRune), rune) << "one template, kept";
}

}  // namespace
