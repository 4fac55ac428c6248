// The hero awakening screen over the test game server: the hero's stages with the last duplicate
// winning, the bonus totals, the costs against what the player holds, the spare copies, the awaken
// checks, request and its gate, the animation on a rise, and the rules button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AudioCalls.h"
#include "HeroGrowthFixture.h"
#include "LayoutBindingTest.h"
#include "Hero/CGHeroAwakePacket.h"
#include "arena/MasterClientRuleUIView.h"
#include "hero/EquipmentConsiceUIView.h"
#include "system/Audio.h"

namespace {

using growthtest::kBase;
using growthtest::kHawk;
using growthtest::kTome;
using View = EquipmentConsiceUIView;

// The hero's awake level picks the stage. Tests set the level and the player's goods directly,
// then show or update the screen.
class EquipmentConsiceUITest : public growthtest::GrowthScreenTest {
protected:
    std::vector<std::pair<int, std::string>> Texts() const override {
        return {{28007, "Awakening"}, {28006, "Fully awakened"}, {28009, "Not awakened"}, {28212, "Awakened"},
                {28003, "%s %s"},     {28004, "(%s %s)"},        {13604, "Gold"},         {13609, "Badges"},
                {28100, "HP+%d"},     {28101, "ATK+%d"},         {28103, "DEF+%d"}};
    }
    std::vector<std::pair<int, std::string>> LangTexts() const override {
        return {{1043, "Too few items"}, {2122, "Too little gold"}, {2123, "Too few badges"}, {2128, "No spare hero"}};
    }
    void AddGrowthRows() override {
        const struct {
            // The two type and value pairs are bonuses. The type is an index into the totals, and
            // -1 stands for no bonus. Kind 7 belongs to the test hero; the row of kind 9 carries
            // 999 so that it would stand out if it were ever added in.
            int id, kind, stage, gold, badges, items, spare, type1, value1, type2, value2;
            // The "|" in a description becomes a line break on screen.
            const char* desc;
        } rows[] = {
            {1, 7, 0, 0, 0, 0, kHawk, 5, 10, -1, 0, "First|light"},
            {2, 7, 1, 100, 5, 6, kHawk, 0, 50, 1, 20, "Replaced"},
            {3, 7, 1, 300, 5, 6, kHawk, 0, 70, 3, 5, "Second|stage"},  // the same stage: this one counts as it
            {4, 9, 1, 0, 0, 0, kHawk, 0, 999, -1, 0, "Other kind"},
            {5, 7, 2, 500, 10, 6, kBase, -1, 100, 2, 7, "Third"},
            {6, 7, 3, 900, 20, 6, kBase, 2, 1, -1, 0, "Last"},
        };
        for (const auto& r : rows)
            m_tables.Row(kAwakeTable, {{0, std::to_string(r.id)},     {1, std::to_string(r.kind)},
                                       {2, std::to_string(r.stage)},  {3, std::to_string(r.gold)},
                                       {4, std::to_string(r.badges)}, {5, std::to_string(kTome)},
                                       {6, std::to_string(r.items)},  {7, std::to_string(r.spare)},
                                       {8, std::to_string(r.type1)},  {9, std::to_string(r.value1)},
                                       {10, std::to_string(r.type2)}, {11, std::to_string(r.value2)},
                                       {14, "Stage " + std::to_string(r.stage)}, {15, r.desc}});
    }
    void SetUp() override {
        growthtest::GrowthScreenTest::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so the check must be
        // repeated here.
        if (HasFatalFailure()) return;
        // The mode is a static of the view and outlives a test, so it is set again before anything
        // opens.
        View::CREATE_LAYER_TYPE = View::kAwakeMode;
        m_hero = Grown(0x100, kHawk, 0);
        Lineup({m_hero});
        Self().GetPlayerData()->setBadge(100);
    }
    // Level and selected hero must be in place before the event, as the view reads them while it
    // opens.
    View* Open(int awakeLevel) {
        m_hero->SetAwakeLevel(awakeLevel);
        Pool().selectHero = m_hero;
        Show(GAME_EVENT_CONSICE_MAIN_SHOW);
        return static_cast<View*>(Controller<EquipmentConsiceUI>().getView());
    }
    static std::vector<std::string> Totals(const View& view) {
        std::vector<std::string> totals;
        // An unbound label gives "?", which fails the comparison with a readable text instead of
        // crashing on null.
        for (const auto& label : view.mAttrLB) totals.push_back(label ? label->Text() : "?");
        return totals;
    }
    // The press's request, null when none was sent.
    std::unique_ptr<CGHeroAwakePacket> Press() {
        return nettest::OnlyPacket<CGHeroAwakePacket>(
            FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonConsice")); }));
    }

    ObjectHero* m_hero = nullptr;
};

TEST_F(EquipmentConsiceUITest, StagesAddUpAndTheLastDuplicateIsTheStage) {
    View* view = Open(1);
    ASSERT_NE(view, nullptr);
    // Rows 1, 2, 3, 5 and 6. Both rows of stage 1 stay in the list even though only the later one
    // counts as the stage.
    EXPECT_EQ(view->stages().size(), 5u) << "the hero's kind only";
    ASSERT_TRUE(view->currentStage());
    // Row 3 replaces row 2 as the current stage because it comes later in the table.
    EXPECT_EQ(view->currentStage().GetInt(0, -1), 3);
    EXPECT_EQ(view->nextStage().GetInt(0, -1), 5);
    EXPECT_EQ(view->mEquipLVPICLB->Text(), "Second\nstage");
    // Reached: rows 1, 2 and 3 (both of stage 1).
    std::vector<std::string> expected(View::kAttrTypes, "0");
    // Both duplicates add their bonuses: 50 from row 2 and 70 from row 3 give 120. The other
    // totals come from single rows, with 10 at index 5 from stage 0.
    expected[0] = "120";
    expected[1] = "20";
    expected[3] = "5";
    expected[5] = "10";
    EXPECT_EQ(Totals(*view), expected);
    // The costs belong to the next stage, row 5, and not to the one already reached.
    EXPECT_EQ(view->mCostLB2[0]->Text(), "500");
    EXPECT_EQ(view->mCostLB2[1]->Text(), "10");
    EXPECT_EQ(view->mCostLB1[0]->Text(), "Gold");
    ASSERT_NE(view->table(), nullptr);
    EXPECT_EQ(view->table()->CellCount(), 5u);

    // Stage 2 adds only its second bonus (its first type is negative); at the top no costs remain.
    view = Open(3);
    ASSERT_NE(view, nullptr);
    // 7 from row 5 and 1 from row 6. The 100 in row 5 has type -1 and appears nowhere.
    expected[2] = "8";
    EXPECT_EQ(Totals(*view), expected);
    EXPECT_FALSE(view->nextStage());
    EXPECT_TRUE(view->mEquipFullLB->IsVisible());
    EXPECT_FALSE(view->mConsiceBTN->IsVisible());
    EXPECT_FALSE(view->mCostLB2[0]->IsVisible());
    EXPECT_EQ(view->mEquipLVPICLB->Text(), "Last");
}

TEST_F(EquipmentConsiceUITest, TheAwakenButtonChecksInOrderAndIsHeldUntilTheAnswer) {
    // Stage 1 costs 300 gold, 5 badges, 6 tomes and one spare of the hero's own kind (itself counts).
    Goods(kTome, 0, 3);
    // One short of the 300 needed. Badges are plentiful here and the tomes are short too, so the
    // gold tip shows that gold is checked first.
    Self().GetPlayerData()->SetGold(299);
    View* view = Open(0);
    ASSERT_NE(view, nullptr);
    const struct {
        const char* what;
        // The changes build on each other: each step after the first mends the last refusal and
        // leaves the next shortage in place. Reordering the table would break the expected tips.
        std::function<void()> change;
        const char* tip;
    } refusals[] = {
        {"gold", [] {}, "Too little gold"},
        {"badges", [&] { Self().GetPlayerData()->SetGold(300); Self().GetPlayerData()->setBadge(4); }, "Too few badges"},
        {"items", [&] { Self().GetPlayerData()->setBadge(5); }, "Too few items"},
        {"spare", [&] { Goods(kTome, 1, 4); m_hero->SetLevel(2); }, "No spare hero"},
    };
    for (const auto& r : refusals) {
        r.change();
        // No update is shown between the change and the press, so the checks must read the
        // player's current state and not the labels on screen.
        EXPECT_EQ(Press(), nullptr) << r.what;
        EXPECT_EQ(Tips(), std::vector<std::string>{r.tip}) << r.what;
    }
    // At level 2 the hero was no longer fresh enough to be its own spare; back at level 1 it
    // counts again.
    m_hero->SetLevel(1);
    Show(GAME_EVENT_CONSICE_MAIN_UPDATE);
    // 3 tomes in one place and 4 in another make 7 against the 6 needed.
    EXPECT_EQ(view->mCostLB2[2]->Text(), "7/6") << "two stacks summed";
    EXPECT_EQ(view->mCostLB2[3]->Text(), "1/1") << "the hero being awakened is its own spare";
    const auto sent = Press();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_hero, m_hero->GetGUID());
    // The request names the hero twice, by guid and by its position.
    EXPECT_EQ(sent->m_value, m_hero->GetPos());
    EndWaiting();
    // The waiting state has been ended, so what holds this press is the view's own gate, which the
    // next update opens.
    EXPECT_EQ(Press(), nullptr) << "a second tap waits for the answer";
    Show(GAME_EVENT_CONSICE_MAIN_UPDATE);  // the hero's update
    EXPECT_NE(Press(), nullptr);
}

// A spare must be at level 1, not awakened, without a status bit and below grow rate 30. Grow
// rates 10 and 20 still count.
TEST_F(EquipmentConsiceUITest, SpareCopiesAreFreshUnusedOnes) {
    // Stage 2 wants a spare of the base form.
    const struct {
        const char* what;
        int growRate, level, awake;
        std::uint32_t status;
        const char* shown;
    } cases[] = {
        {"grow rate 10", 10, 1, 0, 0, "1/1"},  {"grow rate 20", 20, 1, 0, 0, "1/1"},
        {"grow rate 30", 30, 1, 0, 0, "0/1"},  {"level 2", 0, 2, 0, 0, "0/1"},
        {"awakened", 0, 1, 1, 0, "0/1"},       {"in use", 0, 1, 0, 1u << 2, "0/1"},
    };
    // Raised before use, so the first copy gets 0x501 and no two copies share a guid.
    std::uint64_t guid = 0x500;
    for (const auto& c : cases) {
        ObjectHero* copy = Grown(++guid, kBase, 1, c.level, c.growRate);
        copy->SetAwakeLevel(c.awake);
        copy->SetStatus(c.status);
        // At level 1 the next stage is row 5, which asks for the base form. The hero itself is of
        // another form and does not count here.
        View* view = Open(1);
        ASSERT_NE(view, nullptr);
        // The first character of the expected text is the number of spares: "1/1" gives 1 and
        // "0/1" gives 0.
        EXPECT_EQ(view->SpareHeroes(), c.shown[0] - '0') << c.what;
        EXPECT_EQ(view->mCostLB2[3]->Text(), c.shown) << c.what;
        // Removes the copy, so the next case can reuse position 1 and is counted alone.
        Self().Del_Hero(1, copy->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
    }
}

TEST_F(EquipmentConsiceUITest, OnlyARiseAnimatesThenTheTipFollows) {
    View* view = Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->armature(), nullptr) << "never on opening";
    // Opening stores the level without animating. Later updates compare with it, so only a level
    // above the stored one starts the animation.
    EXPECT_EQ(view->lastLevel(), 1);
    // An update with the level unchanged must not animate, since updates also come for other
    // reasons, such as a change in goods.
    Show(GAME_EVENT_CONSICE_MAIN_UPDATE);
    EXPECT_EQ(view->armature(), nullptr);

    sys::AudioEngine::Shared().ClearCalls();
    m_hero->SetAwakeLevel(2);
    Show(GAME_EVENT_CONSICE_MAIN_UPDATE);
    ASSERT_NE(view->armature(), nullptr);
    EXPECT_EQ(view->mMainND->ChildByTag(View::kArmatureTag), view->armature());
    EXPECT_EQ(testenv::AudioCalls("achieveFinsh.wav"), 1);
    Run();
    // Long enough for the animation to end. The view then drops its pointer and the node, and only
    // after that is the tip expected.
    m_driver.RunFor(1.0f);
    EXPECT_EQ(view->armature(), nullptr);
    EXPECT_EQ(view->mMainND->ChildByTag(View::kArmatureTag), nullptr);
    EXPECT_EQ(QueuedTips(), std::vector<std::string>{"Awakened"});
    // The new level has been stored by now, so a further update sees no rise.
    Show(GAME_EVENT_CONSICE_MAIN_UPDATE);
    EXPECT_EQ(view->armature(), nullptr) << "once a rise";
}

TEST_F(EquipmentConsiceUITest, TheRulesButtonNamesItsRowAndTheEquipmentModeSendsNothing) {
    View* view = Open(0);
    ASSERT_NE(view, nullptr);
    Run();
    // A value that neither mode uses, so the 3 below must come from the button.
    MasterClientRuleUIView::RULE_INDEX = 1;
    ASSERT_TRUE(m_driver.Activate("onButtonDesc"));
    EXPECT_EQ(MasterClientRuleUIView::RULE_INDEX, 3);
    EXPECT_EQ(Pushed(), std::vector<int>{GAME_EVENT_MASTER_CLIENT_RULE_SHOW});
    Run();

    // Switching the static under an open view changes what its handlers do: the rules button now
    // picks row 2 and the main button sends nothing.
    View::CREATE_LAYER_TYPE = View::kEquipMode;
    view->onButtonDesc(view);
    EXPECT_EQ(MasterClientRuleUIView::RULE_INDEX, 2);
    // Enough tomes for the stage, so a shortage of them is not why no request goes out. The empty
    // tips confirm that no check refused the press.
    Goods(kTome, 0, 10);
    EXPECT_EQ(nettest::OnlyPacket<CGHeroAwakePacket>(FramesOf([&] { view->onButtonConsice(view); })), nullptr);
    EXPECT_TRUE(Tips().empty());
    // Put back so that the equipment mode does not reach code that runs later.
    View::CREATE_LAYER_TYPE = View::kAwakeMode;
}

TEST_F(EquipmentConsiceUITest, TheLayoutBindsEveryMemberAndSelector) {
    View* view = Open(0);
    ASSERT_NE(view, nullptr);
    const View& v = *view;
    std::vector<std::pair<std::string, const void*>> members = {
        {"mTitleLB", v.mTitleLB.Get()}, {"mDescLB", v.mDescLB.Get()}, {"mMainND", v.mMainND.Get()},
        {"mEquipFullLB", v.mEquipFullLB.Get()}, {"mEquipementSP", v.mEquipementSP.Get()}, {"mStarSP", v.mStarSP.Get()},
        {"mEquipNameBgSP", v.mEquipNameBgSP.Get()}, {"mEquipNameLB", v.mEquipNameLB.Get()}, {"mHeroSP", v.mHeroSP.Get()},
        {"mConsiceBTN", v.mConsiceBTN.Get()}, {"mCostPicSP", v.mCostPicSP.Get()}, {"mEquipLVPICSP", v.mEquipLVPICSP.Get()},
        {"mEquipLVPICLB", v.mEquipLVPICLB.Get()}, {"mAttrBTN", v.mAttrBTN.Get()}, {"mAttrND", v.mAttrND.Get()},
        {"mAttrDescLB", v.mAttrDescLB.Get()}};
    // The layout names count from 1 and the arrays from 0, so mCostSP[0] is bound as "mCostSP1".
    for (int k = 0; k < View::kCostSlots; ++k) {
        const std::string n = std::to_string(k + 1);
        members.emplace_back("mCostSP" + n, v.mCostSP[k].Get());
        members.emplace_back("mIconSP" + n, v.mIconSP[k].Get());
        members.emplace_back("mCost" + n + "LB1", v.mCostLB1[k].Get());
        members.emplace_back("mCost" + n + "LB2", v.mCostLB2[k].Get());
    }
    for (int k = 0; k < View::kAttrTypes; ++k) members.emplace_back("mAttrLB" + std::to_string(k + 1), v.mAttrLB[k].Get());
    for (const auto& [name, member] : members) EXPECT_NE(member, nullptr) << name;
    EXPECT_EQ(testenv::UnhandledSelectors(v), std::vector<std::string>{});
    EXPECT_EQ(v.mTitleLB->Text(), "Awakening");
    // The name and the star are bound in the layout but stay hidden in the awakening mode.
    EXPECT_FALSE(v.mEquipNameLB->IsVisible());
    EXPECT_FALSE(v.mStarSP->IsVisible());
    ASSERT_TRUE(m_driver.Activate("onButtonAttr"));
    EXPECT_TRUE(v.mAttrND->IsVisible());
    // With the bonus panel open, the exit button closes the panel; the view is still there to be
    // read afterwards.
    ASSERT_TRUE(m_driver.Activate("onButtonExit"));
    EXPECT_FALSE(v.mAttrND->IsVisible());
}

}  // namespace
