// The hero picker: who each use lists and in which order, the rows, the picks and take-outs with the
// requests they send at the test game server and the events they push, the tutorial step on its row,
// and the refusal while a line-up holds a hero whose data has not arrived.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideData.h"
#include "HeroKit.h"
#include "LineUp/CGReplaceFightHeroPacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "PushedEvents.h"
#include "guidelinesLayer.h"
#include "hero/HeroLookups.h"
#include "hero/HeroReplaceUIView.h"

namespace {

using nettest::Frames;
using nettest::Nothing;
using nettest::Sends;

// The events a tap pushed for the screens: the waiting indicator's and the tips are left out.
std::vector<int> ScreenEvents() {
    std::vector<int> ids;
    for (int id : testenv::PushedEvents().Ids())
        if (id != GAME_EVENT_DYNAMIC_LOAD_SHOW && id != GAME_EVENT_DYNAMIC_LOAD_CLOSE && id != GAME_EVENT_TIP_UPDATA)
            ids.push_back(id);
    return ids;
}

// Places of a line-up request: (position, GUID) in order.
using Places = std::vector<std::pair<int, std::uint64_t>>;

Places PlacesOf(const CGSetMatrixObjectPacket& p) {
    Places places;
    for (int i = 0; i < p.m_count; ++i) places.emplace_back(p.m_places[i].m_position, p.m_places[i].m_guid.Value());
    return places;
}

class HeroPickerTest : public herotest::HeroScreenTest {
protected:
    HeroPickerTest() {
        m_uiTexts.insert({{10209, "Level up"}, {10210, "Advance"}, {10602, "Field"}, {10603, "Choose a hero"},
                          {10604, "Choose a companion"}, {10605, "Choose"}, {10606, "Star share %.1f%%"},
                          {10607, "Lends HP and attack"}, {10608, "Take out"}, {10609, "Handbook"},
                          {11000, "Heroes: %d"}, {11148, "Level up a hero"}, {12000, "Use"},
                          {12001, "The last hero cannot leave"}});
    }
    void AddTables() override {
        for (const auto& [id, kind] : {std::pair{91, 5}, std::pair{92, 7}, std::pair{93, 8}}) HeroRow(id, kind);
        m_tables.GuideStep(31, 1, "HeroReplace");
    }

    // The roster: line-up 0 holds A and B, companion slot 1 holds D; the others are free, G in use, H
    // awakened, I without its data.
    struct Roster {
        ObjectHero *a, *b, *c, *j, *d, *e, *f, *g, *h, *i;
    };
    ObjectHero* Make(std::uint64_t guid, int tableId, int slot, int quality, int grow, int level) {
        ObjectHero* hero = OwnHero(guid, tableId, slot);
        hero->SetQuality(quality);
        hero->SetGrowRate(grow);
        hero->SetLevel(level);
        hero->SetPos(slot);
        return hero;
    }
    Roster MakeRoster() {
        Roster r{};
        r.a = Make(1, 21, 0, 4, 1, 1);
        r.b = Make(2, 31, 1, 3, 1, 1);
        r.c = Make(3, 22, 2, 3, 2, 1);
        r.j = Make(4, 20, 3, 3, 1, 9);
        r.d = Make(5, 41, 4, 4, 1, 1);
        r.e = Make(6, 61, 5, 5, 2, 1);
        r.f = Make(7, 91, 6, 5, 3, 1);
        r.g = Make(8, 92, 7, 3, 2, 1);
        r.g->SetStatus(1u << 2);  // in use for every use but the material
        r.h = Make(9, 93, 8, 3, 1, 1);
        r.h->SetAwakeLevel(1);
        r.i = OwnHero(10, 90, 9, false);
        Lineup({r.a, r.b});
        Companions({r.d});
        return r;
    }
    void Companions(const std::vector<ObjectHero*>& heroes) {
        X_GUID guids[6];
        for (std::size_t i = 0; i < heroes.size() && i < 6; ++i)
            if (heroes[i]) guids[i] = heroes[i]->GetGUID();
        Self().GetPlayerData()->SetFriendTroops(guids);
    }

    HeroReplaceUI& PickerUi() { return Controller<HeroReplaceUI>(); }
    HeroReplaceUIView* Picker() { return static_cast<HeroReplaceUIView*>(PickerUi().getView()); }
    void Open(int use, ObjectHero* current = nullptr, int pos = 0) {
        Show(GAME_EVENT_HEROREPLACE_CLOSE);
        Pool().replaceType = use;
        Pool().selectHero = current;
        Pool().selectPos = pos;
        Show(GAME_EVENT_HEROREPLACE_SHOW);
        ASSERT_NE(Picker(), nullptr);
    }
    // The row button of the selector carrying the hero, on the current row or a visible cell.
    stage::MenuButton* RowButton(const std::string& selector, const ObjectHero* hero) {
        for (stage::MenuButton* button : m_driver.ButtonsFor(selector))
            if (button->UserData() == hero) return button;
        return nullptr;
    }
    stage::Node* CurrentRow() { return Picker()->ChildByTag(HeroReplaceUIView::kCurrentRowTag); }
    std::vector<std::string> TextsUnder(stage::Node* node) {
        std::vector<std::string> texts;
        std::function<void(stage::Node*)> walk = [&](stage::Node* n) {
            if (auto* label = dynamic_cast<stage::TextLabel*>(n)) texts.push_back(label->Text());
            for (const auto& child : n->Children()) walk(child.Get());
        };
        if (node) walk(node);
        return texts;
    }
    static bool Contains(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(HeroPickerTest, EachUseListsItsHeroesInItsOrder) {
    const Roster r = MakeRoster();
    struct Case {
        const char* name;
        int use;
        ObjectHero* current;
        std::vector<ObjectHero*> listed;
        const char* title;
        int caption;
    };
    const Case cases[] = {
        // No kind of line-up 0 (2 and 3: not C, not J), nothing in use: the companion, then by quality.
        {"add to the line-up", 0, nullptr, {r.d, r.f, r.e, r.h}, "Choose a hero", 10602},
        // Out of line-up 0 and not the current hero; J's level puts it before H.
        {"replace B", 1, r.b, {r.d, r.f, r.e, r.c, r.j, r.h}, "Choose a hero", 10602},
        // B's quality, not awakened, in use only for the other uses: grow rate up, then table id down.
        {"material for B", 2, r.b, {r.j, r.g, r.c}, "Choose a hero", 12000},
        // No kind among the companions (4) nor in line-up 0.
        {"companion slot", 3, nullptr, {r.f, r.e, r.h}, "Choose a companion", 10605},
        {"level up", 4, nullptr, {r.a, r.b, r.d, r.f, r.e, r.g, r.c, r.j, r.h}, "Level up a hero", 10602},
        {"an unknown use", 5, nullptr, {}, "Choose a hero", 10602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.use, c.current);
        EXPECT_EQ(Picker()->candidates(), c.listed);
        EXPECT_EQ(m_driver.LabelText("titleTxt"), c.title);
        EXPECT_EQ(Picker()->pickCaption(), c.caption);
        EXPECT_EQ(Picker()->table() != nullptr, !c.listed.empty());
        EXPECT_EQ(m_driver.VisibleInTree("heroBookBtn"), c.use == 4);
        if (c.use == 4) {
            EXPECT_EQ(m_driver.LabelText("haveHeroNum"), "Heroes: 9");
        }
        // The current hero's row stands above a shorter table in uses 0, 1 and 3 only.
        const bool row = c.current && c.use != 2;
        EXPECT_EQ(CurrentRow() != nullptr, row);
        if (Picker()->table()) {
            const float window = heroui::Window().height;
            EXPECT_FLOAT_EQ(Picker()->table()->ContentSize().height,
                            (row ? HeroReplaceUIView::kShortTable : HeroReplaceUIView::kTallTable) * window);
        }
    }
}

TEST_F(HeroPickerTest, TheOrdersAreStrictAndNeverSeeANull) {
    const Roster r = MakeRoster();
    EXPECT_FALSE(HeroReplaceUIView::sortHeroLeft(r.a, nullptr));
    EXPECT_FALSE(HeroReplaceUIView::sortHeroLeft(nullptr, r.a));
    EXPECT_FALSE(HeroReplaceUIView::sortHeroEvolve(nullptr, r.a));
    for (ObjectHero* x : {r.a, r.d, r.f, r.j})
        EXPECT_FALSE(HeroReplaceUIView::sortHeroLeft(x, x)) << x->GetTableID() << ": irreflexive";
    // The line-up hero of lower quality still comes before every companion and free hero.
    EXPECT_TRUE(HeroReplaceUIView::sortHeroLeft(r.b, r.d));
    EXPECT_TRUE(HeroReplaceUIView::sortHeroLeft(r.d, r.f));
    EXPECT_FALSE(HeroReplaceUIView::sortHeroLeft(r.f, r.d));
    EXPECT_TRUE(HeroReplaceUIView::sortHeroEvolve(r.j, r.c));  // grow 1 before 2
    EXPECT_TRUE(HeroReplaceUIView::sortHeroEvolve(r.g, r.c));  // same grow and level: id 92 before 22
}

TEST_F(HeroPickerTest, RowsShowValuesSharesAndTheButtonsOfTheUse) {
    const Roster r = MakeRoster();
    r.f->SetQuality(6);  // grow 3: 1.5 x 3
    r.f->SetPhysicAttack(777);
    // Companion rows: the share beside HP and attack, the quality line only above quality 3.
    Open(3, r.d, 1);
    const std::vector<std::string> current = TextsUnder(CurrentRow());
    EXPECT_TRUE(Contains(current, "+0.2%")) << testing::PrintToString(current);  // quality 4 x grow 1
    EXPECT_TRUE(Contains(current, "Star share 0.2%"));
    EXPECT_TRUE(Contains(current, "Take out"));
    ASSERT_NE(RowButton("onButtonExitTeam", r.d), nullptr) << "the current companion's take-out";
    std::vector<std::string> cells = TextsUnder(Picker()->table());
    EXPECT_EQ(std::count(cells.begin(), cells.end(), "+4.5%"), 2) << testing::PrintToString(cells);
    EXPECT_TRUE(Contains(cells, "Star share 1.5%"));
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const std::string& t) { return t.rfind("Star share", 0) == 0; }),
              2)
        << "F and E, not H of quality 3";
    EXPECT_NE(RowButton("onButtonTouchEvent", r.f), nullptr);
    EXPECT_NE(RowButton("onButtonEvolve", r.f), nullptr);

    // General rows: the line-up hero offers its take-out, the others the pick; level-up rows both buttons.
    Open(1, r.b);
    EXPECT_TRUE(Contains(TextsUnder(Picker()->table()), "777"));
    EXPECT_NE(RowButton("onButtonExitTeamA", r.b), nullptr);
    EXPECT_EQ(RowButton("onButtonTouchEvent", r.b), nullptr);
    EXPECT_NE(RowButton("onButtonTouchEvent", r.d), nullptr);
    Open(4);
    EXPECT_NE(RowButton("onButtonTouchEvent", r.a), nullptr);
    EXPECT_NE(RowButton("onButtonEvolve", r.a), nullptr);
    EXPECT_EQ(RowButton("onButtonExitTeamA", r.a), nullptr);
}

TEST_F(HeroPickerTest, PicksAndTakeOutsSendTheWholeListOrTheReplacement) {
    const Roster r = MakeRoster();
    const std::uint64_t a = 1, b = 2, d = 5, e = 6, f = 7, h = 9;
    struct Case {
        const char* name;
        std::function<void()> arrange;  // then the picker opens as the case says
        int use;
        ObjectHero* current;
        int pos;
        const char* selector;
        ObjectHero* row;
        nettest::Expect expect;
        std::vector<int> events;  // pushed by the tap
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {"use 0 fills the first free position", [&] { Lineup({r.a, nullptr, r.b}); }, 0, nullptr, 0,
         "onButtonTouchEvent", r.e,
         Sends<CGSetMatrixObjectPacket>([&](const CGSetMatrixObjectPacket& p) {
             EXPECT_EQ(PlacesOf(p), (Places{{0, a}, {1, e}, {2, b}}));
             EXPECT_EQ(p.m_matrixType, 0);
         }),
         {GAME_EVENT_HEROREPLACE_CLOSE}, {}},
        {"use 3 puts the pick into slot 4 only", [&] { Companions({r.d, r.h, nullptr, nullptr, r.j}); }, 3, nullptr, 4,
         "onButtonTouchEvent", r.f,
         Sends<CGSetMatrixObjectPacket>([&](const CGSetMatrixObjectPacket& p) {
             EXPECT_EQ(PlacesOf(p), (Places{{0, d}, {1, h}, {3, f}, {4, 4}}));
             EXPECT_EQ(p.m_matrixType, 1);
         }),
         {GAME_EVENT_HEROREPLACE_CLOSE}, {}},
        {"use 3's take-out empties slot 4", [&] { Companions({r.d, r.h, nullptr, r.e}); }, 3, r.e, 4,
         "onButtonExitTeam", r.e,
         Sends<CGSetMatrixObjectPacket>([&](const CGSetMatrixObjectPacket& p) {
             EXPECT_EQ(PlacesOf(p), (Places{{0, d}, {1, h}}));
             EXPECT_EQ(p.m_matrixType, 1);
         }),
         {GAME_EVENT_HEROREPLACE_CLOSE}, {}},
        {"use 1 asks for the replacement with the current hero's pieces", [&] { Piece(50, herotest::kSetHelm, r.b); },
         1, r.b, 0, "onButtonTouchEvent", r.d,
         Sends<CGReplaceFightHeroPacket>([&](const CGReplaceFightHeroPacket& p) {
             EXPECT_EQ(p.m_second.Value(), d);
             EXPECT_EQ(p.m_secondPosition, 4);
             EXPECT_EQ(p.m_first.Value(), b);
             EXPECT_EQ(p.m_firstPosition, 1);
             EXPECT_EQ(p.m_matrixType, 0);
             EXPECT_EQ(p.m_equipCount, 1);
         }),
         {GAME_EVENT_HEROREPLACE_CLOSE}, {}},
        {"the take-out of one of two heroes", [&] { Pool().lineupIndex = 1; }, 1, r.b, 0, "onButtonExitTeamA", r.b,
         Sends<CGSetMatrixObjectPacket>([&](const CGSetMatrixObjectPacket& p) {
             EXPECT_EQ(PlacesOf(p), (Places{{0, a}}));
             EXPECT_EQ(p.m_matrixType, 0);
         }),
         {GAME_EVENT_HEROREPLACE_CLOSE}, {}},
        {"the last hero stays", [&] { Lineup({r.a}); }, 1, r.a, 0, "onButtonExitTeamA", r.a, Nothing, {},
         {"The last hero cannot leave"}},
        {"use 4 opens the level-up and stays", nullptr, 4, nullptr, 0, "onButtonTouchEvent", r.a, Nothing,
         {GAME_EVENT_HEROUPGRADE_SHOW}, {}},
        {"use 2 picks the material", nullptr, 2, r.b, 0, "onButtonTouchEvent", r.j, Nothing,
         {GAME_EVENT_HEROREPLACE_CLOSE}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lineup({r.a, r.b});
        Companions({r.d});
        if (c.arrange) c.arrange();
        Open(c.use, c.current, c.pos);
        stage::MenuButton* button = RowButton(c.selector, c.row);
        ASSERT_NE(button, nullptr);
        std::vector<int> events;
        const Frames frames = FramesOf([&] {
            button->Activate();
            events = ScreenEvents();
        });
        c.expect(frames);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Tips(), c.tips);
        Settle();
    }
    EXPECT_EQ(Pool().pickHero, r.j);
    EXPECT_EQ(Pool().selectHero, r.b) << "the material pick keeps the current hero";
}

TEST_F(HeroPickerTest, TheTakeOutLowersTheLineupIndexNotBelowZero) {
    const Roster r = MakeRoster();
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{1, 0}, {0, 0}, {9, 9}}) {
        Lineup({r.a, r.b});
        Pool().lineupIndex = before;
        Open(1, r.b);
        ASSERT_NE(RowButton("onButtonExitTeamA", r.b), nullptr);
        FramesOf([&] { RowButton("onButtonExitTeamA", r.b)->Activate(); });
        EXPECT_EQ(Pool().lineupIndex, after) << before;
    }
}

TEST_F(HeroPickerTest, TheOtherButtonsHandTheirChoiceOn) {
    const Roster r = MakeRoster();
    Open(4);
    // The events stay queued, so no other screen covers the picker between the taps.
    testenv::PushedEvents events;
    ASSERT_TRUE(RowButton("onButtonEvolve", r.e)->Activate());
    EXPECT_EQ(Pool().selectHero, r.e);
    EXPECT_TRUE(events.Has(GAME_EVENT_HERO_EVOLVE_SHOW));
    ASSERT_TRUE(m_driver.Activate("onButtonBookBtn"));
    EXPECT_EQ(Pool().handBookType, 0);
    EXPECT_TRUE(events.Has(GAME_EVENT_EQUIPMENTTUJIAN_SHOW));
    ASSERT_TRUE(m_driver.Activate("onbuttonClose"));
    EXPECT_TRUE(events.Has(GAME_EVENT_HEROREPLACE_CLOSE));
}

TEST_F(HeroPickerTest, StepThirtyOneCoversThePickOfTheHeroAtPositionOne) {
    const Roster r = MakeRoster();
    r.d->SetPos(1);  // the first listed row of use 0 stands at container position 1
    r.b->SetPos(11);
    GuideData& guide = *Pool().getGuideData();
    guide.Initial();
    Pool().replaceType = 0;
    Pool().selectHero = nullptr;
    guide.SetTipGroup(0);
    Settle();
    ASSERT_EQ(guide.getCurStep(), 31);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVNET_GUIDE_SHOW, {"HeroReplace"});
    m_driver.Step();
    ASSERT_NE(Picker(), nullptr) << "the tutorial's event shows the picker";
    EXPECT_EQ(PickerUi().getGuideStep(), 31);
    ASSERT_NE(Picker()->overlay(), nullptr);
    EXPECT_EQ(Picker()->overlay()->getStepId(), 31);
    EXPECT_EQ(Picker()->ChildByTag(guidelinesLayer::kHostTag)->LocalZ(), guidelinesLayer::kHostZ);
}

TEST_F(HeroPickerTest, AHeroWithoutItsDataKeepsEveryListUnsentUntilItArrives) {
    const Roster r = MakeRoster();
    ObjectHero* late = OwnHero(20, 90, 12, false);
    struct Case {
        const char* name;
        bool battle;  // the late hero stands in line-up 0, else among the companions
        int use;
        ObjectHero* current;
        int pos;
        const char* selector;
        ObjectHero* row;
    };
    const Case cases[] = {
        {"use 0", true, 0, nullptr, 0, "onButtonTouchEvent", r.e},
        {"the line-up take-out", true, 1, r.b, 0, "onButtonExitTeamA", r.b},
        {"use 3", false, 3, nullptr, 2, "onButtonTouchEvent", r.e},
        {"the companion take-out", false, 3, r.d, 1, "onButtonExitTeam", r.d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        late->SetDataReady(false);
        if (c.battle) {
            Lineup({r.a, r.b, late});
            Companions({r.d});
        } else {
            Lineup({r.a, r.b});
            Companions({r.d, nullptr, nullptr, late});
        }
        Open(c.use, c.current, c.pos);
        std::vector<int> events;
        EXPECT_TRUE(FramesOf([&] {
                        RowButton(c.selector, c.row)->Activate();
                        events = ScreenEvents();
                    }).empty());
        EXPECT_EQ(events, std::vector<int>{}) << "the picker stays open";
        EXPECT_EQ(PickerUi().isShow(), 1);
        // The hero's detail arrived: the same tap sends the whole list, the late hero in it.
        late->SetDataReady(true);
        const Frames frames = FramesOf([&] { RowButton(c.selector, c.row)->Activate(); });
        Sends<CGSetMatrixObjectPacket>([&](const CGSetMatrixObjectPacket& p) {
            const Places places = PlacesOf(p);
            EXPECT_NE(std::find(places.begin(), places.end(), std::make_pair(c.battle ? 2 : 3, std::uint64_t{20})),
                      places.end())
                << testing::PrintToString(places);
        })(frames);
        Settle();
    }
}

}  // namespace
