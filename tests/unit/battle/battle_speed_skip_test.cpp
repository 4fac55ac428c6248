// Battle speed-up and skip: the speed levels by player level and VIP, the time scale of a level,
// the skip rules by kind of fight and stage, and the one skip button of a fight.
#include <string>
#include <vector>

#include "BattleScreenKit.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "VIPData.h"
#include "stage/Menu.h"

namespace battletest {
namespace {

// Checks the speed button and the skip button of the battle screen against small tables of speed
// levels, limits and tip texts written in SetUp. OpenAs creates the player with a level and VIP,
// sets the kind of fight and opens an eight-round battle. The tests then call the view's menu
// callbacks directly and read the controller's speed level, the scheduler's time scale and the
// result shows. Tips travel as events, so a driver step has to follow a tap before m_shownTips is
// read.
constexpr int kConfigTable = 33;

class BattleSpeedSkipTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        stage::Stage::Shared().Assets().AddImage("speed.png", {96, 48});
        stage::Stage::Shared().Assets().AddSheet("speed.plist", {{"speed1.png", {{0, 0}, {48, 24}}},
                                                                 {"speed2.png", {{48, 0}, {48, 24}}},
                                                                 {"speed3.png", {{0, 24}, {48, 24}}}});
        stage::Stage::Shared().SpriteFrames().AddSheet("speed.plist", "speed.png");
        m_tables.Define(BattleFieldUIView::kAccelerateTable, {"Accelerate.tab", 4, {}, {1}, {2}});
        m_tables.Define(kConfigTable, {"Config.tab", 3, {}, {}, {}});
        // level, picture, time scale, player level
        m_tables.Row(BattleFieldUIView::kAccelerateTable,
                     {{0, "1"}, {1, "speed1.png"}, {2, "1.0"}, {3, "1"}});
        m_tables.Row(BattleFieldUIView::kAccelerateTable,
                     {{0, "2"}, {1, "speed2.png"}, {2, "2.0"}, {3, "10"}});
        m_tables.Row(BattleFieldUIView::kAccelerateTable, {{0, "3"}, {1, "speed3.png"}, {2, "0"}, {3, "30"}});
        m_tables.Row(testenv::kLangTable, {{0, "714"}, {1, "VIP 2 needed"}, {2, "1"}});
        m_tables.Row(testenv::kLangTable, {{0, "696"}, {1, "Level or VIP needed"}, {2, "1"}});
        m_tables.Row(kLangUiTable, {{0, "13009"}, {1, "Pass it first"}, {2, "1"}});
        // A static member outlives the fixture, so it is put back to 1 here instead of carrying
        // over the last player's maximum.
        BattleFieldUIView::AccelerateMaxLevel = 1;
        m_tables.Row(kConfigTable, {{0, "6"}, {2, "1"}});
        m_tables.Row(kConfigTable, {{0, "7"}, {2, "20"}});
        Register(LongFight());
        // The handler receives a 64-bit user value, through which the address of m_shownTips
        // travels; it is good for as long as this fixture lives. Events without arguments are left
        // out.
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(
            GAME_EVENT_TIP_UPDATA,
            [](const tGameEventData* event, std::uint64_t user) {
                if (event && !event->args.empty())
                    reinterpret_cast<std::vector<std::string>*>(user)->push_back(event->args[0]);
            },
            reinterpret_cast<std::uint64_t>(&m_shownTips));
    }

    // Eight hits of 1 against 100000 health keep both fighters standing, so the length depends on
    // the rounds alone.
    fightkit::RecordBuilder LongFight() {
        fightkit::RecordBuilder b;
        const X_GUID a = b.AddFighter(true, 0, {.hp = 100000, .maxHp = 100000});
        const X_GUID d = b.AddFighter(false, 0, {.hp = 100000, .maxHp = 100000});
        for (int r = 0; r < 8; ++r) {
            b.AddRound();
            b.AddAttack(a, d).hitDamage = 1;
        }
        b.SetWin(false);
        return b;
    }

    // A signed-in player of that level and VIP, then the field (config 6 is 1 s, config 7 level 20).
    BattleFieldUIView* OpenAs(int level, int vip, int source) {
        const fightkit::RecordBuilder b = LongFight();
        ObjectManager* objects = DataPool::GetSingleton()->getObjectManager();
        auto* self = static_cast<ObjectSelf*>(objects->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F)));
        PlayerData* player = self ? self->GetPlayerData() : nullptr;
        if (!player || !player->getVIPData()) {
            // gtest's fatal assertions need a function returning void, so this records the failure
            // and returns null for the caller to assert on.
            ADD_FAILURE() << "no player data";
            return nullptr;
        }
        // Level, VIP and source are set before Show, since the view works out its speed level
        // while it opens.
        player->SetLevel(static_cast<std::int16_t>(level));
        player->getVIPData()->setVipLvl(static_cast<short>(vip));
        DataPool::GetSingleton()->battleSource = source;
        Battle()->PrepareData(b.Build());
        return Show();
    }
    BattleFieldUI* Controller() const { return ScreenTest::Controller<BattleFieldUI>(); }
    static float Scale() { return stage::Stage::Shared().GetScheduler().TimeScale(); }

    // The skip button's menu item.
    static stage::MenuButton* SkipItem(BattleFieldUIView& view) {
        for (const stage::Ptr<stage::Node>& child : view.Children())
            if (auto* menu = dynamic_cast<stage::Menu*>(child.Get()); menu && !menu->Children().empty())
                return dynamic_cast<stage::MenuButton*>(menu->Children().front().Get());
        return nullptr;
    }

    std::vector<std::string> m_shownTips;
};

TEST_F(BattleSpeedSkipTest, SpeedLevelsFollowThePlayerLevelAndNeedVip) {
    struct Case {
        const char* name;
        int level;
        int vip;
        int stored;
        int max;
        int start;
        std::vector<int> afterTaps;  // the level after each tap
        float scaleAfter;
        bool vipTip;
    };
    // Level 20 reaches the row for level 10 but not the one for 30, so the maximum is 2 and the
    // stored 3 drops to 2. A tap at the maximum wraps to 1, and the next gives 2. With VIP 1 both
    // taps leave 2 in place.
    const Case cases[] = {
        {"stored 3 with maximum 2 starts at 2", 20, 3, 3, 2, 2, {1, 2}, 2.0f, false},
        {"maximum 1 keeps 1 on a tap", 5, 3, 1, 1, 1, {1}, 1.0f, false},
        {"VIP 1 keeps the stored speed", 20, 1, 2, 2, 2, {2, 2}, 2.0f, true},
        {"a row of scale 0 plays at 1.0", 40, 3, 2, 3, 2, {3}, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_shownTips.clear();
        Controller()->setSpeedLevel(c.stored);
        BattleFieldUIView* view = OpenAs(c.level, c.vip, 5);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(BattleFieldUIView::AccelerateMaxLevel, c.max);
        EXPECT_EQ(Controller()->getSpeedLevel(), c.start);
        ASSERT_NE(view->getAccelerateButton(), nullptr);
        for (int expected : c.afterTaps) {
            view->menuBattle_AccelerateCallback(nullptr);
            EXPECT_EQ(Controller()->getSpeedLevel(), expected);
        }
        EXPECT_FLOAT_EQ(Scale(), c.scaleAfter);
        Step();
        // The queue keeps one of equal pending events.
        const std::vector<std::string> tips(c.vipTip ? 1 : 0, "VIP 2 needed");
        EXPECT_EQ(m_shownTips, tips);
        Push(GAME_EVENT_BATTLEFIELD_CLOSE);
    }
}

TEST_F(BattleSpeedSkipTest, AtScaleTwoTheFightEndsInHalfTheFrameTime) {
    Controller()->setSpeedLevel(1);
    ASSERT_NE(OpenAs(20, 3, 5), nullptr);
    const double start = m_driver.Elapsed();
    ASSERT_TRUE(PlayToEnd());
    const double plain = m_driver.Elapsed() - start;
    Push(GAME_EVENT_BATTLEFIELD_CLOSE);

    Controller()->setSpeedLevel(2);
    ASSERT_NE(OpenAs(20, 3, 5), nullptr);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    const double fastStart = m_driver.Elapsed();
    ASSERT_TRUE(PlayToEnd());
    // Elapsed counts frame time, which the time scale leaves alone. The tolerance accepts 0.4 to
    // 0.6 of the plain length, room for rounding to whole frames.
    EXPECT_NEAR(m_driver.Elapsed() - fastStart, plain / 2.0, 0.1 * plain);
    EXPECT_EQ(Scale(), 1.0f) << "the scale returns to 1.0 at the end";
}

TEST_F(BattleSpeedSkipTest, SkipRulesByKindOfFightStageAndPlayer) {
    struct Case {
        const char* name;
        int source;
        int stageStatus;  // of the campaign's current stage
        int level;
        int vip;
        const char* tip;  // null: skipped
    };
    // An unpassed campaign stage refuses before VIP or level count. A passed one asks for level 20
    // or VIP 2: level 19 with VIP 1 fails both, level 1 with VIP 2 passes. Sources 1, 9 and 13
    // skip even at level 1 and VIP 0.
    const Case cases[] = {
        {"unpassed stage even with VIP and level", 0, 1, 50, 5, "Pass it first"},
        {"passed, below the level, VIP 1", 0, 2, 19, 1, "Level or VIP needed"},
        {"passed, below the level, VIP 2", 0, 2, 1, 2, nullptr},
        {"passed, at the level", 0, 2, 20, 0, nullptr},
        {"arena", 1, 1, 1, 0, nullptr},
        {"tower", 9, 0, 1, 0, nullptr},
        {"world boss", 13, 0, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_shownTips.clear();
        // The count runs on over the cases, so the later checks compare with this start value.
        const int shownBefore = ResultShows();
        ASSERT_NE(OpenAs(c.level, c.vip, c.source), nullptr);
        CopySceneManager* campaign = DataPool::GetSingleton()->getCopySceneManager();
        CopyScene scene(1);
        scene.status = static_cast<std::uint8_t>(c.stageStatus);
        // Set after the battle has opened, so the rule must read the stage at the tap. The scene
        // is local to this pass, and the pointer is cleared below before the scene goes out of
        // scope.
        campaign->current[0].scene = &scene;
        DataPool::GetSingleton()->setsceneType(0);
        BattleFieldUIView* view = View();
        stage::Stage::Shared().GetScheduler().SetTimeScale(2.0f);
        view->menuBattle_breakCallback(nullptr);
        Step();
        if (c.tip) {
            EXPECT_EQ(m_shownTips, std::vector<std::string>{c.tip});
            EXPECT_FALSE(view->isFinished());
            EXPECT_EQ(ResultShows(), shownBefore);
        } else {
            EXPECT_TRUE(m_shownTips.empty());
            EXPECT_TRUE(view->isFinished());
            EXPECT_EQ(Scale(), 1.0f);
            // The second call meets a finished fight and must not add another result.
            view->menuBattle_breakCallback(nullptr);
            Step();
            EXPECT_EQ(ResultShows(), shownBefore + 1) << "a skip shows the result once";
        }
        campaign->current[0].scene = nullptr;
        Push(GAME_EVENT_BATTLEFIELD_CLOSE);
    }
}

TEST_F(BattleSpeedSkipTest, AFightLongerThanTheDelayHasOneSkipButton) {
    BattleFieldUIView* view = OpenAs(1, 0, 5);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->skipButtonsAdded(), 1);
    // Config row 6 puts the delayed build at 1 s, so 4 s is well past it, while the eight rounds
    // are still playing.
    RunFor(4.0);
    EXPECT_FALSE(view->isFinished());
    EXPECT_EQ(view->skipButtonsAdded(), 1) << "the delayed build finds the button added";
    ASSERT_NE(SkipItem(*view), nullptr);
    int pictures = 0;
    for (const stage::Ptr<stage::Node>& child : view->Children()) pictures += child->Tag() == 1002;
    EXPECT_LE(pictures, 1);
}

}  // namespace
}  // namespace battletest
