// The compose screen over the test game server: its layout, the hero picker's candidates, a pick
// emptying the other kind, auto-fill with its cursor, the checks before a compose, the request and the
// result's pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "Item/CGCompoundPacket.h"
#include "LayoutBindingTest.h"
#include "ModalDialogView.h"
#include "ModelFixtures.h"
#include "NewGoodsData.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "element/CommonPopView.h"
#include "item/ComposeUIView.h"
#include "stage/SkeletonCatalog.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace {

// Runs the compose screen on heroes made by hand and a price table of seven qualities. Hero puts
// materials into the player's hero slots, Open shows the screen, and the tests press its buttons
// by handler name and read the slots, the cost, the tips and the frames sent. The auto-fill cursor
// is static and the picks lie in the shared pool, so SetUp resets both before a test begins.
class ComposeTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        m_tables.Define(ComposeUIView::kCompoundTable, {"Compound.tab", 2, {}, {}, {}});
        // The key is quality * 10 + 1 and the price quality * 100: quality 3 has key 31 and costs
        // 300, the sum the gold checks below are built around. Qualities 0, 8 and 9, which some
        // tests use, have no row.
        for (int quality = 1; quality <= 7; ++quality)
            m_tables.Row(ComposeUIView::kCompoundTable,
                         {{0, std::to_string(quality * 10 + 1)}, {1, std::to_string(quality * 100)}});
        UiText(13418, "Fill every slot");
        UiText(13417, "Quality %d, grow %d");
        UiText(13415, "In slot");
        UiText(13412, "Pick");
    }
    void SetUp() override {
        ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The request test waits for this animation to end before it expects a packet, so the
        // armature has to be known before the screen opens.
        stage::Stage::Shared().Skeletons().Define(ComposeUIView::kArmature, {{"hecheng", 60, false}});
        // The cursor belongs to the class and not to a view; without the reset a test would start
        // where the one before it stopped.
        ComposeUIView::resetAutoIndexes();
        Pool().composeType = 0;
        Pool().composeHero = nullptr;
        Pool().composeEquip = nullptr;
    }
    // A free hero of the quality and grow rate, in hero slot `pos`.
    ObjectHero* Hero(int pos, int quality, int grow = 0, int level = 1) {
        // The guid is derived from the position, so a position may be used once per test. The
        // request test tells the heroes apart by these guids.
        ObjectHero* hero = itemtest::AddHero(Self(), 0x9100 + pos, pos, testenv::kFixtureHero);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value; the null check below does the leaving.
        EXPECT_NE(hero, nullptr);
        if (!hero) return nullptr;
        hero->SetQuality(quality);
        hero->SetGrowRate(grow);
        hero->SetLevel(level);
        return hero;
    }
    void Gold(int gold) {
        if (PlayerData* player = Self().GetPlayerData()) player->SetGold(gold);
    }
    ComposeUIView* Open() {
        Push(GAME_EVENT_COMPOSE_SHOW);
        auto* view = ViewOf<ComposeUIView, ComposeUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    static int Filled(const ComposeUIView& view) {
        int n = 0;
        for (const ObjectHero* h : view.heroSlots()) n += h ? 1 : 0;
        return n;
    }
};

TEST_F(ComposeTest, ThePickerOffersOnlyFreeHeroesAndThenOnlyThePickedQuality) {
    // Of the seven heroes made here, four must not be offered: this one for standing in the
    // line-up, the others for their status, their top quality and their data not being ready.
    ObjectHero* lined = Hero(0, 3);
    Hero(1, 3)->SetStatus(0xFFFFFFFFu);  // in use
    Hero(2, 8);                          // the top quality
    ObjectHero* low = Hero(3, 2, 1);
    ObjectHero* high = Hero(4, 4);
    Hero(5, 3)->SetDataReady(false);
    ObjectHero* lowToo = Hero(6, 2, 3);
    itemtest::SetLineup(Self(), {lined});
    ComposeUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonAdd2"));
    const std::vector<ObjectHero*> all = {high, lowToo, low};  // quality, then grow rate
    EXPECT_EQ(view->heroList(), all);

    // A pick fills slot 2, and the picker then offers that quality only, the picked one disabled.
    stage::MenuButton* pick = nullptr;
    // The picker's buttons carry their hero as user data, which is how the test finds the one for
    // `low`.
    for (stage::MenuButton* b : itemtest::NodesUnder<stage::MenuButton>(view->m_selectNode.Get()))
        if (b->UserData() == low) pick = b;
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(pick->Activate());
    EXPECT_EQ(view->heroSlots()[2], low);
    EXPECT_EQ(Pool().composeHero, low);
    EXPECT_TRUE(view->m_composNode->IsVisible());
    ASSERT_TRUE(m_driver.Activate("onButtonAdd0"));
    // The picked hero leads here although its grow rate of 1 is below the other's 3; in the first
    // list the higher grow rate came first.
    const std::vector<ObjectHero*> same = {low, lowToo};
    EXPECT_EQ(view->heroList(), same);
    for (stage::MenuButton* b : itemtest::NodesUnder<stage::MenuButton>(view->m_selectNode.Get()))
        if (b->UserData() == low) {
            EXPECT_FALSE(b->IsEnabled());
        }
}

TEST_F(ComposeTest, AutoFillTakesTheNextBucketOfFiveAndWrapsItsCursor) {
    // Five of quality 7 (bucket 6), five of quality 2 (bucket 1), and heroes of quality 0 and 9
    // that fall in no bucket.
    for (int i = 0; i < 5; ++i) Hero(i, 7);
    for (int i = 5; i < 10; ++i) Hero(i, 2);
    Hero(10, 0);
    Hero(11, 9);
    ComposeUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // The steps build on each other through the cursor. A bucket is the quality less 1, and the
    // cursor moves to the one after the bucket taken: bucket 1 leaves 2, and bucket 6, the last,
    // leaves 0.
    const struct {
        const char* what;
        int quality, cursorAfter;
    } steps[] = {{"from 0: bucket 1", 2, 2}, {"from 2: bucket 6, wrapped", 7, 0}, {"second pass", 2, 2}};
    for (const auto& step : steps) {
        ASSERT_TRUE(m_driver.Activate("onButtonHero")) << step.what;
        // Five filled slots are asserted first, because the loop below reads each hero without a
        // null check.
        ASSERT_EQ(Filled(*view), 5) << step.what;
        for (const ObjectHero* h : view->heroSlots()) EXPECT_EQ(h->GetQuality(), step.quality) << step.what;
        EXPECT_EQ(ComposeUIView::heroAutoIndex(), step.cursorAfter) << step.what;
        EXPECT_EQ(view->cost(), step.quality * 100) << step.what;
    }
}

TEST_F(ComposeTest, AutoFillWithoutFiveTipsAndResetsTheCursor) {
    // One hero short of a full set, so no bucket can fill the slots.
    for (int i = 0; i < 4; ++i) Hero(i, 3);
    ComposeUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // An ASSERT inside the lambda leaves just the lambda, so the checks after it run even when the
    // button is not found.
    FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonHero")); });
    EXPECT_EQ(Tips(), std::vector<std::string>{"Fill every slot"});
    EXPECT_EQ(Filled(*view), 0);
    EXPECT_EQ(ComposeUIView::heroAutoIndex(), 0);
}

TEST_F(ComposeTest, ComposeChecksThenSendsTheSlotsAndTheResultEmptiesThem) {
    std::vector<ObjectHero*> heroes;
    // The sum is 5, so the average over five heroes is 1. The rates are also out of order, which
    // lets the guid check at the end show that auto-fill keeps the order of the hero slots.
    const int grows[] = {1, 2, 0, 0, 2};
    for (int i = 0; i < 5; ++i) heroes.push_back(Hero(i, 3, grows[i]));
    ComposeUIView* view = Open();
    ASSERT_NE(view, nullptr);

    // An empty slot.
    auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonCompose")); });
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"Fill every slot"});

    ASSERT_TRUE(m_driver.Activate("onButtonHero"));
    // The preview names one quality above the materials, 3 + 1.
    EXPECT_EQ(view->m_newlabel->Text(), "Quality 4, grow 1");  // 5 / 5
    // Too little gold: nothing sent.
    Gold(299);
    // 299 is one below the price of quality 3, and a tip takes the place of the question.
    frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonCompose")); });
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Tips().size(), 1u);

    // Grow rates above 0 ask first; the confirm sends the slots in order.
    Gold(300);
    frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonCompose")); });
    EXPECT_TRUE(frames.empty());
    const auto dialogs = itemtest::NodesUnder<ModalDialogView>(view);
    ASSERT_EQ(dialogs.size(), 1u);
    // Button 0 of the dialog is the confirm. The click is handed to the view directly, without a
    // touch on the dialog.
    frames = FramesOf([&] { view->dialogDidClick(0, dialogs.front()); });
    EXPECT_EQ(nettest::OnlyPacket<CGCompoundPacket>(frames), nullptr) << "nothing before the animation ends";
    // The button stays off while the animation runs, so the same slots can't be sent twice.
    EXPECT_FALSE(view->m_composeBtn->IsEnabled());
    frames = FramesOf([&] { m_driver.RunFor(1.2f); });
    auto sent = nettest::OnlyPacket<CGCompoundPacket>(frames);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_kind, 0);
    // This equals the quality of the heroes handed in, not the 4 that the preview promises.
    EXPECT_EQ(sent->m_value, 3);
    ASSERT_EQ(sent->m_count, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sent->m_materials[i].m_guid, heroes[i]->GetGUID()) << i;
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);  // the server does not answer: the waiting overlay goes

    // The result: the slots empty, the button back, the pop-up of the gains.
    Pool().getNewGoodsData()->addGoosItem(1, 1, testenv::kFixtureHero, 1);
    // The gains have to be in the store before this event, since the pop-up is built from them;
    // the count of 0 below shows that they are used up.
    Push(GAME_EVENT_ITEM_BOX_TIP);
    EXPECT_EQ(Filled(*view), 0);
    EXPECT_TRUE(view->m_composeBtn->IsEnabled());
    EXPECT_EQ(itemtest::NodesUnder<CommonPopView>(view).size(), 1u);
    EXPECT_EQ(Pool().getNewGoodsData()->getCount(), 0);
}

// Reads the layout file by itself, without the game server or the controller, to check that its
// nodes and selectors fit the view class.
class ComposeLayoutTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/item/");
        // The reader makes the view through the loader registered under its class name, so this
        // has to happen before Read.
        m_reader.Register("ComposeUIView", ComposeUIViewLoader::loader());
    }
};

TEST_F(ComposeLayoutTest, BindsItsWholeView) {
    auto* view = Read<ComposeUIView>("Compose.ccbi");
    ASSERT_NE(view, nullptr);
    // Pointers to different node types share one list as const void*, and a failure prints the
    // index. Numbers 0 to 23 follow the order written here, then come the labels, then four
    // entries for each slot.
    std::vector<const void*> members = {
        view->mMainNavg.Get(),     view->mMainStatus.Get(),    view->m_titleTxt.Get(),   view->m_ruleBtnlabel.Get(),
        view->m_costlabel.Get(),   view->m_goldNum.Get(),      view->m_newlabel.Get(),   view->m_heroBtnlabel.Get(),
        view->m_equipBtnlabel.Get(), view->m_ruletit.Get(),    view->m_ruleDec.Get(),    view->m_heroBtntxt.Get(),
        view->m_equipBtntxt.Get(), view->m_newitem.Get(),      view->m_newbg.Get(),      view->m_roundbg.Get(),
        view->m_composeBtn.Get(),  view->m_heroBtn.Get(),      view->m_equipBtn.Get(),   view->m_ruleNode.Get(),
        view->m_contNode.Get(),    view->m_composNode.Get(),   view->m_selectNode.Get(), view->m_effNode.Get()};
    for (const auto& label : view->m_label) members.push_back(label.Get());
    for (int i = 0; i < ComposeUIView::kSlots; ++i)
        for (const void* m : {static_cast<const void*>(view->m_itembg[i].Get()),
                              static_cast<const void*>(view->m_labelbg[i].Get()),
                              static_cast<const void*>(view->m_name[i].Get()),
                              static_cast<const void*>(view->m_addHeroBtn[i].Get())})
            members.push_back(m);
    for (std::size_t i = 0; i < members.size(); ++i) EXPECT_NE(members[i], nullptr) << i;
    // An empty list means that each selector named in the layout has found its handler in the
    // view.
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
    // Tag and array index have to agree, so the buttons must be bound in slot order.
    for (int i = 0; i < ComposeUIView::kSlots; ++i) EXPECT_EQ(view->m_addHeroBtn[i]->Tag(), i);
    EXPECT_EQ(view->m_goldNum->Text(), "0");
    EXPECT_FALSE(view->m_selectNode->IsVisible());
    EXPECT_FALSE(view->m_ruleNode->IsVisible());
    EXPECT_TRUE(view->m_composNode->IsVisible());
}

}  // namespace
