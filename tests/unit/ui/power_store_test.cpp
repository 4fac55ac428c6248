// The power mall and its ranking rewards over the test game server: the special list and its red
// dot, the discount marks and prices, the interval slots, the buy checks, the two rankings with their
// requests and answers (also under the rewards screen), player details, the rewards and rules
// buttons, the tab kept across openings, and the rewards screen's two lists and rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Arena/CGArenaAskDetailPacket.h"
#include "GameHelper.h"
#include "MagicBook/CGPowerMallDataPacket.h"
#include "MagicBook/GCPowerMallDataPacket.h"
#include "MessageTipView.h"
#include "ObjectSelf.h"
#include "PlayerScreenFixture.h"
#include "TestGameServer.h"
#include "arena/MasterClientRuleUIView.h"
#include "shop/PowerStoreBonusesUIView.h"
#include "shop/PowerStoreUIView.h"
#include "stage/GlyphLabel.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

// Keys under which the fixture defines the four tables of the mall and its rewards; the rows below
// are added under the same keys.
constexpr int kIntervalTable = 81, kSpecialTable = 82, kPowerRankTable = 83, kBonusesTable = 84;
constexpr int kItemBase = 12011000;  // items kItemBase + 1 .. + 20, item + 3 has no row
// Rows that sell this item test what the screens do when the goods table knows nothing about it.
constexpr int kNoRowItem = kItemBase + 3;
// The value is 4294979641. Its low 32 bits are 12345, so any place that cuts a power to 32 bits
// shows up as that small number.
constexpr std::int64_t kPowerAbove32 = (std::int64_t{1} << 32) + 12345;

// Walks the tree depth first, a node before its children, so the texts come out in the order in
// which the nodes were added. It appends to the three lists and clears none of them, which is why
// the tests declare fresh ones for each cell.
void Collect(const stage::Node* node, std::vector<std::string>& frames, std::vector<std::string>& texts,
             std::vector<std::string>& glyphs) {
    // A missing cell leaves the lists empty, so the following check fails with a message instead
    // of a crash.
    if (!node) return;
    if (const auto* sprite = dynamic_cast<const stage::Sprite*>(node)) frames.push_back(sprite->FrameName());
    if (const auto* label = dynamic_cast<const stage::TextLabel*>(node)) texts.push_back(label->Text());
    if (const auto* glyph = dynamic_cast<const stage::GlyphLabel*>(node)) glyphs.push_back(glyph->Text());
    for (const auto& child : node->Children()) Collect(child.Get(), frames, texts, glyphs);
}
// Compares whole strings: "Needs 100" is not found in "Needs 1000".
bool Has(const std::vector<std::string>& all, const std::string& wanted) {
    return std::find(all.begin(), all.end(), wanted) != all.end();
}
// Finds the buttons of a subtree by the name of their handler, at any depth. A null node gives an
// empty list, so callers check the size before they use the first entry.
std::vector<stage::MenuButton*> ButtonsIn(stage::Node* node, const std::string& selector) {
    std::vector<stage::MenuButton*> found;
    if (!node) return found;
    if (auto* button = dynamic_cast<stage::MenuButton*>(node))
        if (button->SelectorName() == selector) found.push_back(button);
    for (const auto& child : node->Children())
        for (stage::MenuButton* b : ButtonsIn(child.Get(), selector)) found.push_back(b);
    return found;
}

class PowerStoreTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        // The tables must be defined before rows can be added to them, by this method or by
        // MoreRows().
        m_tables.Define(kIntervalTable, {"RegionPowerMall.tab", 8, {}, {}, {}});
        m_tables.Define(kSpecialTable, {"SpecialPowerMall.tab", 8, {}, {}, {}});
        m_tables.Define(kPowerRankTable, {"PowerRank.tab", 9, {}, {8}, {}});
        m_tables.Define(kBonusesTable, {"RegionPowerBonuses.tab", 7, {}, {6}, {}});
        // Leaves out item 3, so twenty numbers give nineteen rows.
        for (int i = 1; i <= 20; ++i)
            if (kItemBase + i != kNoRowItem)
                m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kItemBase + i)},
                                                         {1, "Item" + std::to_string(i)},
                                                         {3, "item" + std::to_string(i) + ".png"},
                                                         {6, "about"},
                                                         {21, "3"}});
        // Special rows 1 .. 10 (keys 801 ..): power 100 x line, item line, currency line % 3, price 10 x
        // line; discounts 85, 80, 0, 100, 0 with picture 3, then none.
        const int discounts[] = {85, 80, 0, 100, 0, 0, 0, 0, 0, 0};
        for (int line = 1; line <= 10; ++line)
            m_tables.Row(kSpecialTable, {{0, std::to_string(800 + line)},
                                         {1, std::to_string(100 * line)},
                                         {2, std::to_string(kItemBase + (line == 3 ? 5 : line))},
                                         {3, line == 1 ? "2" : "1"},
                                         {4, std::to_string(line % 3)},
                                         {5, std::to_string(10 * line)},
                                         {6, std::to_string(discounts[line - 1])},
                                         {7, line == 5 ? "3" : "0"}});
        // Interval rows 901 .. 908 (items 11 .. 18; 903's item has no row): price 850 at 85, then 850
        // at 0, then 100 x i at 50.
        for (int i = 1; i <= 8; ++i)
            m_tables.Row(kIntervalTable, {{0, std::to_string(900 + i)},
                                          {2, std::to_string(i == 3 ? kNoRowItem : kItemBase + 10 + i)},
                                          {3, i == 4 ? "5" : "1"},
                                          {4, "1"},
                                          {5, i <= 2 ? "850" : std::to_string(100 * i)},
                                          {6, i == 1   ? "85"
                                              : i == 2 ? "0"
                                                       : "50"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, "70100"}, {5, "3"}, {50, "face"}});
        // Called before the base SetUp(), so rows of a derived fixture are in place at the same
        // time as those above.
        MoreRows();
        PlayerScreenTest::SetUp();
        // These are static and outlive a test, so a tab or rule chosen in one test would decide
        // what the next one opens. They are set here and put back in TearDown().
        PowerStoreUIView::CREATE_LAYER_TYPE = 1;
        PowerStoreBonusesUIView::CREATE_LAYER_TYPE = 1;
        MasterClientRuleUIView::RULE_INDEX = 1;
        Player().SetCombatPower(350);  // between the needs of rows 3 and 4
    }
    void TearDown() override {
        PowerStoreUIView::CREATE_LAYER_TYPE = 1;
        PowerStoreBonusesUIView::CREATE_LAYER_TYPE = 1;
        MasterClientRuleUIView::RULE_INDEX = 1;
        PlayerScreenTest::TearDown();
    }
    // Rows a derived fixture adds to the defined tables.
    virtual void MoreRows() {}
    // The formats matter as much as the words: powers use %lld and so keep 64 bits, while prices
    // are put in as ready text through %s.
    playertest::Texts UiTexts() const override {
        return {{28206, "Needs %s"},   {28207, "Bought"},           {28208, "No.%d"},
                {28209, "Power %lld"}, {28210, "Not enough power"}, {28214, "Best %lld"},
                {28215, "Rank %d"},    {28216, "Region rewards"},   {28217, "Total rewards"},
                {15004, "Buy"},        {11131, "%s gems"},          {11132, "%s gold"},
                {11133, "%s badges"},  {28205, "Interval %s"}};
    }
    // The messages for a short currency come from the language table, apart from the texts above,
    // so the buy test can tell which check stopped it.
    playertest::Texts LangTexts() const override {
        return {{2122, "Gold short"}, {3517, "Gems short"}, {2123, "Badges short"}};
    }

    // A power-mall answer from the server.
    void Answer(const std::function<void(GCPowerMallDataPacket&)>& fill) {
        // Sends the filled packet as a real server frame and lets it be handled in full, so that
        // the store's data is up to date when the call returns.
        auto packet = std::make_unique<GCPowerMallDataPacket>();
        fill(*packet);
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*packet)));
        Tick();
        Run();
    }
    // Sets both lists of bought keys at once: an answer without a key makes that row unbought
    // again. The interval keys go into the first region, and an empty list sends no region at all.
    void Purchases(const std::vector<int>& special, const std::vector<int>& interval) {
        Answer([&](GCPowerMallDataPacket& p) {
            p.m_kind = GCPowerMallDataPacket::kKindMall;
            p.m_mall.m_purchaseCount = static_cast<int>(special.size());
            for (std::size_t i = 0; i < special.size(); ++i) p.m_mall.m_purchases[i].m_value = special[i];
            p.m_mall.m_regionCount = interval.empty() ? 0 : 1;
            p.m_mall.m_regions[0].m_entryCount = static_cast<int>(interval.size());
            for (std::size_t i = 0; i < interval.size(); ++i)
                p.m_mall.m_regions[0].m_entries[i] = interval[i];
        });
    }
    // Entry 0 carries the power of the interval and entries 1 to 8 the row keys 901 to 908, so
    // slot n of the store shows row 901 + n.
    void Interval(int power) {
        Answer([&](GCPowerMallDataPacket& p) {
            p.m_kind = GCPowerMallDataPacket::kKindSummary;
            p.m_summary[0] = power;
            for (int i = 1; i <= 8; ++i) p.m_summary[i] = 900 + i;
        });
    }
    // A ranking of players 0x100 + i named "P<i>" (the own player among them when `withSelf`).
    void Ranking(int kind, int count, bool withSelf = false) {
        // Player i has level 10 + i and a power of kPowerAbove32 + i, so a row can be recognised
        // by its numbers. `withSelf` swaps the GUID of the first player for the own one and leaves
        // the name "P0".
        Answer([&](GCPowerMallDataPacket& p) {
            p.m_kind = kind;
            p.m_ranks.m_count = count;
            for (int i = 0; i < count; ++i) {
                RankOfPlayerLevel& e = p.m_ranks.m_ranks[i];
                e.m_player = X_GUID(withSelf && i == 0 ? Self().GetGUID().Value() : 0x100 + i);
                e.m_name.Set(("P" + std::to_string(i)).c_str());
                e.m_portrait = 70100;
                e.m_level = 10 + i;
                e.m_vipLevel = i;
                e.m_rankValue = kPowerAbove32 + i;
                e.m_secondValue = 7;
            }
        });
    }
    // Looks the view up afresh on each call, and gives null while the mall is closed, so tests use
    // it again after a close rather than an old pointer.
    PowerStoreUIView* Mall() { return ViewOf<PowerStoreUIView, PowerStoreUI>(); }
    // The tab is taken from the static field, so it has to be set before the show event is pushed.
    PowerStoreUIView* Open(int tab = 1) {
        PowerStoreUIView::CREATE_LAYER_TYPE = tab;
        Push(GAME_EVENT_POWER_STORE_SHOW);
        return Mall();
    }
    // May give null for a row that the table has not built, as well as without a mall or a table.
    // Some tests then build the cell through the view.
    stage::TableCell* Cell(std::size_t index) {
        stage::TablePane* table = Mall() ? Mall()->table() : nullptr;
        return table ? table->CellAtIndex(index) : nullptr;
    }
    // The power-mall requests a call sent.
    std::vector<std::pair<int, int>> MallAsks(const std::function<void()>& call) {
        // Each request becomes a pair of its kind and the number that belongs to it: the region
        // for a region ranking, the value for the other kinds. Frames that do not decode as this
        // packet are passed over.
        std::vector<std::pair<int, int>> asks;
        for (const auto& frame : FramesOf(call)) {
            CGPowerMallDataPacket ask;
            if (nettest::TestGameServer::Decode(frame, ask))
                asks.push_back({ask.m_kind, ask.m_kind == CGPowerMallDataPacket::kKindRankRegion
                                                ? ask.m_region
                                                : ask.m_value});
        }
        // Takes the waiting overlay down, so that it does not block the next tap of the test.
        EndWaiting();
        return asks;
    }
    using Asks = std::vector<std::pair<int, int>>;
};

// --- Special store -------------------------------------------------------------------------------

TEST_F(PowerStoreTest, TheSpecialListTakesTheFirstSixNotBoughtWhateverThePower) {
    // Nothing is bought, so the list is the plain start of the table: keys 801 to 806 out of ten,
    // although the power of 350 reaches no further than 803.
    Purchases({}, {});
    PowerStoreUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->specialList().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(view->specialList()[i].GetInt(0, 0), 801 + static_cast<int>(i));
    ASSERT_NE(view->table(), nullptr);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        stage::TableCell* cell = Cell(i);
        // Rows outside the visible part may have no cell yet; asking the view directly builds them
        // the way the table would.
        if (!cell) cell = view->tableCellAtIndex(view->table(), i);
        const auto buttons = ButtonsIn(cell, "onBuySpecialItem");
        ASSERT_EQ(buttons.size(), 1u);
        const bool reached = i < 3;  // power 350: needs 100, 200, 300 reached
        EXPECT_EQ(buttons[0]->IsEnabled(), reached);
        std::vector<std::string> frames, texts, glyphs;
        Collect(cell, frames, texts, glyphs);
        const std::string need = "Needs " + std::to_string(100 * (i + 1));
        ASSERT_TRUE(Has(texts, need));
        // Looks at the direct children of the cell's own node, where the need's label sits. The
        // ASSERT above has already shown that the text exists.
        for (const auto& child : cell->Children()[0]->Children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get()); label && label->Text() == need) {
                // The colour follows the same test as the button: 2 for a need that is met, 7 for
                // one that is not.
                EXPECT_EQ(label->Color(), GameHelper::qualityColor(reached ? 2 : 7));
            }
    }
    // Row 1 sells two: its count shows; row 2 is sold for gems.
    std::vector<std::string> frames, texts, glyphs;
    Collect(Cell(0), frames, texts, glyphs);
    EXPECT_TRUE(Has(glyphs, "2"));
    EXPECT_TRUE(Has(texts, "10 gems"));
}

TEST_F(PowerStoreTest, TheRedDotCountsReachedRowsNotBought) {
    const struct {
        const char* name;
        std::vector<int> bought;
        std::int64_t power;
        int badge;
        bool table;
    } cases[] = {
        {"row 2 bought", {802}, 350, 2, true},
        {"none bought", {}, 350, 3, true},
        // A row after the first one out of reach never counts, bought or not.
        {"power of row 5 only", {}, 50, 0, true},
        {"every row bought", {801, 802, 803, 804, 805, 806, 807, 808, 809, 810}, 350, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Power and purchases are both set before the mall opens, because the dot is read straight
        // after the opening.
        Player().SetCombatPower(c.power);
        Purchases(c.bought, {});
        PowerStoreUIView* view = Open();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->badge(), nullptr);
        // The badge object exists in all cases; a count of 0 hides it rather than showing a zero,
        // so the number is checked for the other cases alone.
        EXPECT_EQ(view->badge()->getBadge(0)->IsVisible(), c.badge > 0);
        if (c.badge > 0) {
            EXPECT_EQ(view->badge()->getNumber(0)->Text(), std::to_string(c.badge));
        }
        EXPECT_EQ(view->table() != nullptr, c.table);
        // Closes the mall so that the next case opens it with its own data.
        Push(GAME_EVENT_POWER_STORE_CLOSE);
    }
}

TEST_F(PowerStoreTest, DiscountMarksReadTenths) {
    Purchases({}, {});
    PowerStoreUIView* view = Open();
    ASSERT_NE(view, nullptr);
    const struct {
        std::size_t row;
        const char* text;     // on the mark, null for none
        const char* picture;  // the mark's picture, null for none
    } cases[] = {
        {0, "8.5", "ZV_Consice_discount_pic.png"},
        {1, "8", "ZV_Consice_discount_pic.png"},
        {2, nullptr, nullptr},                         // 0
        {3, nullptr, nullptr},                         // 100
        {4, nullptr, "ZV_Consice_discount_pic3.png"},  // 0 with picture 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        stage::TableCell* cell = Cell(c.row);
        if (!cell) cell = view->tableCellAtIndex(view->table(), c.row);
        std::vector<std::string> frames, texts, glyphs;
        Collect(cell, frames, texts, glyphs);
        // Both pictures are looked for in all cases, so a mark that should not be there fails the
        // test just like a missing one.
        EXPECT_EQ(Has(frames, "ZV_Consice_discount_pic.png"),
                  c.picture && std::string(c.picture) == "ZV_Consice_discount_pic.png");
        EXPECT_EQ(Has(frames, "ZV_Consice_discount_pic3.png"),
                  c.picture && std::string(c.picture) == "ZV_Consice_discount_pic3.png");
        if (c.text) {
            EXPECT_TRUE(Has(glyphs, c.text));
        }
    }
}

// --- Interval store ------------------------------------------------------------------------------

TEST_F(PowerStoreTest, IntervalSlotsShowTheirOwnItemsPricesAndBoughtState) {
    // The summary chooses the eight rows and the purchases mark 905 among them; both arrive before
    // the store opens on its second tab.
    Interval(123456);
    Purchases({}, {905});
    PowerStoreUIView* view = Open(2);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->mIntervalStoreND->IsVisible());
    EXPECT_EQ(view->mPowerTextLB->Text(), "Interval 123456");
    // The price before the discount is worked back from the price paid: 850 x 100 / 85 = 1000, and
    // 300 x 100 / 50 = 600. A discount of 0 leaves both at 850 instead of dividing by it. Slot 4
    // is row 905, the bought one, and its button is off.
    const struct {
        int slot;
        const char* name;
        const char* before;
        const char* pay;
        bool enabled;
    } cases[] = {
        {0, "Item11", "1000", "850", true}, {1, "Item12", "850", "850", true},  // no discount
        {2, "", "600", "300", true},  // its item has no row: no picture, no name
        {3, "Item14", "800", "400", true},  {4, "Item15", "1000", "500", false},  // bought
        {7, "Item18", "1600", "800", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const GoodsSlots::Slot& slot = view->slots().at(c.slot);
        EXPECT_EQ(slot.name->Text(), c.name);
        EXPECT_EQ(slot.price->Text(), c.before);
        EXPECT_EQ(view->payIcons().at(c.slot).price->Text(), c.pay);
        EXPECT_EQ(slot.button->IsEnabled(), c.enabled);
        EXPECT_EQ(slot.caption->Text(), "Buy");
        std::vector<std::string> frames, texts, glyphs;
        Collect(slot.picture.Get(), frames, texts, glyphs);
        // Slot n sells item 11 + n, so slot 0 looks for "item11.png". Slot 2 has no goods row and
        // must show neither picture nor frame, while its prices still come from the interval
        // table.
        EXPECT_EQ(Has(frames, "item" + std::to_string(11 + c.slot) + ".png"), c.slot != 2);
        EXPECT_EQ(Has(frames, "ZV_Public_HeroIcon_2.png"), c.slot != 2) << "the quality frame";
        EXPECT_EQ(slot.priceIcon->FrameName(), "ZV_MStatusSp_Gem.png");
    }
    std::vector<std::string> frames, texts, glyphs;
    // Slot 3 is row 904, the one sold in fives.
    Collect(view->slots().at(3).picture.Get(), frames, texts, glyphs);
    EXPECT_TRUE(Has(glyphs, "5"));  // the count
    EXPECT_TRUE(Has(frames, "item14.png"));
}

TEST_F(PowerStoreTest, AnIntervalBuySendsItsKeyWithoutChecks) {
    Interval(1000);
    Purchases({}, {});
    // With no gold and no gems a check on this side would stop the purchase; the request must go
    // out all the same.
    Player().SetGold(0);
    Player().SetGem(0);
    ASSERT_NE(Open(2), nullptr);
    ClearAudio();
    // Button 3 belongs to slot 2 and sends 903: the key of the row is sent, so the missing goods
    // row of its item does not matter.
    EXPECT_EQ(MallAsks([&] { ASSERT_TRUE(m_driver.Activate("onButtonGM3")); }),
              (Asks{{CGPowerMallDataPacket::kKindBuyInterval, 903}}));
    EXPECT_EQ(MallAsks([&] { ASSERT_TRUE(m_driver.Activate("onButtonGM8")); }),
              (Asks{{CGPowerMallDataPacket::kKindBuyInterval, 908}}));
    EXPECT_EQ(Clicks(), 0) << "the interval buys play no click";
}

// --- Buy checks ----------------------------------------------------------------------------------

TEST_F(PowerStoreTest, ASpecialBuyChecksPowerThenTheCurrency) {
    Purchases({}, {});
    // Enough for all ten needs, so the currency alone decides in the cases below.
    Player().SetCombatPower(1000);
    // The key fixes currency and price: 803 is 3 % 3 = 0, gold, at 30; 801 takes 10 gems; 802
    // takes 20 badges. Each short case is one below the price with the other currencies plentiful,
    // and an amount equal to the price is enough.
    const struct {
        const char* name;
        int key;  // currency (line % 3) and price (10 x line)
        int gold;
        unsigned gems, badges;
        const char* tip;  // null: sent
    } cases[] = {
        {"gold short", 803, 29, 100, 100, "Gold short"}, {"price equal to the gold", 803, 30, 0, 0, nullptr},
        {"gems short", 801, 100, 9, 100, "Gems short"},  {"badges short", 802, 100, 100, 19, "Badges short"},
        {"badges enough", 802, 0, 0, 20, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player().SetGold(c.gold);
        Player().SetGem(c.gems);
        Player().setBadge(c.badges);
        PowerStoreUIView* view = Open();
        ASSERT_NE(view, nullptr);
        // Key 801 is cell 0, as nothing has been bought and the list starts at the first row.
        stage::TableCell* cell = Cell(static_cast<std::size_t>(c.key - 801));
        const auto buttons = ButtonsIn(cell, "onBuySpecialItem");
        ASSERT_EQ(buttons.size(), 1u);
        // The handler is called with the button as its sender, so the row must be found from the
        // button itself.
        const Asks asks = MallAsks([&] { view->onBuySpecialItem(buttons[0]); });
        if (c.tip) {
            EXPECT_TRUE(asks.empty());
            EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip}));
        } else {
            EXPECT_EQ(asks, (Asks{{CGPowerMallDataPacket::kKindBuySpecial, c.key}}));
        }
    }
    // Too little power: the tip, nothing sent.
    Player().SetCombatPower(150);
    PowerStoreUIView* view = Open();
    const auto buttons = ButtonsIn(Cell(1), "onBuySpecialItem");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(MallAsks([&] { view->onBuySpecialItem(buttons[0]); }).empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Not enough power"}));
}

// --- Rankings ------------------------------------------------------------------------------------

TEST_F(PowerStoreTest, RankingTabsAskAndShowOnTheAnswer) {
    // The region ranking is asked for by power, and the request carries 12345, the low 32 bits of
    // this one. The same power in a ranking row must be written out in full.
    Player().SetCombatPower(kPowerAbove32);
    Purchases({}, {});
    PowerStoreUIView* view = Open();
    ASSERT_NE(view, nullptr);
    const struct {
        const char* tab;
        int kind, value;
        int rows;
        const char* reward;
    } cases[] = {
        {"mIntervalGrowBTN", CGPowerMallDataPacket::kKindRankRegion, 12345, 3, "Region rewards"},
        {"mGlobalGrowBTN", CGPowerMallDataPacket::kKindRankTotal, 0, 5, "Total rewards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // Kept to compare with after the tap: the table may not be replaced until the answer is
        // in.
        const stage::Node* before = view->table();
        EXPECT_EQ(MallAsks([&] { ASSERT_TRUE(m_driver.TapNode(c.tab)); }), (Asks{{c.kind, c.value}}));
        EXPECT_EQ(view->table(), before) << "the old content stays until the answer";
        // The tab that is open cannot be tapped again, so it sends no second request.
        EXPECT_FALSE(m_driver.IsEnabled(c.tab));
        // The answer uses the same kind number as the request. Three and five rows differ, so the
        // second ranking cannot pass with the rows of the first.
        Ranking(c.kind, c.rows);
        ASSERT_NE(view->table(), nullptr);
        EXPECT_EQ(view->rankList().size(), static_cast<std::size_t>(c.rows));
        EXPECT_EQ(view->mRewardLB->Text(), c.reward);
        EXPECT_TRUE(view->mRewardBTN->IsVisible());
        std::vector<std::string> frames, texts, glyphs;
        Collect(Cell(0), frames, texts, glyphs);
        EXPECT_TRUE(Has(texts, "P0"));
        // Ranks are written from 1 while the cells count from 0.
        EXPECT_TRUE(Has(texts, "No.1"));
        EXPECT_TRUE(Has(texts, "Power " + std::to_string(kPowerAbove32)));
        EXPECT_TRUE(Has(frames, "ZV_Consice_rank1.png"));
    }
}

TEST_F(PowerStoreTest, NewRankingAnswersLeaveTheShownListSafe) {
    // Data for the total ranking exists before the mall opens, and opening on that tab asks for it
    // again.
    Ranking(GCPowerMallDataPacket::kKindRankTotal, 6);
    PowerStoreUIView* view = Open(4);
    ASSERT_NE(view, nullptr);
    EndWaiting();
    Ranking(GCPowerMallDataPacket::kKindRankTotal, 6);  // the answer to the opening's ask
    ASSERT_EQ(view->rankList().size(), 6u);

    // Under the rewards screen the mall is not redrawn while the store's block is replaced twice.
    view->onButtonReward(nullptr);
    Run();
    ASSERT_NE((ViewOf<PowerStoreBonusesUIView, PowerStoreBonusesUI>()), nullptr);
    // These answers shrink the store's list from six rows to two and then to one while the mall
    // still shows six.
    Ranking(GCPowerMallDataPacket::kKindRankTotal, 2);
    Ranking(GCPowerMallDataPacket::kKindRankTotal, 1);
    ASSERT_EQ(Mall(), view);
    // The view must hold rows of its own. The sixth player still has level 10 + 5 = 15, although
    // the store now knows just one.
    EXPECT_EQ(view->rankList().size(), 6u);
    EXPECT_EQ(view->rankList()[5].m_level, 15);
    for (std::size_t i = 0; i < 6; ++i) {
        // Builds the cells anew from the view's list instead of looking at finished ones, so a
        // list that pointed into the replaced block would be read here.
        stage::TableCell* cell = view->tableCellAtIndex(view->table(), i);
        std::vector<std::string> frames, texts, glyphs;
        Collect(cell, frames, texts, glyphs);
        EXPECT_TRUE(Has(texts, "P" + std::to_string(i)));
    }
    // Shown again, the next answer redraws with the rows it brings.
    Push(GAME_EVENT_POWER_STORE_BONUSES_CLOSE);
    Run();
    // The mall is looked up again, since the pointer from before the rewards screen need not be
    // the one shown now.
    ASSERT_NE(Mall(), nullptr);
    EndWaiting();
    Ranking(GCPowerMallDataPacket::kKindRankTotal, 3);
    EXPECT_EQ(Mall()->rankList().size(), 3u);
}

TEST_F(PowerStoreTest, ARankingHeadAsksForOtherPlayersOnly) {
    // Opening on the region tab sends the request by itself, with the fixture's power of 350.
    EXPECT_EQ(MallAsks([&] { Open(3); }), (Asks{{CGPowerMallDataPacket::kKindRankRegion, 350}}));
    PowerStoreUIView* view = Mall();
    ASSERT_NE(view, nullptr);
    // Row 0 carries the own GUID and row 1 the player 0x101.
    Ranking(GCPowerMallDataPacket::kKindRankRegion, 2, true);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto heads = ButtonsIn(Cell(i), "onButtonLookInfo");
        ASSERT_EQ(heads.size(), 1u);
        // The own row plays the click as well, even though it sends nothing, so the sound is
        // counted for both rows.
        const int clicks = Clicks();
        const auto frames = FramesOf([&] { view->onButtonLookInfo(heads[0]); });
        EXPECT_EQ(Clicks(), clicks + 1);
        if (i == 0) {
            EXPECT_TRUE(frames.empty()) << "the own row";
            continue;
        }
        const auto sent = nettest::OnlyPacket<CGArenaAskDetailPacket>(frames);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->m_guid, X_GUID(0x101));
        EXPECT_EQ(sent->m_value, 0);
        EXPECT_EQ(sent->m_infoType, 5);
        EndWaiting();
    }
}

TEST_F(PowerStoreTest, RewardsAndRulesButtonsSetTheirScreensModes) {
    const struct {
        int tab;
        int rule;
        int bonuses;  // the rewards' kind after the press, 0: no rewards button
    } cases[] = {{1, 4, 0}, {2, 5, 0}, {3, 6, 1}, {4, 7, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        PowerStoreUIView* view = Open(c.tab);
        ASSERT_NE(view, nullptr);
        EndWaiting();
        // The ranking tabs get an answer first, so that their content is up before the buttons are
        // pressed; the two store tabs need none.
        if (c.tab >= 3) Ranking(c.tab == 3 ? 10 : 11, 1);
        Run();
        view->onButtonDesc(nullptr);
        // The rule follows the tab, 3 higher in each case: tab 1 opens rule 4 and tab 4 rule 7.
        EXPECT_EQ(MasterClientRuleUIView::RULE_INDEX, c.rule);
        EXPECT_EQ(Pushed(), (playertest::Ids{GAME_EVENT_MASTER_CLIENT_RULE_SHOW}));
        Run();
        if (c.bonuses == 0) {
            EXPECT_FALSE(view->mRewardBTN->IsVisible());
            continue;
        }
        EXPECT_TRUE(view->mRewardBTN->IsVisible());
        // A value that no case expects, so the check after the press fails if the press leaves the
        // field alone.
        PowerStoreBonusesUIView::CREATE_LAYER_TYPE = 9;
        view->onButtonReward(nullptr);
        EXPECT_EQ(PowerStoreBonusesUIView::CREATE_LAYER_TYPE, c.bonuses);
        EXPECT_EQ(Pushed(), (playertest::Ids{GAME_EVENT_POWER_STORE_BONUSES_SHOW}));
        Run();
        // Brings the mall back in front before the next case opens another tab.
        Push(GAME_EVENT_POWER_STORE_BONUSES_CLOSE);
        Run();
    }
}

TEST_F(PowerStoreTest, TheMallReopensOnTheLastTabAndAsksAgain) {
    Purchases({}, {});
    ASSERT_NE(Open(1), nullptr);
    EXPECT_EQ(MallAsks([&] { ASSERT_TRUE(m_driver.TapNode("mGlobalGrowBTN")); }),
              (Asks{{CGPowerMallDataPacket::kKindRankTotal, 0}}));
    // Closing takes the view away but must leave the static tab as it is, since the next show
    // event names none.
    ASSERT_TRUE(m_driver.Activate("onButtonClose"));
    Run();
    EXPECT_EQ(Mall(), nullptr);

    Asks asks;
    // Pushes the event directly instead of calling Open(), which would set the tab and so hide
    // whether it was kept.
    const auto frames = FramesOf([&] { Push(GAME_EVENT_POWER_STORE_SHOW); });
    for (const auto& frame : frames) {
        CGPowerMallDataPacket ask;
        if (nettest::TestGameServer::Decode(frame, ask)) asks.push_back({ask.m_kind, ask.m_value});
    }
    EndWaiting();
    EXPECT_EQ(asks, (Asks{{CGPowerMallDataPacket::kKindRankTotal, 0}}));
    ASSERT_NE(Mall(), nullptr);
    EXPECT_EQ(PowerStoreUIView::CREATE_LAYER_TYPE, 4);
    // The new view starts without rows, even on a tab that was open before, and fills when the
    // answer comes.
    EXPECT_EQ(Mall()->table(), nullptr);
    Ranking(GCPowerMallDataPacket::kKindRankTotal, 2);
    ASSERT_NE(Mall()->table(), nullptr);
    EXPECT_EQ(Mall()->rankList().size(), 2u);
}

// --- Ranking rewards -----------------------------------------------------------------------------

class PowerStoreBonusesTest : public PowerStoreTest {
protected:
    // Runs from the SetUp() of PowerStoreTest once the tables are defined. The sign of the kind
    // column sorts the rows: 0 and above belong to the region rewards, below 0 to the total ones,
    // so 0 and 5 are listed together and -1 apart.
    void MoreRows() override {
        // (table, key, kind column, gold, gems, badges, item, count)
        for (const auto& [table, key, kind, gold, gems, item] :
             std::vector<std::tuple<int, int, int, int, int, int>>{
                 {kPowerRankTable, 1, 0, 100, 1, kItemBase + 1},
                 {kPowerRankTable, 2, -1, 200, 2, 0},
                 {kPowerRankTable, 3, 5, 300, 2, 0},
                 {kBonusesTable, 11, -3, 10, 1, 0},
                 {kBonusesTable, 12, 1, 20, 1, 0}}) {
            std::map<int, std::string> row{{0, std::to_string(key)},
                                           {1, std::to_string(kind)},
                                           {3, std::to_string(gold)},
                                           {4, std::to_string(gems)},
                                           {5, "1"}};
            // The rank table has two more columns, the item and its count, which moves the title
            // from column 6 to column 8. An item of 0 stands for none.
            if (table == kPowerRankTable) {
                row[6] = std::to_string(item);
                row[7] = "4";
                row[8] = "Title" + std::to_string(key);
            } else {
                row[6] = "Title" + std::to_string(key);
            }
            m_tables.Row(table, row);
        }
    }
    // As with the mall, the kind is read from a static field and must be set before the event is
    // pushed.
    PowerStoreBonusesUIView* Rewards(int kind) {
        PowerStoreBonusesUIView::CREATE_LAYER_TYPE = kind;
        Push(GAME_EVENT_POWER_STORE_BONUSES_SHOW);
        return ViewOf<PowerStoreBonusesUIView, PowerStoreBonusesUI>();
    }
};

TEST_F(PowerStoreBonusesTest, EachKindListsItsRowsTableByTable) {
    const struct {
        int kind;
        std::vector<int> ranks, bonuses;
        const char* title;
    } cases[] = {{1, {1, 3}, {12}, "Region rewards"}, {2, {2}, {11}, "Total rewards"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        PowerStoreBonusesUIView* view = Rewards(c.kind);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->powerRankKeys(), c.ranks);
        EXPECT_EQ(view->bonusesKeys(), c.bonuses);
        EXPECT_EQ(view->mTitleLB->Text(), c.title);
        ASSERT_NE(view->table(), nullptr);
        EXPECT_EQ(view->table()->CellCount(), c.ranks.size() + c.bonuses.size());
        std::vector<std::string> frames, texts, glyphs;
        // The index just past the ranks is the first bonus: cell 2 shows "Title12" for kind 1, and
        // cell 1 shows "Title11" for kind 2.
        Collect(view->table()->CellAtIndex(c.ranks.size()), frames, texts, glyphs);
        EXPECT_TRUE(Has(texts, "Title" + std::to_string(c.bonuses[0]))) << "the bonuses follow the ranks";
    }
}

TEST_F(PowerStoreBonusesTest, RowsShowAmountsFromTwoAndTheItemAsAFourthIcon) {
    PowerStoreBonusesUIView* view = Rewards(1);
    ASSERT_NE(view, nullptr);
    // These are keys 1, 3 and 12 in list order. An amount of 1 shows its icon without a number, so
    // key 12 with 20 gold, 1 gem and 1 badge leaves "20". The icons share the width evenly: three
    // start at 1/4, and a fourth for the item moves the first to 1/5.
    const struct {
        std::size_t row;
        std::vector<std::string> amounts;  // the numbers shown, in order
        float firstX;                      // the gold icon's share of the row's width
        bool item;
    } cases[] = {
        {0, {"100", "4"}, 0.2f, true},  // 1 gem and 1 badge: no number; the item's 4
        {1, {"300", "2"}, 0.25f, false},
        {2, {"20"}, 0.25f, false},
    };
    // A row is 95 percent as wide as the window, and the shares above refer to that width.
    const float w = 0.95f * stage::Stage::Shared().WindowSize().width;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        stage::TableCell* cell = view->table()->CellAtIndex(c.row);
        ASSERT_NE(cell, nullptr);
        std::vector<std::string> frames, texts, glyphs;
        Collect(cell, frames, texts, glyphs);
        // Compares the whole list, so a "1" that should stay hidden or a changed order fails too.
        EXPECT_EQ(glyphs, c.amounts);
        EXPECT_EQ(Has(frames, "item1.png"), c.item);
        // Finds the gold icon by its picture among the row's direct children; as the first icon it
        // shows how the row was divided.
        for (const auto& child : cell->Children()[0]->Children())
            if (auto* sprite = dynamic_cast<stage::Sprite*>(child.Get());
                sprite && sprite->FrameName() == "AA_item_jingbitubiao.png") {
                EXPECT_FLOAT_EQ(sprite->Position().x, c.firstX * w);
            }
    }
}

}  // namespace
