// The rune hub over the test game server: its layout, the compose row and its badges, the selected
// rune's materials, the compose after its animation, the material hunt, the counters, the protection
// dialogs and the close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonItemIcon.h"
#include "CommonPopView.h"
#include "Item/CGCompoundPacket.h"
#include "Item/CGUseItemPacket.h"
#include "ItemBtn.h"
#include "item/ItemInfo.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "ItemStone.h"
#include "LayoutBindingTest.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "ModelFixtures.h"
#include "NewGoodsData.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "SelfBagData.h"
#include "Rune/CGAskRuneLootListPacket.h"
#include "item/RuneRules.h"
#include "item/RuneUIView.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Scene.h"
#include "stage/SkeletonCatalog.h"
#include "stage/Stage.h"
#include "stage/TablePane.h"
#include "system/FileUtils.h"

namespace {

using Ids = std::vector<int>;

constexpr int kRecipeRune = 13060201;  // named by the recipe goods, quality 5
// These four materials belong to rune 13010201 alone; the other runes in the table share
// kOtherMats. Owning kMats can therefore make just one rune composable.
constexpr int kMats[] = {12030001, 12030002, 12030003, 12030004};
constexpr int kOtherMats[] = {12030011, 12030012, 12030013, 12030014};
constexpr int kRecipeA = 12030021, kRecipeB = 12030022;
constexpr int kShield = RuneUIView::kShieldItem;

// Fixture for the hub: a small rune and goods table, a goods bag of 20 slots and a defined compose
// animation. Tests lay goods into the bag, set the pool's list index or the static tab, then call
// Open and inspect the view, the packets and the pushed events.
class RuneHubTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        m_tables.Define(testenv::kCommonItemTable, {"CommonItem.tab", 28, {}, {1, 2, 3, 4, 5}, {}});
        m_tables.Define(testenv::kRuneTable, {"Rune.tab", 15, {}, {1, 2, 3, 14}, {}});
        // Joins the ids the way column 14 holds them, for example
        // 12030001|12030002|12030003|12030004.
        const auto list = [](const int (&ids)[4]) {
            return std::to_string(ids[0]) + "|" + std::to_string(ids[1]) + "|" + std::to_string(ids[2]) + "|" +
                   std::to_string(ids[3]);
        };
        // Qualities are chosen to test the sort: 4 stands alone, while 3 and 2 occur twice among
        // the five base runes and so need the tie rule. The recipe rune has the highest quality,
        // 5, and must lead the list as soon as it appears.
        const struct {
            int id, type, quality;
            bool ownMaterials;
        } runes[] = {{13010201, 1, 3, true},  {13020201, 2, 2, false}, {13030201, 3, 4, false},
                     {13040201, 4, 3, false}, {13050201, 5, 2, false}, {kRecipeRune, 1, 5, false}};
        for (const auto& r : runes)
            m_tables.Row(testenv::kRuneTable, {{0, std::to_string(r.id)},
                                               {1, "Rune " + std::to_string(r.id / 10000 % 100)},
                                               {3, "rune.png"},
                                               {4, std::to_string(r.quality)},
                                               {5, "13"},
                                               {6, std::to_string(r.type)},
                                               {10, "12"},
                                               {14, r.ownMaterials ? list(kMats) : list(kOtherMats)}});
        for (int id : kMats) Goods(id, 0);
        for (int id : kOtherMats) Goods(id, 0);
        Goods(kShield, 0);
        // Both recipes name the same rune in column 27, which lets a test check that the rune is
        // listed once.
        for (int id : {kRecipeA, kRecipeB}) Goods(id, 11, kRecipeRune);
        // The tests compare against these texts after formatting: the day suffix and the
        // protection text combine into "Protected 1d 01:00:00", and the attack text becomes
        // "Attack +24".
        UiText(10729, "Materials missing");
        UiText(11614, "Protected %s");
        UiText(13926, "d");
        UiText(10811, "Attack +%d");
    }
    // Adds one goods row. Kind 0 is used for materials and the shield, kind 11 for recipes; rune
    // stays 0 unless the goods name a rune.
    void Goods(int id, int kind, int rune = 0) {
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(id)},
                                                 {1, "Goods " + std::to_string(id)},
                                                 {3, "goods.png"},
                                                 {8, std::to_string(kind)},
                                                 {14, "99"},
                                                 {21, "2"},
                                                 {27, std::to_string(rune)}});
    }

    void SetUp() override {
        ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The compose request is tied to the end of this movement, so it has to be defined before
        // a test presses the button. The tests run 1.2 seconds to get past its end.
        stage::Stage::Shared().Skeletons().Define(RuneUIView::kArmature, {{"hecheng", 60, false}});
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 20);
        // The tab is a static member and outlives any view. It is reset here and again in
        // TearDown, so a test that opens the rune tab cannot change which tab the next one sees.
        RuneUIView::_selectType = 0;
        Pool().runeListIndex = 0;
    }
    void TearDown() override {
        RuneUIView::_selectType = 0;
        ItemScreenTest::TearDown();
    }

    // Puts the goods in consecutive slots from first, with GUIDs that follow the slot: slot 5 gets
    // 0x5005. A later call in the same test needs a first beyond the slots it wants to keep. The
    // items come back in the order of ids, duplicates included.
    std::vector<Item*> Lay(const std::vector<int>& ids, unsigned first = 0) {
        std::vector<Item*> items;
        for (int id : ids) {
            items.push_back(itemtest::PutInBag(id, 0x5000 + first, EM_ITEM_CONTAINER_GOODS, first));
            ++first;
        }
        return items;
    }
    // Tests set the bag, tab and list index before calling this, and take the returned pointer
    // afresh each time instead of relying on the one from an earlier call.
    RuneUIView* Open() {
        Push(GAME_EVENT_RUNE_SHOW);
        auto* view = ViewOf<RuneUIView, RuneUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    static Ids TableIds(const std::vector<ItemStone*>& list) {
        Ids ids;
        for (const ItemStone* rune : list) ids.push_back(rune->GetTableId());
        return ids;
    }
    static ModalDialogView* Dialog(RuneUIView& view) {
        const auto dialogs = itemtest::NodesUnder<ModalDialogView>(&view);
        return dialogs.empty() ? nullptr : dialogs.front();
    }
    static ObjectManager& Objects() { return *DataPool::GetSingleton()->getObjectManager(); }
    // Material numbers start at 1, so material 2 is kMats[1] when rune 13010201 is selected. Null
    // when there is no info node or no icon of that name.
    static ItemBtn* Material(RuneUIView& view, int n) {
        return view.infoNode() ? dynamic_cast<ItemBtn*>(view.infoNode()->ChildByName("material" + std::to_string(n)))
                               : nullptr;
    }
};

// Quality 4 comes first; 13040201 beats 13010201 at quality 3, and 13050201 beats 13020201 at
// quality 2, each by the higher id. Rune 13010201 thus sits at index 2, which many tests below
// select.
const Ids kBaseOrder = {13030201, 13040201, 13010201, 13050201, 13020201};

TEST_F(RuneHubTest, TheComposeRowBaseRunesRecipeRunesOnceAndTheHeldIndex) {
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TableIds(view->list()), kBaseOrder) << "higher quality, then higher table id";
    ASSERT_EQ(view->icons().size(), 5u);
    EXPECT_EQ(view->selected(), view->list().front());

    // Both recipes lie in the bag, yet the list grows from five to six. The new rune goes to the
    // front because of its quality.
    Lay({kRecipeA, kRecipeB});
    // Far outside the six entries; it has to be brought back to the last one, index 5.
    Pool().runeListIndex = 99;
    view = Open();
    ASSERT_NE(view, nullptr);
    Ids withRecipe = kBaseOrder;
    withRecipe.insert(withRecipe.begin(), kRecipeRune);
    EXPECT_EQ(TableIds(view->list()), withRecipe) << "two goods naming one rune add it once";
    EXPECT_EQ(view->selected(), view->list().back()) << "an index beyond the list selects the last icon";
    EXPECT_EQ(view->icons().back()->getIcon() ? view->icons().back()->getIcon()->Color().r : 255, 255);

    // Loading again and again reuses the templates.
    const int before = Objects().CreateItem(testenv::kFixturePotion, X_GUID(0x77))->GetItemIndex();
    // The created item's index works as a counter. If any of the ten loads created an item of its
    // own, the next index would be further on than before + 1.
    for (int i = 0; i < 10; ++i) view->loadGoodList(0);
    EXPECT_EQ(Objects().CreateItem(testenv::kFixturePotion, X_GUID(0x78))->GetItemIndex(), before + 1);
}

TEST_F(RuneHubTest, BadgesOnlyWhereAllFourMaterialsAreOwned) {
    // Three of the four materials: the near miss must not light a badge on any of the five runes.
    Lay({kMats[0], kMats[1], kMats[2]});
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->badges(), nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(view->badges()->getBadge(i)->IsVisible()) << i;

    // Starts at slot 5 so the three materials in slots 0 to 2 stay where they are.
    Lay({kMats[3]}, 5);
    view = Open();
    ASSERT_NE(view, nullptr);
    // Badges share the list's index. Only 13010201 now has its full set, so the badge at index 2
    // shows and the other four, which need kOtherMats, stay hidden.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view->badges()->getBadge(i)->IsVisible(), view->list()[static_cast<std::size_t>(i)]->GetTableId() == 13010201)
            << i;
}

TEST_F(RuneHubTest, ComposeWaitsForTheAnimationAndNamesTheFirstOfEachMaterial) {
    Pool().runeListIndex = 2;  // 13010201
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->selected()->GetTableId(), 13010201);
    // The bag is empty, so the press ends in a tip and no compose request follows.
    auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonCompose")); });
    EXPECT_EQ(Tips(), std::vector<std::string>{"Materials missing"});
    EXPECT_EQ(nettest::OnlyPacket<CGCompoundPacket>(frames), nullptr);

    // The first material lies in slots 0 and 2. The request must take the earlier one, so the
    // expected items are 0, 1, 3 and 4, and item 2 is passed over.
    const std::vector<Item*> items = Lay({kMats[0], kMats[1], kMats[0], kMats[2], kMats[3]});
    view = Open();
    ASSERT_NE(view, nullptr);
    frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonCompose")); });
    EXPECT_EQ(nettest::OnlyPacket<CGCompoundPacket>(frames), nullptr) << "nothing before the animation ends";
    EXPECT_FALSE(view->m_composeBtn->IsEnabled());
    // Long enough to pass the end of the animation; the request has to fall within these frames.
    frames = FramesOf([&] { m_driver.RunFor(1.2f); });
    auto sent = nettest::OnlyPacket<CGCompoundPacket>(frames);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_kind, 2);
    // The request names the rune by table id, while the materials below go by the GUID of the item
    // in the bag.
    EXPECT_EQ(sent->m_value, 13010201);
    ASSERT_EQ(sent->m_count, 4);
    const Item* expected[] = {items[0], items[1], items[3], items[4]};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sent->m_materials[i].m_guid, expected[i]->GetGUID()) << i;
    EXPECT_EQ(view->m_effNode->ChildByTag(RuneUIView::kArmatureTag), nullptr) << "the flash is gone";
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);  // the server does not answer: the waiting overlay goes

    // A material taken away during the animation: nothing goes.
    view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonCompose"));
    // Slot 4 holds the one copy of the fourth material. It was there when the button was pressed,
    // so this shows that the materials are looked up again when the animation ends.
    Pool().getSelfBagData()->DelItemFromBag(4, EM_ITEM_CONTAINER_GOODS, true);
    frames = FramesOf([&] { m_driver.RunFor(1.2f); });
    EXPECT_EQ(nettest::OnlyPacket<CGCompoundPacket>(frames), nullptr);
    EXPECT_FALSE(view->m_composeBtn->IsEnabled()) << "until the next reward pop-up or load";
}

TEST_F(RuneHubTest, MaterialIconsOpenTheItemOrHuntTheMissingOne) {
    Lay({kMats[0]});
    Pool().runeListIndex = 2;
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // One owned and one absent material of the same rune, to compare the two icon states: an owned
    // one opens its details, an absent one is grey and starts the hunt when pressed.
    ItemBtn* owned = Material(*view, 1);
    ItemBtn* missing = Material(*view, 2);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(owned->isOpenDetail());
    EXPECT_FALSE(owned->isGrey());
    EXPECT_FALSE(missing->isOpenDetail());
    EXPECT_TRUE(missing->isGrey());

    bool pushed = false;
    const auto frames = FramesOf([&] {
        missing->ItemBtnCallBack(missing);
        pushed = testenv::PushedEvents().Has(GAME_EVENT_RUNE_PLAER_SHOW);
    });
    auto asked = nettest::OnlyPacket<CGAskRuneLootListPacket>(frames);
    ASSERT_NE(asked, nullptr);
    // The loot request carries the table id of the pressed material, the second one, and not that
    // of the selected rune.
    EXPECT_EQ(asked->m_list, kMats[1]);
    // The bag has no such item, so the selection becomes the object manager's fake item for that
    // id. The null check after it is needed because the two sides would also be equal if both were
    // null.
    EXPECT_EQ(Pool().selectItem, Objects().FindFakeItem(kMats[1], ObjectManager::common));
    EXPECT_NE(Pool().selectItem, nullptr);
    EXPECT_TRUE(pushed);
}

TEST_F(RuneHubTest, AnItemPopupGivesBackTheWorkingSelection) {
    Lay({kMats[0]});
    Pool().runeListIndex = 2;
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    Settle();
    // Runs the same path twice: the item selected before the pop-up is still in the bag when it
    // closes, or has been removed meanwhile.
    for (bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted meanwhile" : "still filed");
        // Slot 10 keeps this item clear of the material in slot 0, and each pass uses its own
        // GUID, 0x6100 or 0x6101.
        Item* working = itemtest::PutInBag(kMats[3], 0x6100 + (deleted ? 1 : 0), EM_ITEM_CONTAINER_GOODS, 10);
        ASSERT_NE(working, nullptr);
        Pool().selectItem = working;
        ItemBtn* owned = Material(*view, 1);
        ASSERT_NE(owned, nullptr);
        owned->ItemBtnCallBack(owned);
        const auto popups = itemtest::NodesUnder<ItemInfo>(stage::Stage::Shared().RunningScene());
        ASSERT_EQ(popups.size(), 1u) << "the owned material opens the item pop-up";
        EXPECT_NE(Pool().selectItem, working) << "the pop-up shows the material";
        // Removed while the pop-up is open, after it has taken over the selection. On closing, the
        // selection must become null and not the old pointer.
        if (deleted) Pool().getSelfBagData()->DelItemFromBag(10, EM_ITEM_CONTAINER_GOODS, true);
        popups.front()->closeView();
        Settle();
        EXPECT_EQ(Pool().selectItem, deleted ? nullptr : working);
    }
}

TEST_F(RuneHubTest, TheArmatureFileLivesWithTheView) {
    const stage::SkeletonCatalog& catalog = stage::Stage::Shared().Skeletons();
    // The catalog is shared by the whole stage, so a registration left from elsewhere would make
    // the check after opening meaningless.
    ASSERT_FALSE(catalog.IsRegistered(RuneUIView::kArmatureFile));
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(catalog.IsRegistered(RuneUIView::kArmatureFile));
    Push(GAME_EVENT_RUNE_CLOSE);
    Settle();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ViewOf<RuneUIView, RuneUI>()), nullptr);
    EXPECT_FALSE(catalog.IsRegistered(RuneUIView::kArmatureFile));
}

TEST_F(RuneHubTest, CountersProtectionDialogsAndClose) {
    PlayerData& player = *Self().GetPlayerData();
    player.settimesNum(3);
    // Times are in milliseconds: 61'000 is 61 seconds, shown as 00:01:01.
    player.settimeNum(61'000);
    player.setRunetimes(0);
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->m_mTimeNum->IsVisible()) << "no protection";
    EXPECT_EQ(view->m_label2->Text(), "00:01:01");
    // 90'000'000 ms is 90 000 seconds or 25 hours, shown as one day and 01:00:00.
    player.setRunetimes(90'000'000);
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_mTimeNum->IsVisible());
    EXPECT_EQ(view->m_mTimeNum->Text(), "Protected 1d 01:00:00");

    // No shield: the shop on its item tab.
    ASSERT_TRUE(m_driver.Activate("onButtonNoFight"));
    ModalDialogView* shop = Dialog(*view);
    ASSERT_NE(shop, nullptr);
    // The tag tells the two dialogs apart: this one offers the shop because no shield is in the
    // bag, the later one offers to use the shield.
    EXPECT_EQ(shop->Tag(), RuneUIView::kShopDialog);
    Push(GAME_EVENT_RUNE_UPDATA);
    EXPECT_EQ(Dialog(*view), shop) << "a refresh replaces the shield count, not the dialog of its tag";
    // An impossible tab number, so the 1 found afterwards must have been written by the dialog's
    // button.
    SecretStoreUIView::s_beginType = -1;
    view->dialogDidClick(0, shop);
    EXPECT_EQ(SecretStoreUIView::s_beginType, 1);
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_SECRETSTORE_SHOW));
    Settle();

    // A shield: it is used.
    Item* shield = Lay({kShield}, 3).front();
    view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonNoFight"));
    ModalDialogView* use = Dialog(*view);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->Tag(), RuneUIView::kUseShieldDialog);
    // Calls the dialog's answer directly with button 0. The item is then used by the GUID of the
    // shield in the bag, and the dialog goes away.
    const auto frames = FramesOf([&] { view->dialogDidClick(0, use); });
    auto used = nettest::OnlyPacket<CGUseItemPacket>(frames);
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->m_items[0].m_item, shield->GetGUID());
    EXPECT_EQ(Dialog(*view), nullptr);

    // Close: the timed-modes hub, both indexes back to 0, no close event of its own.
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    Settle();
    // Both indexes are moved off 0 first, otherwise the reset by the close button could not be
    // seen.
    RuneUIView::_selectType = 1;
    Pool().runeListIndex = 3;
    ASSERT_TRUE(m_driver.Activate("onButtonClose"));
    const testenv::PushedEvents events;
    EXPECT_TRUE(events.Has(GAME_EVENT_ACTIVITY_QIYU_SHOW));
    EXPECT_FALSE(events.Has(GAME_EVENT_RUNE_CLOSE));
    EXPECT_EQ(RuneUIView::_selectType, 0);
    EXPECT_EQ(Pool().runeListIndex, 0);
}

TEST_F(RuneHubTest, TheRewardNoticePopsUpOnlyWhileTheHubIsInFront) {
    NewGoodsData& goods = *Pool().getNewGoodsData();
    Pool().runeListIndex = 2;  // 13010201
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // Every branch below is judged by whether this button comes back, so it is disabled by hand
    // instead of running a whole compose.
    view->m_composeBtn->SetEnabled(false);  // as a compose leaves it

    // An empty summary only gives the button back.
    goods.Release();
    Push(GAME_EVENT_ITEM_BOX_TIP);
    EXPECT_TRUE(view->m_composeBtn->IsEnabled());
    EXPECT_TRUE(itemtest::NodesUnder<CommonPopView>(view).empty());

    // The composed rune: the pop-up, the summary emptied, the list and the materials read again.
    Lay({kMats[0], kMats[1], kMats[2], kMats[3]});
    // One entry makes the summary non-empty, which is what separates the pop-up case from the
    // previous one. The materials were laid after the view opened, so the view shows them only if
    // the notice makes it read the bag again.
    goods.addUseItem(kRecipeA, 1, 0, 0);
    view->m_composeBtn->SetEnabled(false);
    Push(GAME_EVENT_ITEM_BOX_TIP);
    ASSERT_EQ(itemtest::NodesUnder<CommonPopView>(view).size(), 1u);
    EXPECT_EQ(goods.getCount(), 0);
    EXPECT_TRUE(view->m_composeBtn->IsEnabled());
    EXPECT_TRUE(Material(*view, 4)->isOpenDetail()) << "the materials are read again";
    // Index 2 is 13010201, whose four materials have just arrived.
    EXPECT_TRUE(view->badges()->getBadge(2)->IsVisible());

    // Another screen in front: the notice is not the hub's.
    Push(GAME_EVENT_RUNE_CLOSE);
    Settle();
    goods.addUseItem(kRecipeA, 1, 0, 0);
    Push(GAME_EVENT_ITEM_BOX_TIP);
    // With the hub closed the notice must not consume the entry. The hub emptied the summary
    // before, so exactly the one added here remains.
    EXPECT_EQ(goods.getCount(), 1) << "left for the screen that shows it";
    goods.Release();
}

TEST_F(RuneHubTest, TheRuneTabListsOwnedRunesWithTheirValuesAndLevelUp) {
    itemtest::ResetBag(EM_ITEM_CONTAINER_RUNE, 5);
    std::vector<Item*> runes;
    unsigned slot = 0;
    // Laid in an order that differs from the expected one, so the sort by quality 4, 3, 2 is
    // really put to work.
    for (int id : {13050201, 13010201, 13030201}) {
        Item* rune = itemtest::PutInBag(id, 0x8000 + slot, EM_ITEM_CONTAINER_RUNE, slot);
        ASSERT_NE(rune, nullptr) << id;
        // Level 2 makes the attack value 24, as the table gives 12 in column 10.
        rune->SetLevel(2);
        runes.push_back(rune);
        ++slot;
    }
    // Has to be set before Open, because it decides which of the two tabs is visible and what the
    // list contains.
    RuneUIView::_selectType = 1;
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_RuneNode->IsVisible());
    EXPECT_FALSE(view->m_composNode->IsVisible());
    EXPECT_EQ(TableIds(view->list()), (Ids{13030201, 13010201, 13050201})) << "higher quality first";
    ASSERT_NE(view->table(), nullptr);
    ASSERT_EQ(view->table()->CellCount(), 3u);

    stage::TableCell* attack = view->table()->CellAtIndex(1);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(itemtest::ShownTextsUnder(attack, "Attack"), std::vector<std::string>{"Attack +24"}) << "12 a level";
    EXPECT_EQ(itemtest::ShownTextsUnder(attack, "Rune"), std::vector<std::string>{"Rune 1"});
    // The third row is 13050201, of type 5, whose button exists but is hidden.
    EXPECT_EQ(itemtest::ButtonUnder(view->table()->CellAtIndex(2), "onButtonUpRune")->IsVisible(), false)
        << "an experience rune has no level-up";

    stage::MenuButton* up = itemtest::ButtonUnder(attack, "onButtonUpRune");
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->IsVisible());
    ASSERT_TRUE(m_driver.TapNode(up));
    // Row 1 and runes[1] are both 13010201: the second rune laid also comes second in the sorted
    // table.
    EXPECT_EQ(Pool().selectItem, runes[1]);
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_RUNEUP_SHOW));
    Pool().selectItem = nullptr;
}

TEST_F(RuneHubTest, TheRaidTimeTicksEverySecond) {
    PlayerData& player = *Self().GetPlayerData();
    player.settimeNum(61'000);
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    Settle();
    // Changed without any event, so only the view's own tick can bring it to the label.
    player.settimeNum(3'600'000);
    // Frames of 0.1 s add up predictably: 0.5 s is short of the first tick, 1.1 s is past it and
    // 2.1 s is past the second. The last check shows 01:00:00 again because the player's value has
    // not moved.
    m_driver.SetFrameLength(0.1f);
    m_driver.RunFor(0.5f);
    EXPECT_EQ(view->m_label2->Text(), "00:01:01") << "not before the second";
    m_driver.RunFor(0.6f);
    EXPECT_EQ(view->m_label2->Text(), "01:00:00");
    m_driver.RunFor(1.0f);
    EXPECT_EQ(view->m_label2->Text(), "01:00:00") << "the tick reads the player's time, it counts nothing";
}

TEST_F(RuneHubTest, TheSelectedRuneShowsItsQualityInStars) {
    RuneUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // Counts the sprites below the node that carries the stars tag, not everything drawn on the
    // round background.
    const auto stars = [&] {
        const stage::Node* holder = view->m_roundbg->ChildByTag(RuneUIView::kStarsTag);
        const auto sprites = itemtest::NodesUnder<stage::Sprite>(holder);
        return sprites.size();
    };
    // The number of stars falls from 4 to 3 to 2, so stars left over from the previous selection
    // would make the count too high, such as 7 in the second case.
    const struct {
        int index, tableId, quality;
    } cases[] = {{0, 13030201, 4}, {2, 13010201, 3}, {4, 13020201, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tableId);
        // Selecting an icon also stores its index in the pool, which the last check reads back.
        view->onButtonItemClick(view->icons()[static_cast<std::size_t>(c.index)]);
        ASSERT_EQ(view->selected()->GetTableId(), c.tableId);
        EXPECT_EQ(stars(), static_cast<std::size_t>(c.quality)) << "the last selection's stars only";
        EXPECT_EQ(Pool().runeListIndex, c.index);
    }
}

// Loads the hub's real layout file through the layout reader, without a game server or an opened
// screen, to check its bindings alone.
class RuneLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/item/");
        m_reader.Register("RuneUIView", RuneLoader::loader());
    }
};

TEST_F(RuneLayoutsTest, TheHubBindsItsWholeView) {
    auto* view = Read<RuneUIView>("RuneStone.ccbi");
    ASSERT_NE(view, nullptr);
    std::vector<const void*> members = {view->mMainNavg.Get(),  view->m_onButtonYes.Get(), view->m_onButtonNo.Get(),
                                        view->m_composeBtn.Get(), view->m_btnYesTxt.Get(), view->m_btnNoTxt.Get(),
                                        view->m_titTxt.Get(),     view->m_timelabel.Get(), view->m_timeNum.Get(),
                                        view->m_label2.Get(),     view->m_label3.Get(),    view->m_mTimeNum.Get(),
                                        view->m_newlabel.Get(),   view->m_newdec.Get(),    view->m_newItem.Get(),
                                        view->m_newbg.Get(),      view->m_roundbg.Get(),   view->m_composNode.Get(),
                                        view->m_RuneNode.Get(),   view->m_effNode.Get(),   view->m_infoBg[0].Get(),
                                        view->m_infoBg[1].Get()};
    // Adds five members for each of the four material places, 42 pointers in all with the 22
    // above. The casts are needed because a braced list in a range-for must have a single element
    // type.
    for (int i = 0; i < 4; ++i)
        for (const void* m : {static_cast<const void*>(view->m_itembg[i].Get()), static_cast<const void*>(view->m_labelbg[i].Get()),
                              static_cast<const void*>(view->m_name[i].Get()), static_cast<const void*>(view->m_dec[i].Get()),
                              static_cast<const void*>(view->m_addHeroBtn[i].Get())})
            members.push_back(m);
    // A failure prints only the index. Up to 21 it counts through the list above; after that it is
    // 22 + 5 * place + position, so 29 is m_name[1].
    for (std::size_t i = 0; i < members.size(); ++i) EXPECT_NE(members[i], nullptr) << i;
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

}  // namespace
