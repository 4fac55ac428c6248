// The formation on a 640 x 960 window: the board from the stored line-up, taps and drags of the heads
// through the stage's touches, the line-up each drop sends to the test game server, the redraw from the
// store, the power, and the refusal while line-up 0 holds a hero whose data has not arrived.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroKit.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "LogicTouchItem.h"
#include "PushedEvents.h"
#include "hero/HeroLookups.h"
#include "hero/TeamListUIView.h"
#include "stage/Stage.h"

namespace {

using nettest::Frames;
using nettest::Nothing;
using nettest::Sends;
using Places = std::vector<std::pair<int, std::uint64_t>>;

Places PlacesOf(const CGSetMatrixObjectPacket& p) {
    Places places;
    for (int i = 0; i < p.m_count; ++i) places.emplace_back(p.m_places[i].m_position, p.m_places[i].m_guid.Value());
    return places;
}

class FormationTest : public herotest::HeroScreenTest {
protected:
    FormationTest() { m_uiTexts.insert({{16018, "Power "}, {24123, "Line-up"}}); }

    void SetUp() override {
        HeroScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The heads' background, a loaded frame as the game's sheet gives it; the markers 80 x 80.
        stage::Stage& director = stage::Stage::Shared();
        director.Assets().AddImage("ZV_Team_HeadBg.png", {90, 90});
        director.SpriteFrames().AddFrame(
            "ZV_Team_HeadBg.png", stage::SpriteFrame::Create(director.Textures().Load("ZV_Team_HeadBg.png"), "ZV_Team_HeadBg.png"));
        director.Assets().AddImage("ZV_Team_PosBg.png", {80, 80});
        m_a = OwnHero(1, herotest::kHeroA, 0);
        m_b = OwnHero(2, herotest::kHeroB, 1);
        Lineup({m_a, nullptr, nullptr, m_b});
        Open();
    }
    TeamListUIView* Board() { return static_cast<TeamListUIView*>(Controller<TeamListUI>().getView()); }
    void Open() {
        Show(GAME_EVENT_TEAMLIST_SHOW);
        ASSERT_NE(Board(), nullptr);
    }
    stage::Point HeadAt(int i) { return stage::testing::ScreenDriver::CentreOf(*Board()->head(i).head); }
    stage::Point MarkerAt(int position) {
        return stage::testing::ScreenDriver::CentreOf(*Board()->mPos[static_cast<std::size_t>(position)]);
    }
    // The frames the drag of head i to `to` sent. No answer comes: the waiting indicator a request
    // raises is taken off, so the next drop reaches the board before any answer.
    Frames DragHead(int i, stage::Point to) {
        const stage::Point from = HeadAt(i);
        Frames frames = FramesOf([&] { m_driver.Drag(from, to); });
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        return frames;
    }
    // Head i stands on the marker of the position.
    void ExpectOn(int i, int position) {
        EXPECT_EQ(Board()->head(i).position, position) << "head " << i;
        const stage::Point at = Board()->head(i).head->Position();
        const stage::Point marker = Board()->mPos[static_cast<std::size_t>(position)]->Position();
        EXPECT_FLOAT_EQ(at.x, marker.x) << "head " << i;
        EXPECT_FLOAT_EQ(at.y, marker.y) << "head " << i;
    }

    ObjectHero* m_a = nullptr;
    ObjectHero* m_b = nullptr;
};

TEST_F(FormationTest, TheBoardShowsTheStoredLineupAndItsPower) {
    ASSERT_EQ(heroui::Window().width, 640);
    ASSERT_EQ(heroui::Window().height, 960);
    for (int i : {0, 3}) {
        ASSERT_NE(Board()->head(i).head, nullptr) << i;
        ExpectOn(i, i);
        EXPECT_TRUE(m_driver.VisibleInTree("bg" + std::to_string(i + 1))) << i;
    }
    EXPECT_EQ(Board()->head(0).hero, m_a);
    EXPECT_EQ(Board()->head(3).hero, m_b);
    for (int i : {1, 2, 4, 5}) {
        EXPECT_EQ(Board()->head(i).head, nullptr) << i;
        EXPECT_EQ(Board()->head(i).position, -1) << i;
        EXPECT_FALSE(m_driver.VisibleInTree("bg" + std::to_string(i + 1))) << i;
        EXPECT_EQ(m_driver.LabelText("name" + std::to_string(i + 1)), "") << i;
    }
    EXPECT_EQ(m_driver.LabelText("name1"), m_a->GetName(m_a->GetGrowRate()));
    EXPECT_EQ(m_driver.LabelText("line:4"), std::to_string(m_b->GetLevel()));
    EXPECT_EQ(m_driver.LabelText("goBattleBtnTxt"), "Line-up");
    // The power is the player's 64-bit value, whole.
    Self().GetPlayerData()->SetCombatPower(5000000000LL);
    Show(GAME_EVENT_TEAMLIST_UPDATA);
    EXPECT_EQ(m_driver.LabelText("fightnum"), "Power 5000000000");
}

TEST_F(FormationTest, AShortDragIsATapAndADropOutsideTheOtherMarkersGoesBack) {
    // 10 points on 640 x 960 is under 12.8: the hero detail of the head's hero.
    const stage::Point from = HeadAt(0);
    std::vector<int> events;
    const Frames tap = FramesOf([&] {
        m_driver.Drag(from, {from.x + 10, from.y});
        events = testenv::PushedEvents().Ids();
    });
    Nothing(tap);
    EXPECT_EQ(events, std::vector<int>{GAME_EVENT_HEROINFO_SHOW});
    EXPECT_EQ(Pool().selectHero, m_a);
    Settle();
    Open();
    // 13 points: a drag, still on its own marker, which is no target.
    const Frames own = DragHead(0, {from.x + 13, from.y});
    Nothing(own);
    ExpectOn(0, 0);
    // Far from every marker.
    const Frames outside = DragHead(0, {600, 900});
    Nothing(outside);
    ExpectOn(0, 0);
    EXPECT_EQ(Board()->head(0).head->LocalZ(), Board()->mPos[0]->LocalZ() + 1) << "back to its own z-order";
}

TEST_F(FormationTest, DropsMoveOrSwapAndSendTheBoardsArrangement) {
    struct Case {
        const char* name;
        int head;
        int onto;
        Places sent;
        std::vector<std::pair<int, int>> heads;  // head -> position afterwards
    };
    // Each case starts from the board the case before left: no answer comes in between.
    const Case cases[] = {
        {"position 0 onto the occupied 3 swaps them", 0, 3, {{0, 2}, {3, 1}}, {{0, 3}, {3, 0}}},
        {"then the same head onto the empty 5", 0, 5, {{0, 2}, {5, 1}}, {{0, 5}, {3, 0}}},
        {"the other head onto the empty 1 leaves 0 empty", 3, 1, {{1, 2}, {5, 1}}, {{0, 5}, {3, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Frames frames = DragHead(c.head, MarkerAt(c.onto));
        Sends<CGSetMatrixObjectPacket>([&](const CGSetMatrixObjectPacket& p) {
            EXPECT_EQ(PlacesOf(p), c.sent);
            EXPECT_EQ(p.m_matrixType, 0);
        })(frames);
        for (const auto& [head, position] : c.heads) ExpectOn(head, position);
    }
    // The labels stay as drawn until the answer.
    EXPECT_EQ(m_driver.LabelText("name1"), m_a->GetName(m_a->GetGrowRate()));
    // The update redraws from the store, which no answer changed: the unconfirmed moves are gone.
    Show(GAME_EVENT_TEAMLIST_UPDATA);
    ExpectOn(0, 0);
    ExpectOn(3, 3);
    EXPECT_EQ(Board()->head(0).hero, m_a);
    EXPECT_EQ(Board()->head(1).head, nullptr);
}

TEST_F(FormationTest, AHeroWithoutItsDataKeepsTheDropUnsentUntilItArrives) {
    ObjectHero* late = OwnHero(3, herotest::kHeroC, 2, false);
    Lineup({m_a, late, nullptr, m_b});
    Show(GAME_EVENT_TEAMLIST_UPDATA);
    EXPECT_EQ(Board()->head(1).head, nullptr) << "no head for a hero without its data";
    Nothing(DragHead(0, MarkerAt(5)));
    ExpectOn(0, 0);
    // Its detail came: the same drop sends the whole line-up, the late hero at its position.
    late->SetDataReady(true);
    Show(GAME_EVENT_TEAMLIST_UPDATA);
    Sends<CGSetMatrixObjectPacket>([&](const CGSetMatrixObjectPacket& p) {
        EXPECT_EQ(PlacesOf(p), (Places{{1, 3}, {3, 2}, {5, 1}}));
    })(DragHead(0, MarkerAt(5)));
}

}  // namespace
