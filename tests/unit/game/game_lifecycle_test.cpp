// Root object: service order, tick order and truncation, background and log-off.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "MainGame.h"
#include "MainTick.h"
#include "NetworkSystem.h"
#include "SettingData.h"
#include "SportsData.h"
#include "TestEnv.h"
#include "host/HostCalls.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"
#include "system/KeyValueStore.h"

namespace {

// Drives the root object through start, ticks, background, log-off and release, and judges it
// mostly by the step names it reports. The fixture's observer appends those names to one list,
// which tests clear before the phase they look at and then filter by a prefix such as "Tick " or
// "Frame ". Tests of the scheduled tick step the shared stage after StartGame instead of calling
// Tick, so elapsed time reaches the game through the scheduler. Where the order between different
// kinds of step matters, the whole list is compared.
class GameLifecycleTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        // The observer holds a pointer to this fixture, so it may only be called while the fixture
        // lives. Each name is copied into a string, so the list does not depend on the caller's
        // buffer.
        Game::SetStepObserver([this](const char* step) { m_steps.emplace_back(step); });
    }

    // Returns the matching steps in the order they happened, without the prefix: "Tick MainGame"
    // under "Tick " becomes "MainGame".
    std::vector<std::string> StepsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& s : m_steps) {
            // A reverse search from position 0 can match only at the very start, which makes it a
            // starts-with test.
            if (s.rfind(prefix, 0) == 0) out.push_back(s.substr(prefix.size()));
        }
        return out;
    }

    std::vector<std::string> m_steps;
};

TEST_F(GameLifecycleTest, InitialAndReleaseRunInTheirFixedOrders) {
    const std::vector<std::string> initialOrder = {
        "ResourceCheck", "ResourceSystem", "SceneManger", "DataBaseSystem", "EventSystem", "UISystem",
        "NetworkSystem", "SystemTimer",    "SoundSystem", "DataPool",       "MainGame",    "MainTick",
        "SettingData",   "pemb",           "GameLog"};
    // This is not the initial order reversed: MainGame goes first and MainTick last. SettingData,
    // pemb and GameLog report an initial step but no release step.
    const std::vector<std::string> releaseOrder = {
        "MainGame",       "DataPool",       "SoundSystem", "UISystem",      "NetworkSystem", "EventSystem",
        "DataBaseSystem", "SceneManger",    "ResourceSystem", "SystemTimer", "ResourceCheck", "MainTick"};

    Game* game = Game::GetSingleton();
    game->Initial();
    EXPECT_EQ(StepsStartingWith("Initial "), initialOrder);
    game->Release();
    EXPECT_EQ(StepsStartingWith("Release "), releaseOrder);
    // The step names only show that a release was reported; these checks show that the instances
    // are gone.
    EXPECT_FALSE(EventSystem::HasSingleton());
    EXPECT_FALSE(MainGame::HasSingleton());
}

TEST_F(GameLifecycleTest, TickRunsServicesInOrderAndSkipsAbsentOnes) {
    Game* game = Game::GetSingleton();
    game->Tick(10);
    EXPECT_TRUE(StepsStartingWith("Tick ").empty()) << "a game without services ticks nothing";

    game->Initial();
    m_steps.clear();
    game->Tick(10);
    EXPECT_EQ(StepsStartingWith("Tick "),
              (std::vector<std::string>{"SystemTimer", "NetworkSystem", "DataPool", "EventSystem", "UISystem",
                                        "MainGame"}));
}

TEST_F(GameLifecycleTest, ReleaseWithoutInitialOnlyTouchesTheTick) {
    Game* game = Game::GetSingleton();
    // No service exists yet, so their release steps are skipped, while the MainTick step is
    // reported regardless.
    game->Release();
    EXPECT_EQ(StepsStartingWith("Release "), (std::vector<std::string>{"MainTick"}));
    Game::ReleaseSingleton();  // destructor releases again: still harmless
}

TEST_F(GameLifecycleTest, ScheduledTickTruncatesTheFrameToWholeMilliseconds) {
    struct Case {
        float dt;
        unsigned ms;
    };
    // The fraction is dropped, not rounded: 0.0349 s is 34.9 ms and gives 34. A negative time
    // gives 0 instead of wrapping to a huge unsigned number.
    for (const Case& c : {Case{0.0349f, 34}, Case{0.0222223f, 22}, Case{0.001f, 1}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
        EXPECT_EQ(MainTick::ToMilliseconds(c.dt), c.ms) << c.dt;
    }

    // A real stage step drives the scheduled tick with the frame's elapsed time.
    Game* game = Game::GetSingleton();
    game->Initial();
    game->StartGame();
    m_steps.clear();
    stage::Stage::Shared().Step(0.0349f);
    stage::Stage::Shared().Step(0.0349f);
    EXPECT_EQ(StepsStartingWith("Frame "), (std::vector<std::string>{"34", "34"}))
        << "a long frame ticks once, with its whole elapsed time";
    // The 0.01 s is not lost. It joins the next step, and 0.01 + 0.0123 = 0.0223 s is reported as
    // 22.
    stage::Stage::Shared().Step(0.01f);
    EXPECT_EQ(StepsStartingWith("Frame ").size(), 2u) << "a short frame waits for the interval";
    stage::Stage::Shared().Step(0.0123f);
    EXPECT_EQ(StepsStartingWith("Frame ").back(), "22") << "the tick gets the time since it last ran";
    game->Release();
    // This step is longer than the ones that ticked before, so only the release can explain why
    // the count stays at 3 (34, 34 and 22).
    stage::Stage::Shared().Step(0.05f);
    EXPECT_EQ(StepsStartingWith("Frame ").size(), 3u) << "a released game is no longer ticked";
}

TEST_F(GameLifecycleTest, TheGameTickKeepsTheFrameTimeWhileTheFieldRunsFaster) {
    Game* game = Game::GetSingleton();
    game->Initial();
    game->StartGame();
    SportsData* arena = DataPool::GetSingleton()->getSportsData();
    ASSERT_NE(arena, nullptr);
    // Large enough that one minute cannot use it up. Even at triple speed 420000 would remain, so
    // a stop at zero cannot hide a wrong rate.
    arena->m_challengeCountdownMs = 600000;
    m_steps.clear();

    stage::Stage::Shared().GetScheduler().SetTimeScale(3.0f);
    // 3600 steps of 1/60 s make 60 s of frame time, which the tripled scale would turn into 180 s.
    for (int i = 0; i < 60 * 60; ++i) stage::Stage::Shared().Step(1.0f / 60.0f);
    // The scheduler belongs to the shared stage, so the normal scale is put back as soon as the
    // loop ends.
    stage::Stage::Shared().GetScheduler().SetTimeScale(1.0f);

    // Each tick loses less than 1 ms to truncation. A tick spanning two frames lasts 33.3 ms and
    // reports 33, and 1800 of those add up to 59400, inside the bounds below.
    unsigned totalMs = 0;
    for (const std::string& ms : StepsStartingWith("Frame ")) totalMs += static_cast<unsigned>(std::stoul(ms));
    // Whole milliseconds a tick lose a little; three times as much would be 180 s.
    EXPECT_GT(totalMs, 58000u);
    EXPECT_LE(totalMs, 60000u);
    EXPECT_EQ(arena->m_challengeCountdownMs, 600000 - static_cast<int>(totalMs))
        << "the arena's countdown falls by the frame time, not by the field's";
    game->Release();
}

// The user value carries the address of an int as a 64-bit integer, so that int must outlive the
// last event delivered to it.
void CountEvent(const tGameEventData*, std::uint64_t user) { ++*reinterpret_cast<int*>(user); }

TEST_F(GameLifecycleTest, LogOffWhileNotConnectedClosesTheBattlefieldAtOnceAndEndsAtTheLogo) {
    Game* game = Game::GetSingleton();
    game->Initial();
    game->StartGame();
    int closes = 0;
    int logos = 0;
    // Registered only after Initial, which sets up the event system.
    EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_BATTLEFIELD_CLOSE, CountEvent,
                                                             reinterpret_cast<std::uint64_t>(&closes));
    EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_LOGO_SHOW, CountEvent,
                                                             reinterpret_cast<std::uint64_t>(&logos));
    // Moves the state away from the logo first, so that ending at LOGO is a real change.
    MainGame::GetSingleton()->SetGameMainProState(MainGame::MAIN);

    game->logOffCallBack();

    // No tick runs between the log-off and this check, so an event that was merely queued would
    // still count 0.
    EXPECT_EQ(closes, 1) << "processed at once, not queued";
    EXPECT_EQ(logos, 1);
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::LOGO);
}

TEST_F(GameLifecycleTest, ForegroundWithoutBackgroundReleasesBeforeInitialising) {
    Game* game = Game::GetSingleton();
    game->Initial();
    m_steps.clear();
    // Nothing was released beforehand, so this call must first drop the live network and data
    // pool. The second foreground call finds them gone and only initialises.
    game->EnterForeground();
    game->EnterBackground();
    game->EnterForeground();
    // The network is released before the data pool and initialised after it, so it never runs here
    // without the pool. Other services report no step.
    const std::vector<std::string> expected = {
        "EnterForeground", "Release NetworkSystem", "Release DataPool", "Initial DataPool", "Initial NetworkSystem",
        "EnterBackground", "Release NetworkSystem", "Release DataPool",
        "EnterForeground", "Initial DataPool", "Initial NetworkSystem"};
    EXPECT_EQ(m_steps, expected);
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::LOGO);
}

TEST_F(GameLifecycleTest, InitialAndReInitialWithNewResTakeTheChosenServerFromItsSetting) {
    struct Case {
        const char* stored;  // "ServerId" before the call; null: not set (a first start)
        int chosen;
    };
    const Case cases[] = {{"7", 7}, {"12", 12}, {"", 0}, {nullptr, 0}};
    // Numbers the settings files, so the "31" stored at the end of one case cannot reach the next.
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(unset)");
        // The reset comes before the path and the store are set up, so each case starts the game
        // on its own fresh settings.
        testenv::ResetProcessState();
        sys::FileUtils::Shared().SetWritablePath(m_dir.Path());
        sys::KeyValueStore::Shared().Open(m_dir.File("settings-" + std::to_string(run++) + ".kv"));
        Game::sm_sdardPath = m_dir.Path();
        if (c.stored) {
            // A configured store, so the first-start pass leaves the choice alone.
            SettingData::Set(SettingData::EXIT_CONFIG, true);
            SettingData::SetStr(SettingData::SELECTSERVER, c.stored);
        }
        // No case expects -1, so a start that leaves the choice untouched fails. The same marker
        // is set again before the reload.
        Game::sm_SelectServer = -1;
        Game* game = Game::GetSingleton();
        game->Initial();
        EXPECT_EQ(Game::sm_SelectServer, c.chosen);

        // New resources: the tables and the data pool are reloaded and the choice read again.
        SettingData::SetStr(SettingData::SELECTSERVER, "31");
        Game::sm_SelectServer = -1;
        game->ReInitialWithNewRes();
        EXPECT_EQ(Game::sm_SelectServer, 31);
        game->Release();
    }
}

// Answers "isFirstRun" as told and files each call in the test's shared record.
class FirstRunHost final : public host::Backend {
public:
    // The record is borrowed, not owned, and must outlive this backend.
    FirstRunHost(std::vector<std::string>* record, std::string reply)
        : m_record(record), m_reply(std::move(reply)) {}
    // Succeeds for any method, but only "isFirstRun" gets the configured reply; others get an
    // empty text. The "host " prefix keeps these entries apart from the game's own steps in the
    // same list.
    host::Result CallStatic(const char* method, const char*, const std::vector<host::Arg>&) override {
        m_record->push_back(std::string("host ") + method);
        return host::Result{true, std::string(method) == "isFirstRun" ? m_reply : std::string()};
    }

private:
    std::vector<std::string>* m_record;
    std::string m_reply;
};

TEST_F(GameLifecycleTest, CheckFirstAsksTheHostFirstAndOnlyThenRunsTheFirstStartStep) {
    Game* game = Game::GetSingleton();
    game->Initial();
    struct Case {
        const char* reply;
        bool firstStart;  // a first run always needs the first-start update
        std::vector<std::string> steps;
    };
    // Only the reply "ok" means a first run. An empty or different text ends after the host call,
    // without the resource check.
    const Case cases[] = {
        {"ok", true, {"host isFirstRun", "checkFirst ResourceCheck"}},
        {"", false, {"host isFirstRun"}},
        {"no", false, {"host isFirstRun"}},
    };
    for (const Case& c : cases) {
        m_steps.clear();
        host::SetBackend(std::make_unique<FirstRunHost>(&m_steps, c.reply));
        EXPECT_EQ(game->checkFirst(), c.firstStart) << c.reply;
        EXPECT_EQ(m_steps, c.steps) << c.reply;
    }
    // The last backend still points at m_steps, so it is removed before the fixture goes away.
    host::SetBackend(nullptr);
}

}  // namespace
