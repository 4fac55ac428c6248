// The hero advance screen over the test game server: the shown values, the material search with the
// picker's pick and a consumed one, the new names, the advance checks, request and animation; the
// revert and rebirth modes with their requests, the returned card, the cost rows, the paid-press gate
// and what results 1561 and 1560 do to the mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommonItemIcon.h"
#include "CommonPopView.h"
#include "HeroGrowthFixture.h"
#include "LayoutBindingTest.h"
#include "Hero/CGTrainHeroPacket.h"
#include "Hero/CGUpGrowRateHeroPacket.h"
#include "ModalDialogView.h"
#include "Result/GCGameResultPacket.h"
#include "TestGameServer.h"
#include "hero/HeroToEvolveUIView.h"

namespace {

using growthtest::kBase;
using growthtest::kGale;
using growthtest::kHawk;
using growthtest::kOtherQuality;
using growthtest::kRebornFirst;
using growthtest::kStorm;
using growthtest::kWide;
using View = HeroToEvolveUIView;

// Tests change the hero or the player directly, then call Open() or Refresh() so that the view
// reads the new state. Requests are checked as frames caught by FramesOf(), and server replies are
// played back with Answer().
class HeroToEvolveUITest : public growthtest::GrowthScreenTest {
protected:
    // Several entries are formats, so an expected text such as "Lv.3" or "Need quality 2" checks
    // the chosen entry and its argument together.
    std::vector<std::pair<int, std::string>> Texts() const override {
        return {{10700, "Lv.%d"},      {10703, "Gold %s"},        {10704, "Pick"},          {10705, "Advance"},
                {10706, "Revert"},     {10710, "Need quality %d"}, {10711, "Rebirth"},      {10712, "Rebirth II"},
                {10713, "Top"},        {10715, "No material"},    {10718, "Max"},           {10719, "Max II"},
                {10720, "Lv %d/%d"},   {10721, "ATK %lld/%lld"},  {10722, "HP %lld/%lld"},  {10723, "Rebirth title"},
                {10726, "Returns %s"}, {10729, "Missing goods"},  {13420, "Used material"}, {13727, "Notice"}};
    }
    std::vector<std::pair<int, std::string>> LangTexts() const override {
        return {{550, "No gold"}, {2007, "Wrong material"}};
    }
    void AddGrowthRows() override {
        std::string ids, counts;
        for (int i = 0; i < 5; ++i) {
            // Builds five ids joined by "|" with a matching list of five counts. The shorter id
            // list below is cut at 26 characters: three ids of eight digits and two separators.
            ids += (i ? "|" : "") + std::to_string(kRebornFirst + i);
            counts += i ? "|1" : "1";
        }
        // Form 0 is found under 201 and form 2 under 203. Nothing is added for form 1, which the
        // rebirth test relies on as the case without a cost row.
        m_tables.Row(kRebornTable, {{0, "201"}, {1, ids}, {2, counts}});  // quality 2, form 0: five goods
        // Form 2: three ids and one count.
        m_tables.Row(kRebornTable, {{0, "203"}, {1, ids.substr(0, 26)}, {2, "1"}});
    }
    void SetUp() override {
        growthtest::GrowthScreenTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the hero would be built on a half-made fixture.
        if (HasFatalFailure()) return;
        m_hero = Grown(0x100, kHawk, 0);
        Lineup({m_hero});
    }
    // The hero is handed over through the pool, so selectHero must be set before the event is
    // sent. Calling this again with a changed hero shows its new values.
    View* Open(ObjectHero* hero) {
        Pool().selectHero = hero;
        Show(GAME_EVENT_HERO_EVOLVE_SHOW);
        return static_cast<View*>(Controller<HeroToEvolveUI>().getView());
    }
    void Refresh() { Show(GAME_EVENT_HERO_EVOLVE_UPDATA); }
    // The result packet the server sends for an advance (1560) or a revert (1561) of the hero.
    void Answer(int code, const ObjectHero& hero) {
        // The packet carries just the code and the hero's guid. A test that wants the hero changed
        // by the answer must set the new grow rate or form on it before calling this.
        GCGameResultPacket result;
        result.m_code = code;
        result.m_guid = hero.GetGUID();
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(result)));
        // Lets the delivered result be handled and the screen come to rest before the caller looks
        // at it.
        Tick();
        Settle();
    }
    // Expected texts go through the view's own ShownValue, so they check which base, level and
    // grow rate the view chose. The arithmetic itself is pinned by literal numbers in the first
    // test.
    static std::string Hp(std::int64_t base, int level, int g) { return "HP " + std::to_string(View::ShownValue(base, level, g)); }
    static std::string Atk(std::int64_t base, int level, int g) {
        return "ATK " + std::to_string(View::ShownValue(base, level, g));
    }

    ObjectHero* m_hero = nullptr;
};

TEST_F(HeroToEvolveUITest, ShownValuesKeepTheirConversions) {
    // Worked through: 1000 * (10 + 9) * 0.1 = 1900, and 1900 * 1.071^3 is about 2334.1, shown as
    // 2334.
    EXPECT_EQ(View::ShownValue(1000, 10, 3), 2334);
    EXPECT_EQ(View::ShownValue(1000000, 40, 5), 6904677);
    // The same formula done wholly in double gives 6904678, one more than ShownValue returns.
    // Replacing its float steps with double would look harmless and still change shown numbers.
    const double allDouble = 1000000.0 * 49 * 0.1 * std::pow(1.071, 5);
    EXPECT_EQ(static_cast<std::int64_t>(allDouble), 6904678) << "the float steps matter";

    // A base above 32 bits is read whole from its two cells.
    ObjectHero* giant = Grown(0x200, kWide, 1);
    View* view = Open(giant);
    ASSERT_NE(view, nullptr);
    // At level 1 and grow rate 0 the formula gives 1 + 9 tenths, so the value is about the base
    // itself. Being above 4294967296, it could not come from the low 32 bits alone.
    EXPECT_GT(View::ShownValue(growthtest::kWideHp, 1, 0), 4294967296LL);
    EXPECT_EQ(view->heroHpOld->Text(), Hp(growthtest::kWideHp, 1, 0));
}

TEST_F(HeroToEvolveUITest, TheDefaultMaterialIsTheWeakestFittingHero) {
    // Fits in all other ways but stands in the lineup, which rules it out as material.
    ObjectHero* lined = Grown(0x201, kBase, 1);
    Lineup({m_hero, lined});
    OwnHero(0x202, kBase, 2, false);                     // data not arrived
    Grown(0x203, kBase, 3)->SetStatus(1u << 3);          // in use
    Grown(0x204, kOtherQuality, 4);                      // another quality
    // Of the four fitting heroes this one has the lowest position and yet must come last: a grow
    // rate of 1 weighs more than the level 2 of the next one.
    ObjectHero* grown = Grown(0x205, kBase, 5, 1, 1);    // grow rate 1
    ObjectHero* levelled = Grown(0x206, kBase, 6, 2);    // level 2
    ObjectHero* plain = Grown(0x207, kBase, 7);          // lower table id
    // Equal to the previous hero in level and grow rate, so the table id decides, and the higher
    // id is used up first.
    ObjectHero* storm = Grown(0x208, kStorm, 8);         // higher table id
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    // The expected order is by low grow rate, then low level, then high table id. The loop removes
    // the winner each time, so the next best has to come forward.
    for (ObjectHero* expected : {storm, plain, levelled, grown}) {
        EXPECT_EQ(view->material(), expected) << expected->GetPos();
        // The default choice is also written to the pool, so the pool and the view name the same
        // hero.
        EXPECT_EQ(Pool().pickHero, expected);
        ASSERT_EQ(view->materials().size(), 1u);
        EXPECT_EQ(view->NeedTxt->Text(), expected->GetName(-1));
        Self().Del_Hero(expected->GetPos(), expected->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
        // With the pick cleared, the refresh must run the default search and cannot lean on the
        // earlier choice.
        Pool().pickHero = nullptr;
        Refresh();
    }
    // What is left is the hero itself, the lined-up one, the one without data, the one in use and
    // the one of another quality. None fits, so the text falls back to the requirement.
    EXPECT_EQ(view->material(), nullptr);
    EXPECT_TRUE(view->materials().empty());
    EXPECT_EQ(view->NeedTxt->Text(), "Need quality 2");
}

TEST_F(HeroToEvolveUITest, ThePickIsKeptUntilItLeavesTheHeroes) {
    ObjectHero* weakest = Grown(0x301, kBase, 1);
    // Level 3 and grow rate 2 make this a worse default than the other hero, so finding it as
    // material proves that the pick wins over the search.
    ObjectHero* picked = Grown(0x302, kBase, 2, 3, 2);
    Pool().pickHero = picked;
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->material(), picked);
    // The new grow rate is the hero's plus the material's plus one.
    EXPECT_EQ(view->heroNameNew->Text(), "Sky Hawk+3") << "0 + 2 + 1";
    EXPECT_EQ(view->heroLvNew->Text(), "Lv.3") << "the material's higher level";

    // The material's delete (83) arrives before the advance's result clears the pick.
    Self().Del_Hero(picked->GetPos(), picked->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
    Refresh();
    // The view must notice that the pick is no longer among the heroes and replace it in the pool
    // too; otherwise pickHero would keep pointing at a removed hero.
    EXPECT_EQ(view->material(), weakest);
    EXPECT_EQ(Pool().pickHero, weakest);
}

TEST_F(HeroToEvolveUITest, TheNewNameFollowsTheGrowRateAndForm) {
    const struct {
        // There is no material here, so the new grow rate is g + 1. In form 0 the name changes at
        // 10 and the number restarts: 9 gives "Gale Hawk", 14 gives 15 and so "Gale Hawk+5". In
        // form 1 the name stays and the number runs on, 14 giving "+15", until 20 turns both forms
        // into "Storm Hawk".
        int g, form;
        const char* name;
    } cases[] = {
        {8, 0, "Sky Hawk+9"},   {8, 1, "Sky Hawk+9"},    {9, 0, "Gale Hawk"},  {9, 1, "Sky Hawk+10"},
        {14, 0, "Gale Hawk+5"}, {14, 1, "Sky Hawk+15"},  {19, 0, "Storm Hawk"}, {19, 1, "Storm Hawk"},
    };
    for (const auto& c : cases) {
        m_hero->SetGrowRate(c.g);
        m_hero->SetFormStatus(c.form);
        View* view = Open(m_hero);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->heroNameNew->Text(), c.name) << c.g << " " << c.form;
    }
}

TEST_F(HeroToEvolveUITest, AdvanceChecksInOrderThenSendsWithTheAnimation) {
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    // The gold has not been touched yet, so the missing material is what stops this press.
    EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonEvolve")); }).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"No material"});

    // Level 2 makes this a used material, which brings up the confirm dialog once the gold
    // suffices.
    ObjectHero* used = Grown(0x401, kBase, 1, 2);
    Self().GetPlayerData()->SetGold(0);
    Refresh();
    EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonEvolve")); }).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"No gold"});

    // A levelled material asks first; the dialog's confirm sends.
    Self().GetPlayerData()->SetGold(1000000);
    Refresh();
    // No frame may leave while the question is open; the request belongs to the confirm.
    EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonEvolve")); }).empty());
    auto* dialog = dynamic_cast<ModalDialogView*>(view->ChildByTag(View::kConfirmTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getContent(), "Used material");
    // Button index 0 is the confirm. The dialog callback is called directly, and the frames it
    // causes are caught here.
    const auto frames = FramesOf([&] { view->dialogDidClick(0, dialog); });
    const auto sent = nettest::OnlyPacket<CGUpGrowRateHeroPacket>(frames);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_hero, m_hero->GetGUID());
    ASSERT_EQ(sent->m_materialCount, 1);
    EXPECT_EQ(sent->m_materials[0].m_guid, used->GetGUID());
    EXPECT_EQ(sent->m_operation, CGUpGrowRateHeroPacket::OPERATION_NONE);
    // The mode marks which request is under way: 0 after an advance or a rebirth, 1 after a
    // revert.
    EXPECT_EQ(Pool().evolveMode, 0);
    EXPECT_EQ(view->ChildByTag(View::kConfirmTag), nullptr);
    ASSERT_NE(view->armature(), nullptr);
    // The button stays disabled for as long as the animation plays, which blocks a second request
    // in that time.
    EXPECT_FALSE(view->mEvolveBtn->IsEnabled());
    m_driver.RunFor(0.5f);
    EXPECT_FALSE(view->mEvolveBtn->IsEnabled()) << "until the movement completes";
    // The two halves add up to one second, by which time the movement has ended, the button works
    // again and the animation node is gone.
    m_driver.RunFor(0.5f);
    EXPECT_TRUE(view->mEvolveBtn->IsEnabled());
    EXPECT_EQ(view->ChildByTag(View::kArmatureTag), nullptr);

    // A fresh material advances at once.
    EndWaiting();
    Self().Del_Hero(used->GetPos(), used->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
    // No server answer is played here, so the test itself removes the consumed material and clears
    // the pick.
    Pool().pickHero = nullptr;
    // Level 1 and grow rate 0, so there is nothing to warn about and the press sends without a
    // dialog.
    ObjectHero* fresh = Grown(0x402, kBase, 2);
    Refresh();
    const auto now = nettest::OnlyPacket<CGUpGrowRateHeroPacket>(
        FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonEvolve")); }));
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->m_materials[0].m_guid, fresh->GetGUID());
    EndWaiting();
    // Lets the second animation finish; the button would otherwise still be disabled for the next
    // press.
    m_driver.RunFor(1.0f);

    // At the top grow rate the button opens the rebirth mode.
    m_hero->SetGrowRate(29);
    Refresh();
    EXPECT_FALSE(view->_maxNode->IsVisible());
    // At 29 the same button changes the mode and sends nothing. The rebirth request has its own
    // button.
    EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonEvolve")); }).empty());
    EXPECT_TRUE(view->zhuanNode->IsVisible());
    EXPECT_FALSE(view->heroEvolveNode->IsVisible());
}

// A revert goes one step down. Within a form it is a grow rate request; where the step would leave
// the form, it is a train request with flag 1.
TEST_F(HeroToEvolveUITest, RevertShowsBothSidesAndSendsTheRightStep) {
    enum Sends { kNothing, kStepBack, kPreviousForm };
    const struct {
        int g, form;
        const char* oldName;
        const char* newName;
        // The grow rate given to ShownValue counts 10 for the form: grow rate 13 in form 1 gives
        // 23, and the reverted side is one less, 22. At grow rate 0 in form 1 it is 10 against 9.
        int oldExp, newExp;  // -1: the row's raw bases on both sides
        // Form 1 at grow rate 10 or 0 goes to the previous form, shown as "Hawk+9". At 13 or 5 the
        // step stays within the form. Grow rate 0 in form 0 has nothing below it.
        Sends sends;
        // The returned card shows only for a grow rate above 0, so form 1 at grow rate 0 can be
        // reverted without giving one back.
        bool card;
    } cases[] = {
        {13, 1, "Sky Hawk+13", "Sky Hawk+12", 23, 22, kStepBack, true},
        {10, 1, "Sky Hawk+10", "Hawk+9", 20, 19, kPreviousForm, true},
        {0, 0, "Sky Hawk", "Sky Hawk", -1, -1, kNothing, false},
        {0, 1, "Sky Hawk", "Hawk+9", 10, 9, kPreviousForm, false},
        {5, 0, "Sky Hawk+5", "Sky Hawk+4", 5, 4, kStepBack, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.g) + " " + std::to_string(c.form));
        m_hero->SetGrowRate(c.g);
        m_hero->SetFormStatus(c.form);
        // A level other than 1 makes a wrong level in the formula show up in the texts.
        m_hero->SetLevel(4);
        View* view = Open(m_hero);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(m_driver.Activate("onButtonTuihua"));
        ASSERT_TRUE(view->heroTuihuaNode->IsVisible());
        EXPECT_EQ(view->heroNameOld->Text(), c.oldName);
        EXPECT_EQ(view->heroNameNew->Text(), c.newName);
        if (c.oldExp < 0) {
            // These are the plain table values. Run through the formula at level 4, the base of
            // 1000 would read 1300.
            EXPECT_EQ(view->heroHpOld->Text(), "HP 1000");
            EXPECT_EQ(view->HeroAttNew->Text(), "ATK 200");
        } else {
            EXPECT_EQ(view->heroHpOld->Text(), Hp(1000, 4, c.oldExp));
            EXPECT_EQ(view->heroAttOld->Text(), Atk(200, 4, c.oldExp));
            EXPECT_EQ(view->heroHpNew->Text(), Hp(1000, 4, c.newExp));
            EXPECT_EQ(view->HeroAttNew->Text(), Atk(200, 4, c.newExp));
        }
        EXPECT_EQ(view->tui_Downnode->IsVisible(), c.sends != kNothing);
        EXPECT_EQ(view->root()->ChildByName("revertCard") != nullptr, c.card);
        if (c.card) {
            EXPECT_EQ(view->_tuiDec->Text(), "Returns Hawk");
        }

        // Reset first, so a 1 found below was set by this press and not left from the previous
        // case.
        Pool().evolveMode = 0;
        const auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonSureTuihua")); });
        switch (c.sends) {
            case kNothing:
                EXPECT_TRUE(frames.empty());
                EXPECT_EQ(Pool().evolveMode, 0);
                break;
            case kStepBack: {
                const auto sent = nettest::OnlyPacket<CGUpGrowRateHeroPacket>(frames);
                ASSERT_NE(sent, nullptr);
                EXPECT_EQ(sent->m_operation, CGUpGrowRateHeroPacket::OPERATION_REVERT);
                EXPECT_EQ(sent->m_hero, m_hero->GetGUID());
                EXPECT_EQ(Pool().evolveMode, 1);
                break;
            }
            case kPreviousForm: {
                const auto sent = nettest::OnlyPacket<CGTrainHeroPacket>(frames);
                ASSERT_NE(sent, nullptr);
                // The same packet type serves both directions: flag 1 goes back a form here, flag
                // 0 is the rebirth.
                EXPECT_EQ(sent->m_flag, 1);
                EXPECT_EQ(Pool().evolveMode, 1);
                break;
            }
        }
        EndWaiting();
        Refresh();  // the answer's update frees the next press
    }
}

TEST_F(HeroToEvolveUITest, TheRevertAnswerKeepsTheModeAndPopsTheCardOnce) {
    m_hero->SetGrowRate(3);
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonTuihua"));
    ASSERT_FALSE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonSureTuihua")); }).empty());
    // With the waiting state ended, the next press reaches the view, so it is the view's own gate
    // that holds it back.
    EndWaiting();
    EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonSureTuihua")); }).empty())
        << "held until the answer";

    // The lower grow rate is set before the result arrives, so the update caused by the answer
    // already shows "+2".
    m_hero->SetGrowRate(2);
    Pool().evolveHeroFlag = 1;  // an earlier advance's flag stays while the revert mode shows
    Answer(1561, *m_hero);
    // Counts the card popups among the view's direct children.
    const auto pops = [view] {
        int n = 0;
        for (const auto& child : view->Children()) n += dynamic_cast<CommonPopView*>(child.Get()) ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(view->heroTuihuaNode->IsVisible());
    // The two flags are handled apart: an answer shown in the revert mode leaves the advance flag
    // alone, while the revert flag is 0 once the card has popped.
    EXPECT_EQ(Pool().evolveHeroFlag, 1);
    EXPECT_EQ(Pool().evolveBackFlag, 0);
    EXPECT_EQ(pops(), 1);
    EXPECT_EQ(view->heroNameOld->Text(), "Sky Hawk+2");
    Refresh();
    EXPECT_EQ(pops(), 1) << "the card pops once";
    // Iterates over a copy, because RemoveFromParent changes the child list that the loop would
    // otherwise be walking.
    for (const auto& child : std::vector<stage::Ptr<stage::Node>>(view->Children()))
        if (dynamic_cast<CommonPopView*>(child.Get())) child->RemoveFromParent(true);  // the player closes the card
    EXPECT_FALSE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonSureTuihua")); }).empty())
        << "the answer freed the press";
}

TEST_F(HeroToEvolveUITest, RebirthCostsChecksAllEntriesAndTheAnswerReturnsToAdvance) {
    m_hero->SetGrowRate(29);
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonEvolve"));
    ASSERT_TRUE(view->zhuanNode->IsVisible());
    // Four of the five goods are in the bag, one of each. The fifth is held back on purpose, as it
    // has no icon on screen.
    for (int i = 0; i < 4; ++i) Goods(kRebornFirst + i, static_cast<unsigned>(i), 1);
    Refresh();
    std::vector<std::string> icons;
    for (const auto& child : view->root()->Children())
        if (dynamic_cast<CommonItemIcon*>(child.Get())) icons.push_back(child->Name());
    // Five goods are needed but only four get an icon, so the player cannot see the fifth.
    EXPECT_EQ(icons, (std::vector<std::string>{"rebirthCost0", "rebirthCost1", "rebirthCost2", "rebirthCost3"}));
    // Compares grow rate 29 with 30 at level 1, so the second number is what the rebirth brings.
    EXPECT_EQ(view->att_zhuan->Text(), "ATK " + std::to_string(View::ShownValue(200, 1, 29)) + "/" +
                                           std::to_string(View::ShownValue(200, 1, 30)));
    EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonZhuan")); }).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"Missing goods"}) << "the fifth entry is checked too";

    Goods(kRebornFirst + 4, 4, 1);
    // Set to the revert value, so the 0 below proves that the rebirth press writes the mode
    // itself.
    Pool().evolveMode = 1;
    const auto sent = nettest::OnlyPacket<CGTrainHeroPacket>(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonZhuan")); }));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_flag, 0);
    EXPECT_EQ(Pool().evolveMode, 0);
    EndWaiting();
    EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonZhuan")); }).empty()) << "held";

    // The answer: the hero in its next form, back in the advance mode.
    m_hero->SetGrowRate(0);
    m_hero->SetFormStatus(1);
    Answer(1560, *m_hero);
    EXPECT_TRUE(view->heroEvolveNode->IsVisible());
    EXPECT_FALSE(view->zhuanNode->IsVisible());
    // In the advance mode the flag is used up, unlike in the revert test, where it stays at 1.
    EXPECT_EQ(Pool().evolveHeroFlag, 0);

    // No row for form 1: free; form 2's row lists three ids and one count: one pair is read.
    EXPECT_TRUE(view->RebirthCost().empty());
    // An empty cost list counts as payable, so a form without a row does not block the rebirth.
    EXPECT_TRUE(view->IsCanButtonZhuan());
    m_hero->SetFormStatus(2);
    // The shorter list sets the number of pairs, so the two ids without a count are dropped and no
    // count is made up for them.
    EXPECT_EQ(view->RebirthCost(), (std::vector<std::pair<int, int>>{{kRebornFirst, 1}}));
}

TEST_F(HeroToEvolveUITest, TheLayoutBindsEveryMemberAndSelector) {
    View* view = Open(m_hero);
    ASSERT_NE(view, nullptr);
    const View& v = *view;
    // The names serve only the failure message. A member missing from the layout stays null, and a
    // test that used it would crash instead of naming it.
    std::vector<std::pair<std::string, const void*>> members = {
        {"mMainStatus", v.mMainStatus.Get()}, {"mMainNavg", v.mMainNavg.Get()}, {"titleTxt", v.titleTxt.Get()},
        {"btntxt", v.btntxt.Get()}, {"tuihuaBtn", v.tuihuaBtn.Get()}, {"mEvolveBtn", v.mEvolveBtn.Get()},
        {"infoNode", v.infoNode.Get()}, {"heroNameOld", v.heroNameOld.Get()}, {"heroLvOld", v.heroLvOld.Get()},
        {"heroHpOld", v.heroHpOld.Get()}, {"heroAttOld", v.heroAttOld.Get()}, {"heroNameNew", v.heroNameNew.Get()},
        {"heroLvNew", v.heroLvNew.Get()}, {"heroHpNew", v.heroHpNew.Get()}, {"HeroAttNew", v.HeroAttNew.Get()},
        {"heroEvolveNode", v.heroEvolveNode.Get()}, {"_maxNode", v._maxNode.Get()}, {"herostar", v.herostar.Get()},
        {"needIconbg", v.needIconbg.Get()}, {"heroBadyBg", v.heroBadyBg.Get()}, {"GoldTxt", v.GoldTxt.Get()},
        {"ClickTxt", v.ClickTxt.Get()}, {"NeedTxt", v.NeedTxt.Get()}, {"evolveDec", v.evolveDec.Get()},
        {"evolveDec1", v.evolveDec1.Get()}, {"evolveBtntxt", v.evolveBtntxt.Get()}, {"MaxDec", v.MaxDec.Get()},
        {"heroTuihuaNode", v.heroTuihuaNode.Get()}, {"tui_Downnode", v.tui_Downnode.Get()},
        {"herostar_tui", v.herostar_tui.Get()}, {"heroHeadIcon", v.heroHeadIcon.Get()}, {"heroBadyBg1", v.heroBadyBg1.Get()},
        {"btntxt1", v.btntxt1.Get()}, {"GemNum", v.GemNum.Get()}, {"AwardTxt", v.AwardTxt.Get()},
        {"_tuiDec", v._tuiDec.Get()}, {"zhuanNode", v.zhuanNode.Get()}, {"sp_before", v.sp_before.Get()},
        {"sp_later", v.sp_later.Get()}, {"nameOld", v.nameOld.Get()}, {"nameNew", v.nameNew.Get()},
        {"lv_zhuan", v.lv_zhuan.Get()}, {"att_zhuan", v.att_zhuan.Get()}, {"hp_zhuan", v.hp_zhuan.Get()},
        {"btntxt_zhuan", v.btntxt_zhuan.Get()}, {"goldIconbg", v.goldIconbg.Get()}, {"herobady", v.herobady.Get()},
        {"herobady_tui", v.herobady_tui.Get()}, {"gemIcon", v.gemIcon.Get()}};
    for (int i = 0; i < View::kCostPlaces; ++i) members.emplace_back("item" + std::to_string(i), v.item[i].Get());
    // EXPECT and not ASSERT, so one run lists all the members that failed to bind.
    for (const auto& [name, member] : members) EXPECT_NE(member, nullptr) << name;
    // An empty list means that the view handles the selectors its layout names.
    EXPECT_EQ(testenv::UnhandledSelectors(v), std::vector<std::string>{});
    // A new opening starts in the advance mode, with the other two mode nodes hidden.
    EXPECT_TRUE(v.heroEvolveNode->IsVisible());
    EXPECT_FALSE(v.heroTuihuaNode->IsVisible());
    EXPECT_FALSE(v.zhuanNode->IsVisible());
    EXPECT_EQ(v.titleTxt->Text(), "Advance");
    // The view puts the brackets around the text itself; the table entry is plain "Pick".
    EXPECT_EQ(v.ClickTxt->Text(), "[Pick]");
}

}  // namespace
