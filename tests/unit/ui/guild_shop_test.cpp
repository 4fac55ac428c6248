// The guild shop over the test game server: the opening's request, the eight slots as the answer
// fills them, the buy, the countdown and its requests at 0, and the paid refresh held until its
// answer or a refusal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "GoodsReturnData.h"
#include "GuildScreenFixture.h"
#include "ModelTables.h"
#include "Service/CGAskShopItemDataPacket.h"
#include "Service/CGBuyShopItemPacket.h"
#include "Service/GCSendShopItemDataPacket.h"
#include "guild/FactionStoreUIView.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

using nettest::Frames;

constexpr int kStone = 12011001;    // quality 0
constexpr int kScroll = 12011002;   // quality 3
constexpr int kBlade = 10010001;    // equipment, quality 5
constexpr int kArcher = 5;          // hero, quality 2
// Has a row of quality 2; the tests use it for goods with an unlisted currency.
constexpr int kLate = 12011009;
constexpr int kNoSuchItem = 12019999;
constexpr const char* kLayoutIcon = "ZV_Store_PriceIcon.png";

// Plays both sides of the shop. Open shows it and collects the delayed first request, AnswerGoods
// sends the server's list, and AskKinds reduces the sent frames to the kinds asked for. In these
// tests kind 3 is the plain request for the list and kind 2 the paid refresh.
class FactionStoreTest : public guildtest::GuildScreenTest {
protected:
    void SetUp() override {
        // Each table keeps its quality in another column: 21 for common items, 37 for equipment, 5
        // for heroes. The rows are written before the base SetUp runs.
        for (const auto& [id, name, quality] : std::vector<std::tuple<int, const char*, int>>{
                 {kStone, "Stone", 0}, {kScroll, "Scroll", 3}, {kLate, "Late", 2}})
            m_tables.Row(testenv::kCommonItemTable,
                         {{0, std::to_string(id)}, {1, name}, {3, "item.png"}, {21, std::to_string(quality)}});
        m_tables.Row(testenv::kEquipTable, {{0, std::to_string(kBlade)}, {1, "Blade"}, {3, "blade.png"}, {37, "5"}});
        m_tables.Row(testenv::kHeroAttrTable,
                     {{0, std::to_string(kArcher)}, {2, "Archer"}, {5, "2"}, {50, "archer"}});
        GuildScreenTest::SetUp();
    }
    playertest::Texts UiTexts() const override {
        playertest::Texts texts = guildtest::GuildUiTexts();
        const playertest::Texts own = {{24082, "Guild shop"}, {24081, "Refresh"}, {24083, "Given %d"},
                                       {15003, "Next %s"},    {15004, "Buy"}};
        texts.insert(texts.end(), own.begin(), own.end());
        return texts;
    }

    FactionStoreUIView* Shop() const { return ViewOf<FactionStoreUIView, FactionStoreUI>(); }
    // Opens the shop; the frames sent within 0.1 s.
    Frames Open() {
        Push(GAME_EVENT_FACTION_STORE_SHOW);
        EXPECT_NE(Shop(), nullptr);
        // The request leaves a moment after the view appears, so time has to run while the frames
        // are collected.
        const Frames frames = FramesOf([this] { m_driver.RunFor(0.1f); });
        EndWaiting();
        return frames;
    }
    // The guild-shop answer: (id, kind, currency, price) per slot and the bought flags.
    void AnswerGoods(const std::vector<GoodsData>& goods, const std::vector<int>& bought = {}, int secondsLeft = 600) {
        GCSendShopItemDataPacket packet;
        // Goods beyond the eighth are dropped, and slots without an entry keep the packet's own
        // defaults. The bought flags follow the same rule.
        for (std::size_t i = 0; i < goods.size() && i < 8; ++i) packet.m_goods[i] = goods[i];
        for (std::size_t i = 0; i < bought.size() && i < 8; ++i) packet.m_bought[i] = bought[i];
        packet.m_secondsLeft = secondsLeft;
        // Matches the kind 3 that the opening asks for.
        packet.m_shopKind = 3;
        Answer(packet);
    }
    // Frames that do not decode as a shop request are skipped, so an empty result means no such
    // request and not necessarily no traffic. The length gives the number of requests, as in {3,
    // 3, 3}.
    static std::vector<int> AskKinds(const Frames& frames) {
        std::vector<int> kinds;
        for (const auto& frame : frames) {
            CGAskShopItemDataPacket ask;
            if (nettest::TestGameServer::Decode(frame, ask)) kinds.push_back(ask.m_kind);
        }
        return kinds;
    }
    const GoodsSlots::Slot& Slot(int i) const { return Shop()->slots().at(i); }
    // The picture names in a slot's holder: the goods picture, then its frame.
    std::vector<std::string> Pictures(int i) const {
        std::vector<std::string> names;
        // Children that are not sprites are passed over and the child order is kept, so a test
        // checks both the names and which picture lies on top.
        for (const auto& child : Slot(i).picture->Children())
            if (auto* sprite = dynamic_cast<stage::Sprite*>(child.Get())) names.push_back(sprite->FrameName());
        return names;
    }
    Frames PressRefresh() {
        // Activates each button bound to the handler inside one PressWith, so an expected {2}
        // means a single request for the whole press.
        return PressWith([&] {
            for (stage::MenuButton* button : m_driver.ButtonsFor("onButtonRefresh")) button->Activate();
        });
    }
};

TEST_F(FactionStoreTest, OpeningAsksOnceAfterItsDelay) {
    Push(GAME_EVENT_FACTION_STORE_SHOW);
    ASSERT_NE(Shop(), nullptr);
    EXPECT_TRUE(FramesOf([] {}).empty()) << "nothing before 0.02 s";
    EXPECT_EQ(AskKinds(FramesOf([this] { m_driver.RunFor(0.1f); })), std::vector<int>{3});
    EndWaiting();
    // Before any answer (-1) the countdown neither asks nor writes.
    EXPECT_TRUE(FramesOf([this] { m_driver.RunFor(3.0f); }).empty());
    EXPECT_EQ(Shop()->mUpdateTimeLB->Text(), "");
    EXPECT_EQ(Shop()->mStoreLB->Text(), "Guild shop");
    EXPECT_EQ(Shop()->mRefreshLB->Text(), "Refresh");
}

TEST_F(FactionStoreTest, TheSlotsShowTheAnswersGoods) {
    // Set before the shop opens; it is the 77 in the "Given 77" checked below.
    Player().SetDetailInt(FactionStoreUIView::kContributionDetail, 77);
    Open();
    // The second number selects the table (0 item, 1 equipment, 2 hero) and the third the currency
    // icon. Only slot 1 is flagged as bought.
    AnswerGoods({{kStone, 0, 1, 10}, {kScroll, 0, 2, 20}, {kBlade, 1, 3, 30}, {kArcher, 2, 0, 40},
                 {kNoSuchItem, 0, 1, 50}, {kLate, 0, 9, 60}},
                {0, 1});
    struct Case {
        int slot;
        const char* name;
        std::vector<std::string> pictures;
        const char* price;
        const char* icon;
        bool enabled;
    };
    // The frame's number is the quality less one: 2 gives _1, 3 gives _2 and 5 gives _4. Quality 0
    // is expected to show _4 as well.
    const Case cases[] = {
        {0, "Stone", {"item.png", "ZV_Public_HeroIcon_4.png"}, "10", "ZV_MStatusSp_Gem.png", true},
        // A bought slot keeps its goods on show.
        {1, "Scroll", {"item.png", "ZV_Public_HeroIcon_2.png"}, "20", "ZV_MStatusSp_HZ.png", false},
        {2, "Blade", {"blade.png", "ZV_Public_HeroIcon_4.png"}, "30", "ZV_MStatusSp_GX.png", true},
        // A hero's name is column 2 and its picture the portrait; currency 0 keeps the layout's icon.
        {3, "Archer", {"zhfx_archer", "ZV_Public_HeroIcon_1.png"}, "40", kLayoutIcon, true},
        // Goods without a row: no picture or name, the price and the button stay.
        {4, "", {}, "50", "ZV_MStatusSp_Gem.png", true},
        // Any other currency keeps the layout's icon too.
        {5, "Late", {"item.png", "ZV_Public_HeroIcon_1.png"}, "60", kLayoutIcon, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(Slot(c.slot).name->Text(), c.name);
        EXPECT_EQ(Pictures(c.slot), c.pictures);
        EXPECT_EQ(Slot(c.slot).price->Text(), c.price);
        EXPECT_EQ(Slot(c.slot).priceIcon->FrameName(), c.icon);
        EXPECT_EQ(Slot(c.slot).caption->Text(), "Buy");
        EXPECT_EQ(Slot(c.slot).button->IsEnabled(), c.enabled);
        // The tag carries the slot's number above a fixed base, so the buttons can be told apart
        // by tag alone.
        EXPECT_EQ(Slot(c.slot).button->Tag(), FactionStoreUIView::kSlotTagBase + c.slot);
    }
    EXPECT_EQ(Shop()->mDevoteLB->Text(), "Given 77");
    EXPECT_EQ(Shop()->mGemLB->Text(), "10");

    // A buy goes at once, unconfirmed and soundless.
    ClearAudio();
    auto bought = nettest::OnlyPacket<CGBuyShopItemPacket>(PressWith([&] { Slot(2).button->Activate(); }));
    ASSERT_NE(bought, nullptr);
    // The buy names the shop as 6 although the list requests use kind 3, so the two numbers are
    // not interchangeable.
    EXPECT_EQ(bought->m_shop, 6);
    EXPECT_EQ(bought->m_goodsId, kBlade);
    EXPECT_EQ(bought->m_count, 1);
    EXPECT_EQ(bought->m_slot, 2);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(FactionStoreTest, TheCountdownAsksEverySecondAtZeroUntilANewTime) {
    Open();
    AnswerGoods({{kStone, 0, 1, 10}}, {}, 2);
    EXPECT_TRUE(AskKinds(FramesOf([this] { m_driver.RunFor(1.0f); })).empty());
    // rfind with position 0 tests for a prefix. The last digit stays open because it depends on
    // how far the countdown has got after one second.
    EXPECT_EQ(Shop()->mUpdateTimeLB->Text().rfind("Next 00:0", 0), 0u) << Shop()->mUpdateTimeLB->Text();
    // At 0 one request a second; three refreshes keep one timer.
    AnswerGoods({{kStone, 0, 1, 10}}, {}, 0);
    Push(GAME_EVENT_FACTION_STORE_UPDATE);
    Push(GAME_EVENT_FACTION_STORE_UPDATE);
    // The extra 0.05 s lets the third tick fall safely inside the run without reaching a fourth. A
    // timer added by each refresh would show up as more than three requests.
    EXPECT_EQ(AskKinds(FramesOf([this] { m_driver.RunFor(3.05f); })), (std::vector<int>{3, 3, 3}));
    EndWaiting();
    EXPECT_EQ(Shop()->mUpdateTimeLB->Text(), "Next 00:00");
    // A new positive time must end the requests: two more seconds pass without one.
    AnswerGoods({{kStone, 0, 1, 10}}, {}, 600);
    EXPECT_TRUE(AskKinds(FramesOf([this] { m_driver.RunFor(2.0f); })).empty());
}

TEST_F(FactionStoreTest, ThePaidRefreshWaitsForItsAnswerOrARefusal) {
    Open();
    AnswerGoods({{kStone, 0, 1, 10}});
    struct Case {
        const char* frees;
        std::function<void()> answer;
    };
    // Either outcome must free the button: a new list of goods, or a result message that brings no
    // goods at all.
    const Case cases[] = {
        {"the guild-shop answer", [&] { AnswerGoods({{kScroll, 0, 1, 10}}); }},
        {"a refusal", [&] { GameResult(9999); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frees);
        EXPECT_EQ(AskKinds(PressRefresh()), std::vector<int>{2});
        // The wait is ended before the second press, so what stops that press is the shop's own
        // hold and not the waiting state.
        EndWaiting();
        EXPECT_TRUE(PressRefresh().empty()) << "held until the answer";
        c.answer();
        EXPECT_EQ(AskKinds(PressRefresh()), std::vector<int>{2});
        EndWaiting();
        // Answers the second refresh too, so the next case starts with the button free.
        AnswerGoods({{kStone, 0, 1, 10}});
    }
}

}  // namespace
