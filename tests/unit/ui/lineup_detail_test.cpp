// The line-up detail: the head slots, the selection by icon, page and picture, the equipment slots
// with their set rings and taps, the rune panel, the buttons with what they hand the next screen,
// the tutorial steps it hosts, and the shared hero rules it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioCalls.h"
#include "EquipBtn.h"
#include "GuideData.h"
#include "HeroKit.h"
#include "HeroIcon.h"
#include "LayoutBindingTest.h"
#include "MainNavgView.h"
#include "PushedEvents.h"
#include "guidelinesLayer.h"
#include "TableRow.h"
#include "hero/EquipmentConsiceUIView.h"
#include "hero/HeroLookups.h"
#include "hero/HeroRules.h"
#include "stage/Skeleton.h"
#include "system/Audio.h"

namespace {

using herotest::kHeroA;
using herotest::kHeroB;
using herotest::kHeroC;
using herotest::kHeroD;

class LineupDetailTest : public herotest::HeroScreenTest {
protected:
    void AddTables() override {
        m_tables.GuideStep(15, 1, "teamList");
        for (int step : {13, 63, 32, 82, 16, 30, 48, 49, 14}) m_tables.GuideStep(step, 2, "teamList");
        // The badge test expects "5" and "+2", which are columns 12 and 13 of the second row. The
        // 3 of the replaced row and the 6 of the third row, which differs in column 2, must not
        // turn up there.
        m_tables.Row(kAwakeTable, {{0, "1"}, {1, "2"}, {2, "0"}, {12, "3"}, {13, "1"}});
        m_tables.Row(kAwakeTable, {{0, "2"}, {1, "2"}, {2, "0"}, {12, "5"}, {13, "2"}});  // replaces line 1
        m_tables.Row(kAwakeTable, {{0, "3"}, {1, "2"}, {2, "1"}, {12, "6"}});
    }

    // Heroes A, B (and more) at line-up positions 0, 1, ...
    std::vector<ObjectHero*> Heroes(std::vector<int> ids) {
        // Hero i gets id 100 + i and line-up position i. Ids start at 100 again on each call, so a
        // test that calls this twice reuses them and should no longer rely on the pointers from
        // the first call.
        std::vector<ObjectHero*> heroes;
        for (std::size_t i = 0; i < ids.size(); ++i)
            heroes.push_back(OwnHero(100 + i, ids[i], static_cast<int>(i)));
        Lineup(heroes);
        return heroes;
    }
    stage::Node* IconLayer() { return Team()->iconLayer(); }
    // The icon layer's head icons by user data (10 k + 1 a hero, 10 k + 2 an open position).
    std::vector<int> IconNumbers() {
        // The numbers come in child order, so a comparison with a list checks the order of the
        // icons as well as their kind. The labels in the same layer fail the cast and are skipped.
        std::vector<int> numbers;
        for (const auto& child : IconLayer()->Children())
            if (dynamic_cast<HeroIcon*>(child.Get())) numbers.push_back(heroui::NumberOf(child.Get()));
        return numbers;
    }
    std::vector<std::string> IconLayerTexts() {
        std::vector<std::string> texts;
        for (const auto& child : IconLayer()->Children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get())) texts.push_back(label->Text());
        return texts;
    }
    // Gives the first icon with that number, or null if there is none. Position 2 is 21 when it
    // holds a hero and 22 when it is open, so the caller must know the state of the slot it asks
    // for.
    HeroIcon* IconNumbered(int number) {
        for (const auto& child : IconLayer()->Children())
            if (auto* icon = dynamic_cast<HeroIcon*>(child.Get()); icon && heroui::NumberOf(icon) == number)
                return icon;
        return nullptr;
    }
    // Null both when no child has the tag and when the child is not an EquipBtn, so a bare slot
    // background does not count as a cell.
    EquipBtn* Cell(int tag) { return dynamic_cast<EquipBtn*>(Team()->equipLayer()->ChildByTag(tag)); }
    // Looks at direct children of the equipment layer only; an armature nested inside a cell would
    // not be counted.
    int Armatures(const std::string& name) {
        int n = 0;
        for (const auto& child : Team()->equipLayer()->Children())
            if (auto* armature = dynamic_cast<stage::Skeleton*>(child.Get()); armature && armature->ArmatureName() == name)
                ++n;
        return n;
    }
};

TEST_F(LineupDetailTest, HeadSlotsShowHeroesOpenPositionsAndLockedOnes) {
    struct Case {
        const char* name;
        std::vector<int> lineup;  // table ids at positions 0..; 0 a hero whose data has not arrived
        std::vector<int> icons;
        std::vector<std::string> labels;
        bool emptyBackdrop;
    };
    // The tens of an icon number are the position, the units its state. With two heroes, 1 and 11
    // are filled and 22 is open, while three more positions are locked until 35, 40 and 45. With
    // the first hero's data absent, hero B moves up to the first icon, giving 1, 12, 22 instead of
    // leaving a gap at the front.
    const Case cases[] = {
        {"two heroes", {kHeroA, kHeroB}, {1, 11, 22}, {"Lv.35\nLocked", "Lv.40\nLocked", "Lv.45\nLocked"}, false},
        {"a hero not yet arrived", {0, kHeroB}, {1, 12, 22}, {"Lv.35\nLocked", "Lv.40\nLocked", "Lv.45\nLocked"},
         false},
        {"empty line-up", {}, {2, 12, 22}, {"Lv.35\nLocked", "Lv.40\nLocked", "Lv.45\nLocked"}, true},
    };
    // Runs on through the cases, so no hero id is used twice within the test.
    std::uint64_t guid = 500;
    for (const Case& c : cases) {
        std::vector<ObjectHero*> heroes;
        // A 0 still creates a hero, of kind C, but passes false as the last argument to mark its
        // data as not arrived. It keeps its place in the line-up handed over, which is what lets
        // the case test the skipping.
        for (std::size_t i = 0; i < c.lineup.size(); ++i)
            heroes.push_back(OwnHero(++guid, c.lineup[i] ? c.lineup[i] : kHeroC, static_cast<int>(i), c.lineup[i] != 0));
        Lineup(heroes);
        OpenTeam();
        EXPECT_EQ(IconNumbers(), c.icons) << c.name;
        EXPECT_EQ(IconLayerTexts(), c.labels) << c.name;
        EXPECT_EQ(m_driver.VisibleInTree("heroBadyBg"), c.emptyBackdrop) << c.name;
        EXPECT_EQ(Team()->pager().Strip() == nullptr, c.emptyBackdrop) << c.name;
    }
    // The first shown hero is the one in view, the others tinted.
    EXPECT_EQ(Team()->pager().Shown().size(), 0u);
}

TEST_F(LineupDetailTest, TheOpeningIndexAndIconTapsChooseTheHeroInView) {
    const auto heroes = Heroes({kHeroA, kHeroB, kHeroC, kHeroD});
    Self().GetPlayerData()->SetLevel(69);
    // With four heroes, 3 is the last valid index and is kept. 9 is past the end and falls back to
    // 0, and the corrected value is also written back to lineupIndex.
    for (const auto& [index, shown] : std::vector<std::pair<int, int>>{{3, 3}, {9, 0}}) {
        Pool().lineupIndex = index;
        OpenTeam();
        EXPECT_EQ(Team()->currentIndex(), shown) << index;
        EXPECT_EQ(Pool().selectHero, heroes[shown]) << index;
        EXPECT_EQ(Pool().getlookHero(), heroes[shown]) << index;
        EXPECT_EQ(Pool().lineupIndex, shown) << index;
        EXPECT_EQ(Team()->pager().Icon(shown)->getShowStatus(), 1) << index;
    }

    sys::AudioEngine::Shared().ClearCalls();
    // 21 is 10 * 2 + 1, the hero at position 2. The hero in view until now is number 0, left from
    // the case with index 9, so icon 0 must lose its status and icon 2 gain it.
    Team()->showHeroCallBack(IconNumbered(21));
    EXPECT_EQ(Pool().selectHero, heroes[2]);
    EXPECT_EQ(Pool().lineupIndex, 2);
    EXPECT_EQ(Team()->pager().Icon(0)->getShowStatus(), 0);
    EXPECT_EQ(Team()->pager().Icon(2)->getShowStatus(), 1);
    EXPECT_EQ(testenv::AudioCalls("ge_btn_sel"), 1);

    // The add icon opens the picker for the first free position.
    Heroes({kHeroA});
    OpenTeam();
    // Any value but 0 would do, so that the 0 checked below is known to be written by the tap. The
    // cleared selectHero goes with it: an open position has no hero to replace.
    Pool().replaceType = 5;
    Team()->showHeroCallBack(IconNumbered(12));
    testenv::PushedEvents events;
    EXPECT_TRUE(events.Has(GAME_EVENT_HEROREPLACE_SHOW));
    EXPECT_EQ(Pool().replaceType, 0);
    EXPECT_EQ(Pool().selectHero, nullptr);
}

TEST_F(LineupDetailTest, APictureTapOpensTheDetailOnlyWithoutADrag) {
    Heroes({kHeroA, kHeroB});
    OpenTeam();
    Settle();
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const stage::Point picture{0.5f * window.width, 0.42f * window.height + 40};
    // Dragging left by 0.4 of the window width is enough to turn from page 0 to page 1. The later
    // tap uses the same point, so the two gestures differ in movement alone.
    m_driver.Drag(picture, {picture.x - 0.4f * window.width, picture.y});
    m_driver.RunFor(1.0f);
    // This helper reads the queue at the time of each call. The same object can therefore check
    // that the event is absent after the drag and present after the tap.
    testenv::PushedEvents events;
    EXPECT_FALSE(events.Has(GAME_EVENT_HEROINFO_SHOW)) << "a page change is no tap";
    EXPECT_EQ(Team()->currentIndex(), 1);
    EXPECT_FALSE(Team()->pager().Clicked());

    m_driver.Tap(picture);
    EXPECT_TRUE(events.Has(GAME_EVENT_HEROINFO_SHOW)) << "the strip's click comes before the picture's";
}

TEST_F(LineupDetailTest, EquipmentSlotsShowWornBaggedAndMissingPieces) {
    const auto heroes = Heroes({kHeroA, herotest::kHeroKindOne});
    ItemEquip* helm = Piece(801, herotest::kSetHelm, heroes[0]);
    Piece(802, herotest::kSetArmour, heroes[0]);
    Piece(803, herotest::kLoneBoots, heroes[0]);
    Piece(804, herotest::kSpareRing, nullptr);  // fits point 4, lies in the bag
    OpenTeam();
    // Points 1 to 3 hold worn pieces. Point 4 has a cell because a fitting ring lies in the bag,
    // which also accounts for the one new-piece armature. Nothing fits 5 and 6, so they get no
    // cell.
    for (int tag : {1, 2, 3, 4}) EXPECT_NE(Cell(tag), nullptr) << tag;
    for (int tag : {5, 6}) EXPECT_EQ(Cell(tag), nullptr) << tag;
    EXPECT_EQ(Armatures(HeroteamListUIView::kSetArmature), 2) << "two pieces of set 7; the lone set-8 piece has none";
    EXPECT_EQ(Armatures(HeroteamListUIView::kNewPieceArmature), 1);
    EXPECT_TRUE(m_driver.VisibleInTree("equip4"));
    EXPECT_FALSE(m_driver.VisibleInTree("equip0"));

    struct Case {
        int tag;
        bool opens;
        ItemEquip* selected;
    };
    for (const Case& c : {Case{1, true, helm}, Case{4, true, nullptr}}) {
        // Both fields start with values the tap has to overwrite. For point 4 the helm must give
        // way to null, as a bagged ring is offered in the list but is not the worn piece.
        Pool().selectEquip = helm;
        Pool().equipListType = -1;
        Team()->heroEquipInfoCallBack(Cell(c.tag));
        testenv::PushedEvents events;
        EXPECT_EQ(events.Has(GAME_EVENT_EQUIP_LIST_SHOW), c.opens) << c.tag;
        EXPECT_EQ(Pool().selectPos, c.tag);
        EXPECT_EQ(Pool().selectEquip, c.selected) << c.tag;
        EXPECT_EQ(Pool().equipListType, 1);
        Settle();
    }

    // Hero kind 1 shows only the slot backgrounds.
    Team()->pager().SelectByScrollEnd(1);
    Team()->updateHeroNature();
    EXPECT_EQ(Cell(1), nullptr);
    // Six children with no cell at tag 1: the backgrounds are there but are not EquipBtn objects.
    EXPECT_EQ(Team()->equipLayer()->Children().size(), 6u);
}

TEST_F(LineupDetailTest, TheRunePanel) {
    const auto heroes = Heroes({kHeroA});
    // One level below the second rune slot's 70. Slot 0 is thus open and empty, while slots 1 and
    // 2 show the levels they wait for and have their buttons disabled.
    Self().GetPlayerData()->SetLevel(69);
    OpenTeam();
    EXPECT_FALSE(Team()->runePanelOpen());
    ASSERT_TRUE(m_driver.Activate("onButtonRune"));
    EXPECT_TRUE(Team()->runePanelOpen());
    // The strip takes no touches while the panel is up, so a swipe cannot change the hero under
    // it. Closing the panel must bring the Targeted mode back, which the end of this test checks.
    EXPECT_EQ(Team()->pager().Strip()->GetTouchMode(), stage::TouchMode::None);
    EXPECT_EQ(m_driver.LabelText("_name0"), "Empty");
    EXPECT_EQ(m_driver.LabelText("_name1"), "Opens at 70");
    EXPECT_EQ(m_driver.LabelText("_name2"), "Opens at 90");
    EXPECT_TRUE(m_driver.IsEnabled("addHeroBtn0"));
    EXPECT_FALSE(m_driver.IsEnabled("addHeroBtn1"));
    EXPECT_FALSE(m_driver.IsEnabled("addHeroBtn2"));
    stage::Node* summary = Team()->m_layerC->ChildByTag(HeroteamListUIView::kSummaryTag);
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->IsVisible()) << "no rune, no summary";

    // While the panel is up, taps on icons and the formation button do nothing.
    Team()->showHeroCallBack(IconNumbered(12));
    Team()->setGoBattleTeam(nullptr);
    testenv::PushedEvents events;
    EXPECT_FALSE(events.Has(GAME_EVENT_HEROREPLACE_SHOW));
    EXPECT_FALSE(events.Has(GAME_EVENT_TEAMLIST_SHOW));

    ItemStone* rune = Rune(901, *heroes[0], 0, 4);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_RUNE_TIP);
    // Found by its tag again, so the check does not depend on the label surviving the refresh.
    summary = Team()->m_layerC->ChildByTag(HeroteamListUIView::kSummaryTag);
    EXPECT_TRUE(summary->IsVisible());
    EXPECT_EQ(static_cast<stage::TextLabel*>(summary)->Text(), "Runes\nDEF +20\n");
    EXPECT_EQ(m_driver.LabelText("_name0"), rune->getname());

    Team()->onButtonRuneSelect(Team()->addHeroBtn[0].Get());
    EXPECT_EQ(Pool().selectSlot, 0);
    EXPECT_EQ(Pool().selectItem, rune);
    EXPECT_TRUE(events.Has(GAME_EVENT_RUNE_SELECT_SHOW));

    // Opened with runes: the panel is up at load, and the close resets the flag.
    Settle();
    // The team type is the request to start with the rune panel up. It has to be set before
    // OpenTeam, since the view acts on it at load.
    Pool().setteamType(TEAM_TYPE_SECOND);
    OpenTeam();
    EXPECT_TRUE(Team()->runePanelOpen());
    // This selector is the one that closes the rune panel. If it left the team type at SECOND, the
    // next opening would show the panel again.
    ASSERT_TRUE(m_driver.Activate("onButtonReplaceAll"));
    EXPECT_FALSE(Team()->runePanelOpen());
    EXPECT_EQ(Pool().getteamType(), TEAM_TYPE_FIRST);
    EXPECT_EQ(Team()->pager().Strip()->GetTouchMode(), stage::TouchMode::Targeted);
}

TEST_F(LineupDetailTest, ButtonsHandTheNextScreenItsHero) {
    const auto heroes = Heroes({kHeroA});
    struct Case {
        const char* selector;
        int event;
        const char* sound;
        int replaceType;  // -7: unchanged
        int navgPage;     // -7: unchanged
        bool selectsHero;
    };
    // replaceType tells the picker why it was opened: 1 here for replacing the hero in view,
    // against 0 when the add icon fills an open position. Only the friend button changes navgPage.
    const Case cases[] = {
        {"onButtonUp", GAME_EVENT_HEROUPGRADE_SHOW, "ge_btn_common", -7, -7, true},
        {"onButtonJinHua", GAME_EVENT_HERO_EVOLVE_SHOW, "ge_btn_common", -7, -7, false},
        {"onButtonReplace", GAME_EVENT_HEROREPLACE_SHOW, "ge_btn_sel", 1, -7, true},
        {"onButtonFriend", GAME_EVENT_SMALLFRIEND_SHOW, "ge_btn_sel", -7, -1, false},
        {"onButtonTeam", GAME_EVENT_TEAMLIST_SHOW, "ge_btn_common", -7, -7, false},
        {"onButtonAwake", GAME_EVENT_CONSICE_MAIN_SHOW, "ge_btn_sel", -7, -7, true},
    };
    for (const Case& c : cases) {
        OpenTeam();
        // Clears what opening the screen queued. The check below compares the whole list of event
        // ids, so one leftover event would fail the case.
        Settle();
        // Starting values that show a write: null for the hero, -7 for the two numbers. A button
        // that leaves a field alone must leave exactly these.
        Pool().selectHero = nullptr;
        Pool().replaceType = -7;
        Pool().navgPage = -7;
        Pool().pickHero = heroes[0];
        // A static member, so it outlives the view. It is set back to 1 for each case, and only
        // the awakening button may turn it into 2.
        EquipmentConsiceUIView::CREATE_LAYER_TYPE = 1;
        sys::AudioEngine::Shared().ClearCalls();
        ASSERT_TRUE(m_driver.Activate(c.selector)) << c.selector;
        testenv::PushedEvents events;
        EXPECT_EQ(events.Ids(), std::vector<int>{c.event}) << c.selector;
        EXPECT_EQ(testenv::AudioCalls(c.sound), 1) << c.selector;
        EXPECT_EQ(Pool().replaceType, c.replaceType) << c.selector;
        EXPECT_EQ(Pool().navgPage, c.navgPage) << c.selector;
        EXPECT_EQ(Pool().selectHero, c.selectsHero ? heroes[0] : nullptr) << c.selector;
        // Evolving clears the hero picked earlier, so its screen does not start with the old pick;
        // the other buttons keep it.
        EXPECT_EQ(Pool().pickHero, c.event == GAME_EVENT_HERO_EVOLVE_SHOW ? nullptr : heroes[0]) << c.selector;
        EXPECT_EQ(EquipmentConsiceUIView::CREATE_LAYER_TYPE, c.event == GAME_EVENT_CONSICE_MAIN_SHOW ? 2 : 1);
        Settle();
    }

    // Below the level in UI text 28218 the awakening shows tip 28219 and opens nothing.
    OpenTeam();
    Settle();
    // Set only after the loop, whose last case needed a level high enough for the awakening to
    // open.
    Self().GetPlayerData()->SetLevel(29);
    sys::AudioEngine::Shared().ClearCalls();
    ASSERT_TRUE(m_driver.Activate("onButtonAwake"));
    testenv::PushedEvents events;
    EXPECT_EQ(events.Ids(), std::vector<int>{GAME_EVENT_TIP_UPDATA});
    EXPECT_EQ(events.ArgsOf(GAME_EVENT_TIP_UPDATA), std::vector<std::string>{"Awakening opens later"});
    EXPECT_EQ(testenv::AudioCalls("ge_btn"), 0);
}

TEST_F(LineupDetailTest, HeroValuesBonusesTalentsAndTheAwakeningBadge) {
    const auto heroes = Heroes({kHeroA, kHeroB});
    // Larger than a 32-bit integer can hold, so the value must stay 64 bits wide all the way to
    // the label.
    heroes[0]->setNewHeroFightValue(5000000000LL);
    // The last two arguments are the factor's row and its multiplier. The helm gives 24 * 2 = 48,
    // and the armour's 3 lies below the table's first row, 4, so it adds 0 * 9 = 0. The sum is the
    // 48.0% expected below.
    Piece(811, herotest::kSetHelm, heroes[0], 8, 2);
    Piece(812, herotest::kSetArmour, heroes[0], 3, 9);
    // Stored in tenths of a percent: 125 is shown as 12.5%.
    Self().GetPlayerData()->SetDetailInt(50, 125);
    OpenTeam();
    EXPECT_EQ(m_driver.LabelText("FightNum"), "Power 5000000000");
    EXPECT_EQ(m_driver.LabelText("AddNum"), "(48.0%)\n(48.0%)");
    EXPECT_EQ(m_driver.LabelText("AddNum1"), "(12.5%)\n(12.5%)");
    // Awakening line 2 replaced line 1: "5" and "+2".
    ASSERT_TRUE(Team()->mAwakeBTN->IsVisible());
    EXPECT_EQ(static_cast<stage::GlyphLabel*>(Team()->mAwakeBTN->ChildByTag(HeroteamListUIView::kAwakeBigTag))->Text(), "5");
    EXPECT_EQ(static_cast<stage::GlyphLabel*>(Team()->mAwakeBTN->ChildByTag(HeroteamListUIView::kAwakeSmallTag))->Text(),
              "+2");
    // Hero B (kind 3) has neither line.
    Team()->pager().SelectByScrollEnd(1);
    Team()->updateHeroNature();
    EXPECT_FALSE(Team()->mAwakeBTN->IsVisible());
}

TEST_F(LineupDetailTest, TutorialStepsPlaceTheirOverlay) {
    Heroes({kHeroA});
    OpenTeam();
    struct Case {
        int step;
        bool overlay;
        bool hole;
    };
    // Step 14 has a guide row for this layout like the others and still gets no overlay, so the
    // row alone is not enough: the view has its own choice of steps. It comes last, after 49, to
    // show that the earlier overlay is taken away.
    const Case cases[] = {{13, true, true},  {63, true, true}, {15, true, false}, {32, true, false},
                          {82, true, false}, {16, true, true}, {30, true, true},  {48, true, true},
                          {49, true, true},  {14, false, false}};
    for (const Case& c : cases) {
        TeamUi().setGuideStep(c.step);
        Team()->onDataUpdate(true);
        EXPECT_EQ(Team()->ChildByTag(guidelinesLayer::kHostTag) != nullptr, c.overlay) << c.step;
        if (c.overlay && Team()->overlay()) {
            EXPECT_EQ(Team()->overlay()->getStepId(), c.step);
        }
    }

    // Through the tutorial: step 15 names this screen; a second guide event leaves one overlay.
    TeamUi().setGuideStep(-1);
    GuideData& guide = *Pool().getGuideData();
    guide.Initial();
    guide.SetTipGroup(0);
    Settle();
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVNET_GUIDE_SHOW, {"teamList"});
    m_driver.Step();
    std::size_t overlays = 0;
    for (const auto& child : Team()->Children())
        if (child->Tag() == guidelinesLayer::kHostTag) ++overlays;
    EXPECT_EQ(TeamUi().getGuideStep(), 15);
    EXPECT_EQ(overlays, 1u);
    // An arbitrary step that the event for "heroInfo" must leave as it is.
    TeamUi().setGuideStep(3);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVNET_GUIDE_SHOW, {"heroInfo"});
    EXPECT_EQ(TeamUi().getGuideStep(), 3) << "another screen's guide event";
}

TEST(HeroRulesTest, FactorTablesGiveZeroOutsideFourToEight) {
    struct Case {
        int value;
        float hero, equipment;
    };
    // 3 and 9 are the neighbours just outside the table and must give 0 rather than the nearest
    // row. The factor is multiplied by the second argument: for 6 and 2, the hero value is 1.5 * 2
    // = 3 and the equipment value 4 * 2 = 8.
    const Case cases[] = {{3, 0, 0},     {4, 0.2f, 0.3f},  {5, 0.5f, 1.0f}, {6, 1.5f, 4.0f},
                          {7, 3.0f, 12.0f}, {8, 4.5f, 24.0f}, {9, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(heroui::HeroFactor(c.value, 2), 2 * c.hero) << c.value;
        EXPECT_FLOAT_EQ(heroui::EquipFactor(c.value, 2), 2 * c.equipment) << c.value;
        // The detail screen's helper must agree with the equipment table, so a changed factor has
        // to change in both results.
        EXPECT_FLOAT_EQ(HeroInfoUIView::equipAddHpAndAttByStar(c.value, 1), c.equipment) << c.value;
    }
    EXPECT_EQ(heroui::BonusLines(12.5), "(12.5%)\n(12.5%)");
}

// Uses the plain hero fixture without the awakening rows that LineupDetailTest adds; the last
// check of its test depends on their absence.
class HeroRulesTablesTest : public herotest::HeroScreenTest {};

TEST_F(HeroRulesTablesTest, SetPiecesBondsAndAwakeningLines) {
    ObjectHero* a = OwnHero(1, kHeroA, 0);
    ObjectHero* b = OwnHero(2, kHeroB, 1);
    Piece(11, herotest::kSetHelm, a);
    Piece(12, herotest::kLoneBoots, a);
    EXPECT_EQ(heroui::MarkedSetPieces(heroui::PiecesOf(*a, true)), std::set<int>{}) << "one of set 7 alone";
    // The second piece of set 7 brings the count to two, and both pieces are then marked. The
    // boots, of set 8, stay alone and unmarked.
    Piece(13, herotest::kSetArmour, a);
    EXPECT_EQ(heroui::MarkedSetPieces(heroui::PiecesOf(*a, true)),
              (std::set<int>{herotest::kSetHelm, herotest::kSetArmour}));

    const auto bond = [](int id) { return TableRowByKey(42, id); };
    EXPECT_FALSE(heroui::BondActive(bond(herotest::kBondWithB))) << "B is not fielded";
    // Owning hero B and giving it a position was not enough. The bond looks at the line-up, so it
    // turns active only here.
    Lineup({a, b});
    EXPECT_TRUE(heroui::BondActive(bond(herotest::kBondWithB)));
    EXPECT_FALSE(heroui::BondActive(bond(herotest::kBondOneNumber))) << "one number names no partner";
    // -1 stands for no partner, and a bond without a partner can never be active, whoever is
    // fielded.
    EXPECT_EQ(heroui::BondPartner(bond(herotest::kBondOneNumber)), -1);
    EXPECT_FALSE(heroui::BondActive(bond(herotest::kBondWithUnowned)));

    EXPECT_FALSE(heroui::FindAwakeLines(2, 0).any()) << "no awakening table rows";
}

class HeroLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/hero/");
        // A layout file names its classes as strings, and the reader creates an object through the
        // loader registered under that name. Both must be registered before the first Read.
        m_reader.Register("HeroteamListUIView", HeroteamListUIViewLoader::loader());
        m_reader.Register("HeroInfoUIView", HeroInfoUIViewLoader::loader());
    }
};

TEST_F(HeroLayoutsTest, BothLayoutsBindEveryMemberAndButton) {
    auto* team = Read<HeroteamListUIView>("HeroteamList.ccbi");
    ASSERT_NE(team, nullptr);
    // Lists the buttons whose selector the view does not answer. An empty list means that every
    // button in the layout reaches a handler.
    EXPECT_EQ(testenv::UnhandledButtons(*team), std::vector<std::string>{});
    EXPECT_NE(team->mMainNavg, nullptr);
    for (int k = 0; k < HeroteamListUIView::kSlots; ++k) {
        EXPECT_NE(team->item[k], nullptr) << k;
        EXPECT_NE(team->equip[k], nullptr) << k;
        EXPECT_NE(team->name[k], nullptr) << k;
    }
    for (int k = 0; k < HeroteamListUIView::kRuneSlots; ++k) {
        EXPECT_NE(team->itembg[k], nullptr) << k;
        EXPECT_NE(team->addHeroBtn[k], nullptr) << k;
        // The tag carries the slot number. The rune panel test relies on the same match when it
        // passes button 0 and expects slot 0.
        EXPECT_EQ(team->addHeroBtn[k]->Tag(), k);
    }
    for (auto* node : {team->topNode.Get(), team->centerNode.Get(), team->downNode.Get(), team->m_layerC.Get(),
                       team->heroStar.Get(), team->heroBadyBg.Get()})
        EXPECT_NE(node, nullptr);

    auto* info = Read<HeroInfoUIView>("HeroToInfo.ccbi");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(testenv::UnhandledButtons(*info), std::vector<std::string>{});
    // The keys come from the view's own list, so a label name added there is checked here without
    // touching the test, and fails until the layout has it.
    for (const char* key : HeroInfoUIView::kLabelNames) EXPECT_NE(info->label(key), nullptr) << key;
    for (auto* node : {info->infoNode.Get(), info->downNode.Get(), info->herobady.Get(), info->herostar.Get()})
        EXPECT_NE(node, nullptr);
    EXPECT_NE(info->expBg, nullptr);
    for (int k = 0; k < HeroInfoUIView::kForms; ++k) {
        EXPECT_NE(info->hero_[k], nullptr) << k;
        EXPECT_NE(info->type[k], nullptr) << k;
    }
}

}  // namespace
