// The companions: the line-up pages and icons, the hero in view with its bonus and bonds, the six
// companion slots by unlock level, and what a tap on an icon or a slot hands the hero picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioCalls.h"
#include "HeroIcon.h"
#include "HeroKit.h"
#include "PushedEvents.h"
#include "hero/HeroInfoUIView.h"
#include "hero/HeroLookups.h"
#include "hero/SmallFriendUIView.h"
#include "stage/Sprite.h"
#include "system/Audio.h"

namespace {

using herotest::kHeroA;
using herotest::kHeroB;
using herotest::kHeroC;

// Opens the companion screen by its events for a player whose line-up, companions and level a test
// has set, then reads the outcome back from the nodes drawn. The unlock levels in the
// expectations, 10 to 60, come from the table written in AddTables. Set the heroes and the level
// before Open, because the screen is compared as it stands right after it.
class CompanionsTest : public herotest::HeroScreenTest {
protected:
    CompanionsTest() {
        m_uiTexts.insert({{11501, "No slot"}, {11502, "Empty"}});
        m_uiTexts[10702] = "HP %lld";
    }
    void AddTables() override {
        // Slot i reads the HeroBattle row keyed i + 1, column 2: slots 1 and 2 open at 10 and 20, slot 3
        // at 40; the rows up to key 5 exist, so slot 6 has none.
        // (The kit's column 1 stays: positions 0..2 open from level 1, 3..5 at 35, 40, 45.)
        const int opens[] = {1, 1, 1, 35, 40, 45};
        // Entry 0 belongs to no slot: the first slot (i = 0) reads key 1 and opens at 10, the
        // fifth reads key 5 and opens at 60.
        const int unlock[] = {0, 10, 20, 40, 50, 60};
        m_tables.Define(kHeroBattleTable, {"HeroBattle.tab", 3, {}, {}, {}}).Clear(kHeroBattleTable);
        for (int key = 0; key <= 5; ++key)
            m_tables.Row(kHeroBattleTable, {{0, std::to_string(key)}, {1, std::to_string(opens[key])},
                                            {2, std::to_string(unlock[key])}});
        // A with five bond ids, the second without a row.
        HeroRow(91, 9, "", "601|699|602|603|601");
    }
    void SetUp() override {
        HeroScreenTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the next line could run on a half-built kit.
        if (HasFatalFailure()) return;
        // At 30 the slots of 10 and 20 are open and the one of 40 is locked; the slot tap test
        // relies on this default.
        Self().GetPlayerData()->SetLevel(30);
    }
    SmallFriendUIView* Friends() { return static_cast<SmallFriendUIView*>(Controller<SmallFriendUI>().getView()); }
    void Open() {
        // The close comes first, so that a screen left open by an earlier case is shown anew from
        // the current data.
        Show(GAME_EVENT_SMALLFRIEND_CLOSE);
        Show(GAME_EVENT_SMALLFRIEND_SHOW);
        ASSERT_NE(Friends(), nullptr);
    }
    void Companions(const std::vector<ObjectHero*>& heroes) {
        // Slots without a hero keep a default X_GUID: {nullptr, c} leaves the first slot empty and
        // puts c in the second. Heroes past the sixth are ignored.
        X_GUID guids[6];
        for (std::size_t i = 0; i < heroes.size() && i < 6; ++i)
            if (heroes[i]) guids[i] = heroes[i]->GetGUID();
        Self().GetPlayerData()->SetFriendTroops(guids);
    }
    // The companion layer's icons by user data, and its sprites by frame name.
    std::vector<int> SlotIcons() {
        std::vector<int> numbers;
        // The numbers come in child order, and the tests compare that order too. A slot's number
        // is ten times its place, counted from 1, plus 2 when filled or 1 when open and empty: 12
        // is the filled first slot, 21 the empty second.
        for (const auto& child : Friends()->friendLayer()->Children())
            if (dynamic_cast<HeroIcon*>(child.Get())) numbers.push_back(heroui::NumberOf(child.Get()));
        return numbers;
    }
    int Sprites(const std::string& frame) {
        int n = 0;
        for (const auto& child : Friends()->friendLayer()->Children())
            if (auto* sprite = dynamic_cast<stage::Sprite*>(child.Get());
                sprite && !dynamic_cast<HeroIcon*>(sprite) && sprite->FrameName() == frame)
                ++n;
        return n;
    }
    // Numbers are unique only within one layer: 12 is a filled slot on the companion layer but an
    // empty frame in the line-up, so the caller has to pick the right layer. Without a match the
    // result is null.
    HeroIcon* IconNumbered(stage::Node* layer, int number) {
        for (const auto& child : layer->Children())
            if (auto* icon = dynamic_cast<HeroIcon*>(child.Get()); icon && heroui::NumberOf(icon) == number) return icon;
        return nullptr;
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> texts;
        for (int i = 0; i < 6; ++i) texts.push_back(m_driver.LabelText("name" + std::to_string(i)));
        return texts;
    }
};

TEST_F(CompanionsTest, SlotsAreLockedOpenOrFilledByLevelAndTheLineupDrawsItsPages) {
    ObjectHero* a = OwnHero(1, kHeroA, 0);
    ObjectHero* b = OwnHero(2, kHeroB, 1);
    ObjectHero* c = OwnHero(3, kHeroC, 2);
    struct Case {
        const char* name;
        std::vector<ObjectHero*> lineup;
        std::vector<ObjectHero*> companions;
        int level;
        std::vector<int> slotIcons;
        // Slots that have a row but open above the player's level. At level 30 these are the slots
        // of 40, 50 and 60, so 3; the sixth slot has no row and draws no lock.
        int locks;
        // Open slots without a companion: two are open at level 30, so a companion in the first
        // leaves one plus sign.
        int pluses;
        std::vector<std::string> captions;
        std::vector<int> lineupIcons;  // user data of the head icons, in position order
    };
    const std::string c1 = "Hero 41";
    const Case cases[] = {
        {"between the unlock levels of slots 2 and 3", {a, b}, {c}, 30, {12 + 0, 21}, 3, 1,
         {c1, "Empty", "Opens at 40", "Opens at 50", "Opens at 60", "No slot"}, {1, 11, 22, 32, 42, 52}},
        {"an empty line-up: no pages, six frames, the slots still", {}, {}, 30, {11, 21}, 3, 2,
         {"Empty", "Empty", "Opens at 40", "Opens at 50", "Opens at 60", "No slot"}, {2, 12, 22, 32, 42, 52}},
        {"below every unlock level", {a}, {}, 5, {}, 5, 0,
         {"Opens at 10", "Opens at 20", "Opens at 40", "Opens at 50", "Opens at 60", "No slot"}, {1, 12, 22, 32, 42, 52}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The player data carries over from case to case, so all three inputs are set again before
        // the screen opens.
        Lineup(k.lineup);
        Companions(k.companions);
        Self().GetPlayerData()->SetLevel(static_cast<std::int16_t>(k.level));
        Open();
        EXPECT_EQ(SlotIcons(), k.slotIcons);
        EXPECT_EQ(Sprites("ZV_Lock.png"), k.locks);
        EXPECT_EQ(Sprites("ZV_plus_sign.png"), k.pluses);
        EXPECT_EQ(Captions(), k.captions);
        // The strip of pages exists only with a hero in the line-up, while the six head icons read
        // below are there either way. Their numbers are ten times the position, counted from 0,
        // plus 1 for a hero or 2 for an empty frame.
        EXPECT_EQ(Friends()->pager().Strip() != nullptr, !k.lineup.empty());
        std::vector<int> icons;
        for (int j = 0; j < 6; ++j) icons.push_back(heroui::NumberOf(Friends()->pager().Icon(j)));
        EXPECT_EQ(icons, k.lineupIcons);
    }
}

TEST_F(CompanionsTest, TheHeroInViewShowsItsValuesBonusAndFirstFourBonds) {
    ObjectHero* a = OwnHero(1, 91, 0);
    a->SetHP(123456789012LL);
    a->SetPhysicAttack(777);
    ObjectHero* b = OwnHero(2, kHeroB, 1);
    Lineup({a, b});
    // The 125 is shown as 12.5%, so the stored value counts tenths of a percent; both bonus labels
    // show it.
    Self().GetPlayerData()->SetDetailInt(50, 125);
    Pool().lineupIndex = 0;
    Open();
    EXPECT_EQ(Pool().selectHero, a);
    EXPECT_EQ(m_driver.LabelText("heroHp"), "HP 123456789012");
    EXPECT_EQ(m_driver.LabelText("heroAtt"), "ATK 777");
    EXPECT_EQ(m_driver.LabelText("heroHppre"), "+12.5%");
    EXPECT_EQ(m_driver.LabelText("heroAttpre"), "+12.5%");
    EXPECT_NE(Friends()->topNode->ChildByTag(SmallFriendUIView::kPedestalTag), nullptr);
    // Ids 601, 699 (no row: skipped), 602, 603 are looked at; the fifth, 601 again, never fills the gap.
    stage::Node* bonds = Friends()->ChildByTag(SmallFriendUIView::kBondsTag);
    ASSERT_NE(bonds, nullptr);
    std::vector<stage::Point> at;
    for (const auto& child : bonds->Children())
        if (dynamic_cast<IconItem*>(child.Get())) at.push_back(child->Position());
    // Four ids are looked at and 699 drops out, which leaves three icons: 602 moves up to the
    // second cell and 603 to the third.
    ASSERT_EQ(at.size(), 3u);
    const stage::Size area = bonds->ContentSize();
    EXPECT_FLOAT_EQ(at[1].x, 0.57f * area.width) << "the grid closes up";
    EXPECT_FLOAT_EQ(at[2].y, 0.62f * area.height);

    // A tap on the other hero's icon puts it in view and tells the line-up index; a tap on the hero in
    // view only clicks.
    sys::AudioEngine::Shared().ClearCalls();
    // Icon 0 is already in view, so the click sounds and the current page stays 0.
    Friends()->showHeroCallBack(Friends()->pager().Icon(0));
    EXPECT_EQ(testenv::AudioCalls("ge_btn_sel"), 1);
    EXPECT_EQ(Friends()->pager().Current(), 0);
    Friends()->showHeroCallBack(Friends()->pager().Icon(1));
    EXPECT_EQ(Friends()->pager().Current(), 1);
    EXPECT_EQ(Pool().lineupIndex, 1);
    EXPECT_EQ(Pool().selectHero, b);
    EXPECT_EQ(Friends()->pager().Icon(1)->getShowStatus(), 1);
    EXPECT_EQ(Friends()->pager().Icon(0)->getShowStatus(), 0);
    // The node is looked up again by its tag, so the check also holds if the change of hero
    // replaced it.
    EXPECT_EQ(Friends()->ChildByTag(SmallFriendUIView::kBondsTag)->ChildCount(), 0u) << "B has no bonds";
}

TEST_F(CompanionsTest, SlotTapsHandThePickerItsSlotAndEmptyLineupFramesDoNothing) {
    ObjectHero* a = OwnHero(1, kHeroA, 0);
    ObjectHero* c = OwnHero(3, kHeroC, 2);
    Lineup({a});
    Companions({nullptr, c});
    Open();
    struct Case {
        const char* name;
        int number;  // the icon's user data
        bool sound;
        std::vector<int> events;
        ObjectHero* selected;
        int pos;
    };
    const Case cases[] = {
        {"an empty open slot", 11, true, {GAME_EVENT_HEROREPLACE_SHOW}, nullptr, 1},
        {"a filled slot", 22, true, {GAME_EVENT_HEROREPLACE_SHOW}, c, 2},
        {"an empty line-up frame", 12, false, {}, a, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The -1 values and hero a are marks: a tap that does nothing must leave them as they are,
        // as the empty frame's case expects.
        Pool().replaceType = -1;
        Pool().selectPos = -1;
        Pool().selectHero = a;
        sys::AudioEngine::Shared().ClearCalls();
        testenv::PushedEvents events;
        // Of the three numbers only 12 is meant as a line-up frame; 11 and 22 are slots. A case
        // with another frame needs this choice extended.
        stage::Node* layer = k.number % 10 == 2 && k.number < 20 ? Friends()->contentLayer() : Friends()->friendLayer();
        HeroIcon* icon = IconNumbered(layer, k.number);
        ASSERT_NE(icon, nullptr);
        m_driver.Tap(stage::testing::ScreenDriver::CentreOf(*icon));
        EXPECT_EQ(events.Ids(), k.events);
        EXPECT_EQ(testenv::AudioCalls("ge_btn_sel"), k.sound ? 1 : 0);
        EXPECT_EQ(Pool().selectHero, k.selected);
        EXPECT_EQ(Pool().selectPos, k.pos);
        EXPECT_EQ(Pool().replaceType, k.sound ? 3 : -1);
        if (k.selected == c) {
            EXPECT_EQ(Pool().getlookHero(), c);
        }
        Settle();
        Open();
    }
}

}  // namespace
