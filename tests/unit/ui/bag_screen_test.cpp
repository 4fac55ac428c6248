// The bag over the test game server: the two tabs and their rows, the full-bag question before a
// chest or a hero item with its three answers, using once and ten times, the uses left, and the
// reward and hero pop-ups of a use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioCalls.h"
#include "CommonPopView.h"
#include "HandBookData.h"
#include "Item/CGUseItemPacket.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "ModelFixtures.h"
#include "MessageTipData.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "NewGoodsData.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "RecruitData.h"
#include "SelfBagData.h"
#include "SettingData.h"
#include "Service/CGAskClearUINoticeDataPacket.h"
#include "item/BagUIView.h"
#include "stage/TextLabel.h"

namespace {

using Ids = std::vector<int>;

// Goods of the fixture: id, kind (column 8), quality (21), daily limit (26).
struct Goods {
    int id;
    int kind;
    // Sorts the rows of a tab, highest first.
    int quality;
    // With -1 the row hides its uses-left line; otherwise the line shows this limit less the uses
    // already recorded.
    int limit;
};
// Kinds 8 and 11 land on the recipe tab, the other kinds here on the goods tab. kTenKind is the
// only one with a daily limit, and kChest shares its quality of 2.
constexpr Goods kElixir{12000001, 0, 3, -1};
constexpr Goods kChest{12000005, 5, 2, -1};
constexpr Goods kHeroScroll{12000006, 6, 4, -1};
constexpr Goods kHeroBox{12000007, 7, 1, -1};
constexpr Goods kTenKind{12000010, 10, 2, 3};
constexpr Goods kRecipe{12000011, 11, 5, -1};
constexpr Goods kRecipeTwo{12000008, 8, 1, -1};
constexpr Goods kGoodsList[] = {kElixir, kChest, kHeroScroll, kHeroBox, kTenKind, kRecipe, kRecipeTwo};

// Shared setup for the bag tests: item rows of the kinds the bag tells apart, and helpers that go
// from an item to its row, from the row to a button, and from the button to the packets it sends.
class BagScreenTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        // Column 26 (the daily limit) lies beyond the fixture's layout.
        m_tables.Define(testenv::kCommonItemTable, {"CommonItem.tab", 27, {}, {1, 2, 3, 4, 5}, {}});
        // The name keeps the last two digits of the id, so 12000010 becomes "Goods 10".
        for (const Goods& g : kGoodsList)
            m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(g.id)},
                                                     {1, "Goods " + std::to_string(g.id % 100)},
                                                     {3, "goods.png"},
                                                     {8, std::to_string(g.kind)},
                                                     {21, std::to_string(g.quality)},
                                                     {26, std::to_string(g.limit)}});
        UiText(10614, "%d left");
        UiText(11010, "Use");
        UiText(11503, "Use 10");
    }

    void SetUp() override {
        ItemScreenTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the lines below would go on to use a player that may not have been set up.
        if (HasFatalFailure()) return;
        // Room for 100 pieces and 100 heroes keeps the full-bag question out of the tests that are
        // not about it; those that are set their own capacities.
        Self().GetPlayerData()->setEquipSize(100);
        Self().GetPlayerData()->setHeroBagSize(100);
        SettingData::Set(SettingData::AUDIO, true);
    }

    // Lays the goods into slots 0, 1, ... of the goods container, each a stack of `count`.
    std::vector<Item*> Lay(const std::vector<Goods>& goods, int count = 1) {
        // The result follows the order of `goods`, so items[i] belongs to goods[i] however the bag
        // sorts its rows. Each GUID is 0x5000 plus the slot, which keeps the items of one call
        // distinct.
        std::vector<Item*> items;
        unsigned slot = 0;
        for (const Goods& g : goods) {
            Item* item = itemtest::PutInBag(g.id, 0x5000 + slot, EM_ITEM_CONTAINER_GOODS, slot);
            item->SetCount(count);
            items.push_back(item);
            ++slot;
        }
        return items;
    }
    // Only records a failure, as ASSERT cannot be used in a function returning a value; callers
    // check for null themselves.
    BagUIView* Open() {
        Push(GAME_EVENT_BAGOWN_SHOW);
        auto* view = ViewOf<BagUIView, BagUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    // The shown row of an item (null when it has none).
    stage::TableCell* RowOf(BagUIView& view, const Item* item) {
        // Row i of the table shows entry i of the shown list, so the position in the list is the
        // cell index. Items are matched by pointer, and one that belongs to the other tab gives
        // null.
        const auto& list = view.shownList();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) return view.table() ? view.table()->CellAtIndex(i) : nullptr;
        return nullptr;
    }
    static stage::MenuButton* Button(stage::Node* row, const std::string& selector) {
        return itemtest::ButtonUnder(row, selector);
    }
    static std::size_t Pops(const BagUIView& view) { return itemtest::NodesUnder<CommonPopView>(&view).size(); }
    // Presses a row button and returns what it sent.
    nettest::Frames Press(BagUIView& view, const Item* item, const std::string& selector) {
        // EXPECT does not stop the function, so the null check after it is what keeps the lambda
        // from calling a missing button. The empty result then also fails callers that expect a
        // packet.
        stage::MenuButton* button = Button(RowOf(view, item), selector);
        EXPECT_NE(button, nullptr) << selector;
        if (!button) return {};
        return FramesOf([button] { button->Activate(); });
    }
    // Null while no question is open, which the tests use to check both that it appears and that
    // an answer closes it.
    ModalDialogView* FullBagDialog(BagUIView& view) {
        return dynamic_cast<ModalDialogView*>(view.ChildByTag(BagUIView::kFullBagDialog));
    }
    // Equipment pieces in the first `count` slots of a container of `size`.
    void FillEquipment(unsigned count, unsigned size) {
        // The container is rebuilt at exactly `size` slots, so `count` must not exceed it. The
        // slots from `count` on stay empty.
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, size);
        for (unsigned i = 0; i < count; ++i) Equip(testenv::kFixtureSword, i);
    }
};

// The goods are laid in mixed order with qualities 3, 5, 2, 4, 1, 2, 1. The goods tab has to sort
// its five and leave out the recipes, which are items[1] and items[4].
TEST_F(BagScreenTest, EachTabListsItsOwnGoodsHigherQualityFirst) {
    const std::vector<Item*> items = Lay({kElixir, kRecipe, kChest, kHeroScroll, kRecipeTwo, kTenKind, kHeroBox});
    BagUIView* view = Open();
    ASSERT_NE(view, nullptr);
    const std::vector<int> goodsQualities = {4, 3, 2, 2, 1};
    std::vector<int> shown;
    // Qualities are compared and not items, because the chest and the ten-use item both have
    // quality 2 and the test does not fix which of them comes first.
    for (const Item* item : view->shownList()) shown.push_back(item->GetTableData().GetInt(21, 0));
    EXPECT_EQ(shown, goodsQualities);

    // Use-ten only for kinds 5, 7 and 10; the captions share their buttons' visibility.
    const struct {
        Item* item;
        bool useTen;
    } rows[] = {{items[0], false}, {items[2], true}, {items[3], false}, {items[5], true}, {items[6], true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item->GetTableId());
        stage::TableCell* row = RowOf(*view, r.item);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(Button(row, "useCallBack"), nullptr);
        EXPECT_TRUE(Button(row, "useCallBack")->IsVisible());
        EXPECT_EQ(Button(row, "useMoreItem")->IsVisible(), r.useTen);
        EXPECT_EQ(itemtest::ShownTextsUnder(row, "Use 10").size(), r.useTen ? 1u : 0u);
    }

    ASSERT_TRUE(m_driver.Activate("onButtonPeifang"));
    ASSERT_EQ(view->getTab(), BagUIView::kRecipes);
    // The same sorting holds here: the recipe of quality 5 comes before the one of quality 1,
    // which is also the order they were laid in.
    EXPECT_EQ(view->shownList(), (std::vector<Item*>{items[1], items[4]}));
    for (Item* recipe : view->shownList()) {
        stage::TableCell* row = RowOf(*view, recipe);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(Button(row, "useCallBack")->IsVisible());
        EXPECT_FALSE(Button(row, "useMoreItem")->IsVisible());
        // The text is matched by part, as "left" finds "2 left" in the uses-left test, so "Use"
        // covers the "Use 10" caption as well.
        EXPECT_TRUE(itemtest::ShownTextsUnder(row, "Use").empty()) << "no captions";
    }
    // The button of the open tab is disabled and the other one stays enabled, so only a change of
    // tab can be pressed.
    EXPECT_FALSE(view->m_btnPeifang->IsEnabled());
    EXPECT_TRUE(view->m_btnGood->IsEnabled());
}

// The elixir is no recipe, so the recipe tab is empty. table() is then null and not a table
// without rows, which code reading it has to allow for.
TEST_F(BagScreenTest, AnEmptyTabHasNoTable) {
    Lay({kElixir});
    BagUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->table(), nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonPeifang"));
    EXPECT_EQ(view->table(), nullptr);
    EXPECT_TRUE(view->shownList().empty());
}

TEST_F(BagScreenTest, TheBadgeAndTheNoticesTheTabsClear) {
    itemtest::SetNoticeCounters({3, 0, 4});  // a request goes only for a non-zero counter
    Lay({kElixir});
    // The opening itself runs inside FramesOf() because the request is sent while the bag loads.
    // The view is fetched afterwards, since the lambda only checks that it exists.
    const auto opening = FramesOf([&] { ASSERT_NE(Open(), nullptr); });
    BagUIView* view = ViewOf<BagUIView, BagUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->badge(), nullptr);
    EXPECT_TRUE(view->badge()->getBadge(0)->IsVisible());
    auto cleared = nettest::OnlyPacket<CGAskClearUINoticeDataPacket>(opening);
    ASSERT_NE(cleared, nullptr) << "the bag notice is cleared at load";
    // The flag is the index of the counter being cleared: 2 stands for the counter of 4 set above.
    EXPECT_EQ(cleared->m_flag, 2);
    Settle();
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);  // the server does not answer: the waiting overlay goes
    const auto recipes = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonPeifang")); });
    cleared = nettest::OnlyPacket<CGAskClearUINoticeDataPacket>(recipes);
    ASSERT_NE(cleared, nullptr);
    // The recipe tab clears the counter at index 0, which was set to 3 and also made badge 0
    // visible.
    EXPECT_EQ(cleared->m_flag, 0);
}

TEST_F(BagScreenTest, UsesLeftComeFromTheLimitAndTheGoodsHandbook) {
    const std::vector<Item*> items = Lay({kElixir, kTenKind});
    // The book entry records one use of the ten-use item. Its limit is 3, so the row says 3 - 1 =
    // 2 left.
    itemtest::SetBook(GOODS_ILLUS_HANDBOOK_GOODS, {{kTenKind.id, 1}});
    BagUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(itemtest::ShownTextsUnder(RowOf(*view, items[0]), "left").empty())
        << "limit -1 hides the line";
    EXPECT_EQ(itemtest::ShownTextsUnder(RowOf(*view, items[1]), "left"),
              std::vector<std::string>{"2 left"});
}

// The cases mark the border: with a capacity of 100, 80 occupied places raise the question and 79
// do not. A capacity of 15 does not raise it even with all 15 filled. Chests are measured against
// the equipment bag, hero items against the hero bag.
TEST_F(BagScreenTest, TheFullBagQuestionStopsAChestOrAHeroItem) {
    struct Case {
        const char* name;
        Goods goods;
        int capacity;
        unsigned occupied;  // equipment pieces, or ready heroes
        unsigned extra;     // empty equipment slots, or heroes without data
        bool full;
    };
    const std::vector<Case> cases = {
        {"equipment 100 / 79", kChest, 100, 79, 0, false},
        {"equipment 100 / 80", kChest, 100, 80, 0, true},
        {"equipment capacity 15", kChest, 15, 15, 0, false},
        {"empty equipment slots do not count", kChest, 100, 79, 30, false},
        {"heroes 100 / 80", kHeroScroll, 100, 80, 0, true},
        {"heroes without data do not count", kHeroBox, 100, 79, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kinds other than the chest's are treated as hero items, which fits the scroll and the
        // box used in the cases.
        const bool heroes = c.goods.kind != kChest.kind;
        ObjectSelf& self = Self();
        // All cases run on one player, so heroes and equipment left by the case before are
        // removed; they would otherwise add to the occupied count.
        self.SetHeroVectorSize(0, EM_HERO_CONTAINER_NORMAL);
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
        if (heroes) {
            Self().GetPlayerData()->setHeroBagSize(c.capacity);
            for (unsigned i = 0; i < c.occupied + c.extra; ++i) {
                ObjectHero* hero = itemtest::AddHero(self, 0x9000 + i, static_cast<int>(i), testenv::kFixtureHero);
                // The first `occupied` heroes are ready and the `extra` ones are not. The last
                // case stores 84 heroes but only 79 count, which keeps it below the border.
                hero->SetDataReady(i < c.occupied);
            }
        } else {
            Self().GetPlayerData()->setEquipSize(c.capacity);
            // With 79 pieces and 30 extra slots the container has 109 slots, more than the
            // capacity of 100. Only the filled ones may count, so no question is expected.
            FillEquipment(c.occupied, c.occupied + c.extra);
        }
        // Frees slot 0, where Lay() puts the item of this case.
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 0);
        Item* item = Lay({c.goods})[0];
        BagUIView* view = Open();
        ASSERT_NE(view, nullptr);
        const auto frames = Press(*view, item, "useCallBack");
        EXPECT_EQ(FullBagDialog(*view) != nullptr, c.full);
        if (c.full) {
            // The question takes the place of the request: nothing may be sent before the player
            // has answered.
            EXPECT_TRUE(frames.empty());
        } else {
            EXPECT_NE(nettest::OnlyPacket<CGUseItemPacket>(frames), nullptr);
        }
        Push(GAME_EVENT_BAGOWN_CLOSE);
    }
}

TEST_F(BagScreenTest, TheFullBagAnswers) {
    // All six counters are non-zero because a clear request goes out only for such a counter, and
    // the answers below clear flags 5 and 1.
    itemtest::SetNoticeCounters({1, 1, 1, 1, 1, 1});
    struct Case {
        const char* name;
        Goods goods;
        bool confirm;
        Ids events;
        int clearedFlag;  // -1 for no request
        // Both type fields use -1 for a value the answer must leave untouched.
        int equipListType;
        int replaceType;
    };
    const std::vector<Case> cases = {
        {"confirm: compose", kChest, true, {GAME_EVENT_COMPOSE_SHOW}, -1, -1, -1},
        {"cancel for a chest: the equipment list", kChest, false, {GAME_EVENT_EQUIP_LIST_SHOW}, 5, 0, -1},
        {"cancel for a hero item: the hero picker", kHeroScroll, false, {GAME_EVENT_HEROREPLACE_SHOW}, 1, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so that a value written by the case before cannot pass for one
        // written by this answer.
        Pool().equipListType = -1;
        Pool().replaceType = -1;
        // A capacity of 20 raises the question without the test adding equipment or heroes: twenty
        // free places already count as full, just as 80 of 100 do.
        Self().GetPlayerData()->setEquipSize(20);
        Self().GetPlayerData()->setHeroBagSize(20);
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 0);
        Item* item = Lay({c.goods})[0];
        BagUIView* view = Open();
        ASSERT_NE(view, nullptr);
        Press(*view, item, "useCallBack");
        ModalDialogView* dialog = FullBagDialog(*view);
        ASSERT_NE(dialog, nullptr);
        Settle();
        // Recording starts once the question is open, so the events of opening the bag and
        // pressing the button stay out of the comparison.
        testenv::PushedEvents pushed;
        const auto frames = FramesOf([&] {
            if (c.confirm)
                dialog->comfireMenuItemCallback(nullptr);
            else
                dialog->cancelMenuItemCallback(nullptr);
            Ids events;
            // The events of the waiting overlay are dropped, which leaves only the screens the
            // answer opens.
            for (int id : pushed.Ids())
                if (id != GAME_EVENT_DYNAMIC_LOAD_SHOW && id != GAME_EVENT_DYNAMIC_LOAD_CLOSE) events.push_back(id);
            EXPECT_EQ(events, c.events);
        });
        EXPECT_EQ(FullBagDialog(*view), nullptr) << "closed";
        // Confirming sends nothing at all, so the list of frames has to be empty and not merely
        // free of clear requests.
        if (c.clearedFlag < 0) {
            EXPECT_TRUE(frames.empty());
        } else {
            auto cleared = nettest::OnlyPacket<CGAskClearUINoticeDataPacket>(frames);
            ASSERT_NE(cleared, nullptr);
            EXPECT_EQ(cleared->m_flag, c.clearedFlag);
        }
        EXPECT_EQ(Pool().equipListType, c.equipListType);
        EXPECT_EQ(Pool().replaceType, c.replaceType);
        Push(GAME_EVENT_BAGOWN_CLOSE);
        Settle();
    }
}

// A single use sends a count of 1. Use-ten sends ten or, if there are fewer, all the player has: 4
// from the stack of 4, and 10 from the 25 in two containers. The packet names the item whose row
// was pressed.
TEST_F(BagScreenTest, UseOnceAndUseTen) {
    struct Case {
        const char* name;
        const char* selector;
        std::vector<int> stacks;  // counts of the same id: goods slot 0, then the rune container
        int sentCount;
        // Expected value of the pool's field after the press: a single use sets it to 4, use-ten
        // leaves the -1 written before each case.
        int heroInfoFrom;
    };
    const std::vector<Case> cases = {
        {"once", "useCallBack", {7}, 1, 4},
        {"ten on a stack of 4", "useMoreItem", {4}, 4, -1},
        {"ten on 25 over two containers", "useMoreItem", {20, 5}, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pool().heroInfoFrom = -1;
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 0);
        // The rune container is emptied too, since a stack of the same id there belongs to only
        // one of the cases.
        itemtest::ResetBag(EM_ITEM_CONTAINER_RUNE, 0);
        Item* item = Lay({kTenKind}, c.stacks[0])[0];
        if (c.stacks.size() > 1)
            itemtest::PutInBag(kTenKind.id, 0x6000, EM_ITEM_CONTAINER_RUNE, 0)->SetCount(c.stacks[1]);
        BagUIView* view = Open();
        ASSERT_NE(view, nullptr);
        // Cleared after the bag has opened, so the single click counted below is the one of the
        // row button.
        sys::AudioEngine::Shared().ClearCalls();
        auto sent = nettest::OnlyPacket<CGUseItemPacket>(Press(*view, item, c.selector));
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->m_items[0].m_item, item->GetGUID());
        EXPECT_EQ(sent->m_items[0].m_useCount, c.sentCount);
        EXPECT_EQ(Pool().heroInfoFrom, c.heroInfoFrom);
        EXPECT_EQ(testenv::ButtonClicks(), 1);
        Push(GAME_EVENT_BAGOWN_CLOSE);
    }
}

TEST_F(BagScreenTest, TheRewardPopupOfAUse) {
    NewGoodsData& goods = *Pool().getNewGoodsData();
    const std::vector<Item*> items = Lay({kElixir, kChest});
    BagUIView* view = Open();
    ASSERT_NE(view, nullptr);

    // Another screen in front: nothing shows and the records stay.
    goods.addUseItem(kElixir.id, 2, 5, 0);
    // The arguments are id, amount and kind, as the pop-up's three lists show further down: 7, 300
    // and 1. The fourth one is not checked here.
    goods.addUseItem(7, 300, 1, 1);
    Push(GAME_EVENT_EQUIPMENTCELL_SHOW);  // the selling screen takes the input
    // Makes sure the bag really has lost the input. Otherwise the missing pop-up below would say
    // nothing about a bag that is behind another screen.
    ASSERT_NE(UISystem::GetSingleton()->getCurrentHanlerUi(), Controller<BagUI>());
    Push(GAME_EVENT_ITEM_BOX_TIP);
    EXPECT_EQ(Pops(*view), 0u);
    EXPECT_EQ(goods.getCount(), 2);
    Push(GAME_EVENT_EQUIPMENTCELL_CLOSE);
    Settle();
    view = ViewOf<BagUIView, BagUI>();  // back in front, the bag was built anew
    ASSERT_NE(view, nullptr);

    Push(GAME_EVENT_ITEM_BOX_TIP);
    const auto pops = itemtest::NodesUnder<CommonPopView>(view);
    // Both waiting records go into one pop-up, listed in the order they were added.
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->getRewardIds(), (Ids{kElixir.id, 7}));
    EXPECT_EQ(pops[0]->getRewardAmounts(), (Ids{2, 300}));
    EXPECT_EQ(pops[0]->getRewardKinds(), (Ids{5, 1}));
    EXPECT_EQ(goods.getCount(), 0) << "the bag empties the summary";

    // A use that empties the tab (its update before the reward) leaves no table to refresh.
    pops[0]->closeDialogView();
    // Only an elixir and a chest are in the bag, so the recipe tab has no table. The first pop-up
    // was closed before this, so the one counted at the end has to be new.
    ASSERT_TRUE(m_driver.Activate("onButtonPeifang"));
    ASSERT_EQ(view->table(), nullptr);
    goods.addUseItem(kChest.id, 1, 5, 0);
    Push(GAME_EVENT_ITEM_BOX_TIP);
    EXPECT_EQ(Pops(*view), 1u);
}

// The event alone is not enough: with no recruited ids it opens nothing. Once two ids are set, it
// opens a single pop-up and not one for each hero.
TEST_F(BagScreenTest, TheHeroPopupShowsTheFirstRecruitedHero) {
    BagUIView* view = Open();
    ASSERT_NE(view, nullptr);
    Push(GAME_EVENT_ITEM_BABY_TIPS);
    EXPECT_EQ(Pops(*view), 0u) << "nothing recruited";
    Pool().getRecruitData()->setTableID({testenv::kFixtureHero, 6});
    Push(GAME_EVENT_ITEM_BABY_TIPS);
    EXPECT_EQ(Pops(*view), 1u);
}

}  // namespace
