// The owned-items popup over the test game server: the modes and what they list, the uses left from
// the goods handbook, the self-close, the refresh that leaves no old row behind, and the use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/CGUseItemPacket.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "ModelFixtures.h"
#include "MainStatusView.h"
#include "PushedEvents.h"
#include "SelfBagData.h"
#include "item/BagOwnUIView.h"
#include "stage/TextLabel.h"

namespace {

// These goods share the table the fixture fills in AddRows(). The two duel goods have the same
// kind but not the same limit, so a test can use one of them up while the other stays listed.
constexpr int kAdventureItem = 12000003;  // kind 3, limit 3
constexpr int kDuelItem = 12000004;       // kind 4, no limit
constexpr int kDuelItemTwo = 12000014;    // kind 4, limit 3

class OwnedItemsPopupTest : public itemtest::ItemScreenTest {
protected:
    // Gives the bag's goods their table rows. Column 8 holds the kind that the popup filters by
    // and column 26 the limit, where -1 stands for no limit. The names come from the last two
    // digits of the id, so 12000014 becomes "Goods 14".
    void AddRows() override {
        m_tables.Define(testenv::kCommonItemTable, {"CommonItem.tab", 27, {}, {1, 2, 3, 4, 5}, {}});
        const struct {
            int id;
            int kind;
            int limit;
        } goods[] = {{kAdventureItem, 3, 3}, {kDuelItem, 4, -1}, {kDuelItemTwo, 4, 3}};
        for (const auto& g : goods)
            m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(g.id)},
                                                     {1, "Goods " + std::to_string(g.id % 100)},
                                                     {8, std::to_string(g.kind)},
                                                     {21, "2"},
                                                     {26, std::to_string(g.limit)}});
        // Two of these texts make up the count line: 10015 leads it and 15009 takes the place of
        // the number when the item has no limit, which gives "Left: any".
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {10012, "Action"}, {10013, "Adventure"}, {10014, "Duel"}, {10005, "Refill points"},
                 {10019, "Refill tries"}, {10020, "Refill duels"}, {10015, "Left: "}, {15009, "any"}, {11010, "Use"}})
            UiText(id, text);
    }

    // The mode must be in the pool before the show event is pushed, as the event itself names no
    // mode. Callers check the result for null.
    BagOwnUIView* Open(int useItemType) {
        Pool().useItemType = useItemType;
        Push(GAME_EVENT_USEITEM_SHOW);
        return ViewOf<BagOwnUIView, BagOwnUI>();
    }
    // The texts keep their "Left: " lead, so the expected lists have to spell it out, in row
    // order.
    static std::vector<std::string> CountLines(const BagOwnUIView& view) {
        return itemtest::ShownTextsUnder(view.m_scale9Sprite.Get(), "Left: ");
    }
};

// With one adventure and one duel stack in the bag, mode 2 finds the first and mode 3 the second.
// Mode 1 has its texts but no goods. Modes 0 and 4 lie on either side of the known ones: title and
// info stay empty, and the popup closes as it does for an empty list.
TEST_F(OwnedItemsPopupTest, EachModeListsItsKindOrClosesAtOnce) {
    itemtest::PutInBag(kAdventureItem, 0x5001, EM_ITEM_CONTAINER_GOODS, 0);
    itemtest::PutInBag(kDuelItem, 0x5002, EM_ITEM_CONTAINER_GOODS, 1);
    const struct {
        int useItemType;
        const char* title;
        const char* info;
        std::size_t rows;  // 0: the popup closes itself
    } cases[] = {
        {1, "Action", "Refill points", 0},  // no action-point item in the bag
        {2, "Adventure", "Refill tries", 1},
        {3, "Duel", "Refill duels", 1},
        {0, "", "", 0},
        {4, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useItemType);
        BagOwnUIView* view = Open(c.useItemType);
        // A popup that closes itself must still exist here, because its rows and labels are read
        // before Settle() is called.
        ASSERT_NE(view, nullptr);
        testenv::PushedEvents pushed;
        EXPECT_EQ(view->rows().size(), c.rows);
        EXPECT_EQ(pushed.Has(GAME_EVENT_USEITEM_CLOSE), c.rows == 0);
        EXPECT_EQ(view->m_titTxt->Text(), c.title);
        EXPECT_EQ(view->m_infoLabel->Text(), c.info);
        EXPECT_FALSE(view->mMainStatused->m_enabled) << "the bar's buttons do nothing inside the popup";
        Settle();
        // Ends the modes that stayed open, so the next case starts from a new show.
        Push(GAME_EVENT_USEITEM_CLOSE);
    }
}

TEST_F(OwnedItemsPopupTest, UsesLeftFromTheGoodsHandbook) {
    itemtest::PutInBag(kDuelItemTwo, 0x5001, EM_ITEM_CONTAINER_GOODS, 0);
    itemtest::PutInBag(kDuelItem, 0x5002, EM_ITEM_CONTAINER_GOODS, 1);
    itemtest::PutInBag(kDuelItemTwo, 0x5003, EM_ITEM_CONTAINER_GOODS, 2);

    // Three uses of a limit of 3 leave 0, so the stacks of kDuelItemTwo at places 0 and 2 drop
    // out. The 40 uses of kDuelItem change nothing without a limit.
    itemtest::SetBook(GOODS_ILLUS_HANDBOOK_GOODS, {{kDuelItemTwo, 3}, {kDuelItem, 40}});
    BagOwnUIView* view = Open(3);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->rows().size(), 1u) << "both stacks of the used-up item are skipped";
    // Three stacks are collected and the middle one is shown: it is row 0, but its tag counts from
    // place 1.
    EXPECT_EQ(view->rows()[0]->Tag(), BagOwnUIView::kRowTagBase + 1) << "tagged by its place among the collected";
    EXPECT_EQ(CountLines(*view), std::vector<std::string>{"Left: any"}) << "no limit: always listed";

    // This book has no entry for kDuelItemTwo, which counts as no use: 3 - 0 = 3 left, shown on
    // both of its stacks. The unlimited item keeps its place between them.
    itemtest::SetBook(GOODS_ILLUS_HANDBOOK_GOODS, {{kDuelItem, 1}});
    Push(GAME_EVENT_USEITEM_UPDATA);
    EXPECT_EQ(CountLines(*view), (std::vector<std::string>{"Left: 3", "Left: any", "Left: 3"}));
}

TEST_F(OwnedItemsPopupTest, ARefreshLeavesOnlyItsOwnRows) {
    for (unsigned i = 0; i < 12; ++i) itemtest::PutInBag(kDuelItem, 0x5100 + i, EM_ITEM_CONTAINER_GOODS, i);
    BagOwnUIView* view = Open(3);
    ASSERT_NE(view, nullptr);
    // Rows left behind by these two rebuilds would push the child count above the 12 stacks in the
    // bag.
    for (int refresh = 0; refresh < 2; ++refresh) Push(GAME_EVENT_USEITEM_UPDATA);
    EXPECT_EQ(view->rows().size(), 12u);
    EXPECT_EQ(view->m_scale9Sprite->ChildCount(), 12u) << "the rows from the eleventh on went too";
    std::size_t useButtons = 0;
    for (stage::MenuButton* button : itemtest::NodesUnder<stage::MenuButton>(view->m_scale9Sprite.Get()))
        useButtons += button->SelectorName() == "useCallBack";
    EXPECT_EQ(useButtons, 12u);
}

TEST_F(OwnedItemsPopupTest, AUseSendsOnceAndTheLastOneClosesThePopup) {
    Item* duel = itemtest::PutInBag(kDuelItem, 0x5001, EM_ITEM_CONTAINER_GOODS, 0);
    BagOwnUIView* view = Open(3);
    ASSERT_NE(view, nullptr);
    // Differs from the expected 4, so the check after the press proves that the press wrote the
    // value.
    Pool().heroInfoFrom = -1;
    stage::MenuButton* use = itemtest::ButtonUnder(view->m_scale9Sprite.Get(), "useCallBack");
    ASSERT_NE(use, nullptr);
    auto sent = nettest::OnlyPacket<CGUseItemPacket>(FramesOf([use] { use->Activate(); }));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_items[0].m_item, duel->GetGUID());
    EXPECT_EQ(sent->m_items[0].m_useCount, 1);
    EXPECT_EQ(Pool().heroInfoFrom, 4);

    // The button and the item are unchanged from the press that did send, so the pool's flag alone
    // makes the difference.
    Pool().isInit = false;
    EXPECT_TRUE(FramesOf([use] { use->Activate(); }).empty()) << "nothing without an initialised pool";
    Pool().isInit = true;

    // With the one stack gone, the refresh finds nothing to list and closes the popup just as an
    // opening without goods does.
    itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 1);
    testenv::PushedEvents pushed;
    Push(GAME_EVENT_USEITEM_UPDATA);
    EXPECT_TRUE(pushed.Has(GAME_EVENT_USEITEM_CLOSE));
    EXPECT_TRUE(view->rows().empty());
}

}  // namespace
