// The hero level-up screen over the test game server: the preview climb, the unit pages and their
// ticks, the page button, the confirm request with its animation and what the answer's rebuild leaves,
// the empty bag, no hero, and the tutorial step that comes without its guide event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideData.h"
#include "HeroGrowthFixture.h"
#include "LayoutBindingTest.h"
#include "Item/CGUseItemPacket.h"
#include "ModalDialogView.h"
#include "ScrollViewEx.h"
#include "battle/SkillAnimation.h"
#include "guidelinesLayer.h"
#include "hero/HeroToUpgradeUIView.h"
#include "shop/SecretStoreUIView.h"

namespace {

using growthtest::kHawk;
using growthtest::kScroll;
using growthtest::kStone;
using growthtest::kTome;
using View = HeroToUpgradeUIView;

// Drives the hero level-up screen through its controller, with a bag of experience goods that the
// screen spreads out as single units on pages of ten. Open chooses the hero and shows the screen,
// and Tap imitates the strip's click report followed by the unit's own handler, the order a tick
// needs. Ticked units feed a preview of level and experience, and the confirm turns them into one
// use-item packet. The answer is imitated by changing the hero and sending the update event, after
// which the tests look at the rebuilt view.
class HeroToUpgradeUITest : public growthtest::GrowthScreenTest {
protected:
    // The labels are compared as whole strings, so each text is short and carries just the
    // conversion its value needs.
    std::vector<std::pair<int, std::string>> Texts() const override {
        return {{10700, "Lv.%d"},         {10003, "Cap %d"},      {13510, "Power %lld"}, {10407, "Nothing ticked"},
                {10408, "No experience"}, {13727, "Notice"},       {10615, "At the cap"}, {24114, "Level up"},
                {24115, "Whole page"},    {14013, "Confirm"}};
    }
    void AddGrowthRows() override {
        m_tables.GuideStep(50, 3, "mainPage");
        m_tables.GuideStep(51, 3, "heroUpgrade");
    }
    void SetUp() override {
        growthtest::GrowthScreenTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base set-up would
        // otherwise run on into the lines below.
        if (HasFatalFailure()) return;
        SetCap(5);
        m_hero = Grown(0x100, kHawk, 0);
    }
    // The hero's cap is the player's level (its row adds 0).
    void SetCap(int cap) { Self().GetPlayerData()->SetLevel(cap); }
    View* Open(ObjectHero* hero) {
        // The selection has to be in place before the show event, since that event makes the
        // screen read it.
        Pool().selectHero = hero;
        Show(GAME_EVENT_HEROUPGRADE_SHOW);
        return static_cast<View*>(Controller<HeroToUpgradeUI>().getView());
    }
    static stage::MenuButton* Unit(const View& view, int i) {
        if (!view.strip()) return nullptr;
        // Units are numbered through all pages: unit 20 lies on page 20 / 10 = 2 and is still
        // called "unit20" there. No strip, no such page or a node that is not a button gives null.
        stage::Node* page = view.strip()->pageNode(i / View::kUnitsPerPage);
        return page ? dynamic_cast<stage::MenuButton*>(page->FindByName("unit" + std::to_string(i))) : nullptr;
    }
    // A tap the strip reported as a click, then the unit's own handler.
    static void Tap(View& view, int i) {
        view.scrollViewClick({}, {}, nullptr, 0);
        stage::MenuButton* unit = Unit(view, i);
        ASSERT_NE(unit, nullptr) << i;
        unit->Activate();
    }
    static std::vector<bool> Ticks(const View& view) {
        std::vector<bool> ticks;
        // A unit whose marker is null counts as unticked, so the result has one entry for each
        // marker.
        for (const auto& marker : view.markers()) ticks.push_back(marker && marker->IsVisible());
        return ticks;
    }

    ObjectHero* m_hero = nullptr;
};

// The climb subtracts the need of each level in turn. From level 1, 350 pays 100 and 200 and
// leaves 50 at level 3. A sum that exactly fills the starting level stays there with a full bar,
// 30 + 170 = 200 at level 2, whereas one that exactly completes a later level moves on: 300 from
// level 1 ends at level 3 with 0. At the cap the rest is cut to that level's need, so 1001 shows
// 500 at level 5.
TEST_F(HeroToUpgradeUITest, ThePreviewClimbsLevelByLevelAndStopsAtTheCap) {
    Goods(kTome, 0, 1);
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    // E(L) = 100 L for levels 1..5, no rows above.
    const struct {
        const char* what;
        int cap, level, exp, total;
        int newLevel, newExp;
    } cases[] = {
        {"nothing", 5, 2, 30, 0, 2, 30},
        {"an exact fit fills the bar", 5, 2, 30, 170, 2, 200},
        {"one more is the next level", 5, 2, 30, 171, 3, 1},
        {"a jump over two levels", 5, 1, 0, 350, 3, 50},
        {"a later level completed exactly", 5, 1, 0, 300, 3, 0},
        {"past the cap", 5, 1, 0, 1001, 5, 500},
        {"exactly the cap", 5, 1, 0, 1000, 5, 0},
        {"levels without rows need nothing", 8, 6, 0, 50, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetCap(c.cap);
        m_hero->SetLevel(c.level);
        m_hero->SetExp(c.exp);
        // Starting from -1, which no case expects, makes an output that was never written fail the
        // comparison.
        int level = -1, exp = -1;
        view->getTotalExp(c.total, level, exp);
        EXPECT_EQ(level, c.newLevel);
        EXPECT_EQ(exp, c.newExp);
    }

    // A tick at a level without its row shows the preview without dividing by its need of 0.
    SetCap(8);
    m_hero->SetLevel(6);
    m_hero->SetExp(0);
    // The hero was changed behind the view's back, so the screen is opened again before the tap.
    view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    Tap(*view, 0);
    EXPECT_EQ(view->previewLevel(), 8);
    EXPECT_EQ(view->HeroExpNum->Text(), "0/0");
}

TEST_F(HeroToUpgradeUITest, UnitsFillPagesOfTenAndOnlyClickedTapsTick) {
    const struct {
        int units;
        int pages;
        const char* label;
    } cases[] = {{10, 1, "1/1"}, {11, 2, "1/2"}, {View::kUnitLimit + 500, View::kUnitLimit / 10, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        // Emptying the bag keeps the goods of one case out of the count of the next.
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 10);
        Goods(kStone, 0, 3);  // not experience
        Goods(kTome, 1, c.units);
        View* view = Open(m_hero);
        ASSERT_NE(view, nullptr);
        // The stones must not appear among the units, and a stack beyond the limit is cut: the
        // third case asks for 500 units too many and gets exactly kUnitLimit.
        EXPECT_EQ(static_cast<int>(view->units().size()), std::min(c.units, View::kUnitLimit));
        EXPECT_EQ(view->pageCount(), c.pages);
        if (c.label) {
            EXPECT_EQ(view->jinYanPage->Text(), c.label);
        }
    }

    itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 10);
    Goods(kTome, 0, 35);
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->strip(), nullptr);
    // Reads the visibility of each page node; only the settled page and its direct neighbours are
    // expected to show. Of the four pages for 35 units, settling on index 2 hides just the first.
    const auto shownPages = [view] {
        std::vector<bool> shown;
        for (int p = 0; p < view->pageCount(); ++p) shown.push_back(view->strip()->pageNode(p)->IsVisible());
        return shown;
    };
    EXPECT_EQ(shownPages(), (std::vector<bool>{true, true, false, false}));
    // The page index counts from zero while the label counts from one, hence "3/4" for index 2.
    view->scrollViewScrollEnd(nullptr, 2);
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(view->jinYanPage->Text(), "3/4");

    // Without the strip's click report (none yet, or gone with the page change) a tap ticks nothing.
    ASSERT_NE(Unit(*view, 20), nullptr);
    Unit(*view, 20)->Activate();
    EXPECT_TRUE(view->selected().empty());
    Tap(*view, 20);
    EXPECT_EQ(view->selected().size(), 1u);
    // The strip settles on the same page again, and even so the click report from the tap before
    // must not let unit 21 be ticked.
    view->scrollViewScrollEnd(nullptr, 2);
    Unit(*view, 21)->Activate();
    EXPECT_EQ(view->selected().size(), 1u);
    EXPECT_EQ(view->selectedExp(), 50);
}

TEST_F(HeroToUpgradeUITest, AtTheCapOnlyUntickingWorksAndTheBarRunsDown) {
    // With a cap of 2 and 50 experience per tome, two units fill level 1 exactly and the third
    // reaches the cap.
    SetCap(2);
    Goods(kTome, 0, 5);
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 3; ++i) Tap(*view, i);
    EXPECT_EQ(view->previewLevel(), 2) << "150 of the 100 needed";
    EXPECT_EQ(view->previewExp(), 200) << "a full bar at the cap";
    Run();
    Tap(*view, 3);
    EXPECT_EQ(QueuedTips(), std::vector<std::string>{"At the cap"});
    // The refused tap leaves the selection as it was; only the tip tells the player why.
    EXPECT_EQ(view->selected().size(), 3u);

    // Back at 100 the sum fits level 1 exactly, so the preview falls from level 2 to a full level
    // 1 and the bar drains across one level boundary.
    Tap(*view, 2);
    EXPECT_EQ(view->selected().size(), 2u);
    EXPECT_EQ(view->selectedExp(), 100);
    EXPECT_EQ(view->previewLevel(), 1);
    ASSERT_NE(view->bar(), nullptr);
    EXPECT_EQ(view->bar()->getDirection(), PROGRESS_DRAIN);
    EXPECT_EQ(view->bar()->getLaps(), 1);
    EXPECT_EQ(view->heroLvl->Text(), "Lv.1");

    // The page button ticks the settled page's units up to the cap.
    Tap(*view, 0);
    Tap(*view, 1);
    EXPECT_TRUE(view->selected().empty());
    view->onButtonBatch(nullptr);
    // The button goes on while the preview is below the cap: after 50 and 100 it is still level 1,
    // at 150 it is level 2, so the last two units stay unticked.
    EXPECT_EQ(Ticks(*view), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(view->previewLevel(), 2);
}

TEST_F(HeroToUpgradeUITest, ConfirmSendsRunsOnceAndTheAnswerRebuildsTheFirstPage) {
    Goods(kTome, 0, 3);    // A: units 1..3 (the larger id sorts first)
    Goods(kScroll, 1, 1);  // B: unit 0
    Item* tome = Pool().getSelfBagData()->getItem(0, EM_ITEM_CONTAINER_GOODS);
    Item* scroll = Pool().getSelfBagData()->getItem(1, EM_ITEM_CONTAINER_GOODS);
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    // The order of the taps matters for the packet. Neighbouring ticks of the same stack are
    // merged into one entry, so tome, tome, scroll, tome becomes three entries with the counts 2,
    // 1 and 1, and the tome's GUID appears twice.
    for (int i : {1, 2, 0, 3}) Tap(*view, i);
    EXPECT_EQ(view->selectedExp(), 3 * 50 + 30);

    // The assertion inside the lambda ends only the lambda; a button that failed to fire is caught
    // again by the null check on the packet below.
    const auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonConfirm")); });
    const auto sent = nettest::OnlyPacket<CGUseItemPacket>(frames);
    ASSERT_NE(sent, nullptr);
    // The count is asserted before the loop, which reads exactly three entries.
    ASSERT_EQ(sent->m_count, 3);
    const std::pair<X_GUID, int> expected[] = {{tome->GetGUID(), 2}, {scroll->GetGUID(), 1}, {tome->GetGUID(), 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent->m_items[i].m_item, expected[i].first) << i;
        EXPECT_EQ(sent->m_items[i].m_useCount, expected[i].second) << i;
    }
    EXPECT_EQ(sent->m_hero, m_hero->GetGUID());
    // The selection is emptied as soon as the request goes out, without waiting for the answer.
    EXPECT_EQ(view->selectedExp(), 0);
    EffectAnimation* effect = view->levelUpAnimation();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->Position().x, view->heroBady->Position().x);
    EXPECT_FLOAT_EQ(effect->Position().y, view->heroBady->Position().y);

    // The sent units left the selection: a second confirm sends nothing.
    EndWaiting();
    EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonConfirm")); }).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"Nothing ticked"});
    // The four units still stand on the page until the answer rebuilds it, but none of them is
    // ticked any more.
    EXPECT_EQ(Ticks(*view), std::vector<bool>(4, false));

    // The answer's rebuild stops the animation and starts over on page one.
    stage::Ptr<EffectAnimation> kept = effect;
    m_hero->SetLevel(2);
    Show(GAME_EVENT_HEROUPGRADE_UPDATA);
    // The counted pointer taken above keeps the animation alive after the view lets go of it, so
    // its state can still be read here.
    EXPECT_TRUE(kept->isStopped());
    EXPECT_EQ(view->levelUpAnimation(), nullptr);
    EXPECT_EQ(view->jinYanPage->Text(), "1/1");
    EXPECT_TRUE(view->selected().empty());
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_EQ(view->heroLvl->Text(), "Lv.2");
}

TEST_F(HeroToUpgradeUITest, WithoutTheEffectSheetTheConfirmStillSendsAndTheAnswerRebuilds) {
    // A package whose effect sheet lists no frame of the animation.
    stage::Stage::Shared().Assets().AddSheet("levelup.plist", {});
    // Frames loaded earlier could still be served from the cache, so they are dropped and the
    // empty sheet takes effect.
    stage::Stage::Shared().SpriteFrames().RemoveSheet("levelup.plist");
    Goods(kTome, 0, 2);
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    Tap(*view, 0);
    const auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonConfirm")); });
    const auto sent = nettest::OnlyPacket<CGUseItemPacket>(frames);
    ASSERT_NE(sent, nullptr);
    ASSERT_EQ(sent->m_count, 1);
    EXPECT_EQ(sent->m_items[0].m_useCount, 1);
    // No animation could be built, yet the packet went out and the selection was cleared: sending
    // must not depend on the effect.
    EXPECT_EQ(view->levelUpAnimation(), nullptr);
    EXPECT_TRUE(view->selected().empty());

    m_hero->SetLevel(2);
    Show(GAME_EVENT_HEROUPGRADE_UPDATA);
    EXPECT_EQ(view->heroLvl->Text(), "Lv.2");
    EXPECT_EQ(view->levelUpAnimation(), nullptr);
}

TEST_F(HeroToUpgradeUITest, AnEmptyBagOffersTheShopAndNoHeroStillCloses) {
    Goods(kStone, 0, 2);
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    auto* dialog = dynamic_cast<ModalDialogView*>(view->ChildByTag(View::kShopDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getContent(), "No experience");
    EXPECT_EQ(view->strip(), nullptr);
    Run();
    // The field is static and may keep a value from elsewhere; -1 makes sure that the 1 below
    // comes from this click.
    SecretStoreUIView::s_beginType = -1;
    view->dialogDidClick(0, dialog);
    EXPECT_EQ(SecretStoreUIView::s_beginType, 1);
    EXPECT_EQ(Pushed(), std::vector<int>{GAME_EVENT_SECRETSTORE_SHOW});
    Run();

    // No hero chosen and none at the first place: the screen stands empty and closes.
    Self().Del_Hero(0, m_hero->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
    // The open screen is closed first, so that the next Open starts without the old hero's view.
    Show(GAME_EVENT_HEROUPGRADE_CLOSE);
    view = Open(nullptr);
    // The view itself must exist even without a hero; otherwise there would be no cancel button to
    // leave by.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->hero(), nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonCancel"));
    Settle();
    EXPECT_EQ(Controller<HeroToUpgradeUI>().isShow(), 0);
}

TEST_F(HeroToUpgradeUITest, TheConfirmStepComesWithoutItsGuideEvent) {
    Goods(kTome, 0, 2);
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    GuideData& guide = *Pool().getGuideData();
    guide.Initial();
    // The group is passed one lower than in the table rows: 2 selects the steps entered for group
    // 3.
    guide.SetTipGroup(2);
    ASSERT_EQ(guide.getCurStep(), 50);
    // Running the loop first clears earlier events away, so the list checked below holds only the
    // notice of step 51.
    Run();
    guide.HandleTip(-1);  // step 50 done: the next, 51, is announced by its own notice
    ASSERT_EQ(guide.getCurStep(), 51);
    EXPECT_EQ(Pushed(), std::vector<int>{GAME_EVENT_HEROUPGRADE_GUID});
    Run();
    // The controller was never given a step by a guide event and stays at -1; the overlay has to
    // come from the notice alone.
    EXPECT_EQ(Controller<HeroToUpgradeUI>().getGuideStep(), -1);
    auto* overlay = dynamic_cast<guidelinesLayer*>(view->ChildByTag(guidelinesLayer::kHostTag));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getStepId(), 51);
    // The overlay must lie exactly over the view, or its highlight would miss the button it
    // covers.
    EXPECT_FLOAT_EQ(overlay->Position().x, view->Position().x);
    EXPECT_FLOAT_EQ(overlay->Position().y, view->Position().y);
}

TEST_F(HeroToUpgradeUITest, TheLayoutBindsEveryMemberAndSelector) {
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    const View& v = *view;
    // Untyped pointers let nodes, labels and buttons share one list, and each name travels along
    // for the failure message.
    const std::vector<std::pair<const char*, const void*>> members = {
        {"mMainStatus", v.mMainStatus.Get()},   {"mMainNavg", v.mMainNavg.Get()},     {"heroUpgradeNode", v.heroUpgradeNode.Get()},
        {"heroBady", v.heroBady.Get()},         {"mProgressPos", v.mProgressPos.Get()}, {"useGemUpNode", v.useGemUpNode.Get()},
        {"mHeroUITitle", v.mHeroUITitle.Get()}, {"heroName", v.heroName.Get()},       {"heroLvl", v.heroLvl.Get()},
        {"heroLvlLimit", v.heroLvlLimit.Get()}, {"heroFightNum", v.heroFightNum.Get()}, {"mHeroProDes", v.mHeroProDes.Get()},
        {"HeroExpNum", v.HeroExpNum.Get()},     {"jinYanPage", v.jinYanPage.Get()},   {"sureBtnTxt", v.sureBtnTxt.Get()},
        {"selectAll", v.selectAll.Get()},       {"gainExp1", v.gainExp1.Get()},       {"gainExp10", v.gainExp10.Get()},
        {"gainExp100", v.gainExp100.Get()},     {"btnName1", v.btnName[0].Get()},     {"btnName2", v.btnName[1].Get()},
        {"btnName3", v.btnName[2].Get()}};
    // These are not fatal checks, so one run names all unbound members instead of stopping at the
    // first.
    for (const auto& [name, member] : members) EXPECT_NE(member, nullptr) << name;
    // Comparing with an empty list, rather than asking whether it is empty, prints the selectors
    // that have no handler.
    EXPECT_EQ(testenv::UnhandledSelectors(v), std::vector<std::string>{});
    EXPECT_FALSE(v.useGemUpNode->IsVisible());
    EXPECT_EQ(v.mHeroUITitle->Text(), "Level up");
    EXPECT_EQ(v.selectAll->Text(), "Whole page");
    EXPECT_EQ(v.heroFightNum->Text(), "Power 0");
}

}  // namespace
