// Root object: service order, tick order and truncation, background and log-off.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EventSystem.h"
#include "Game.h"
#include "MainGame.h"
#include "MainTick.h"
#include "NetworkSystem.h"
#include "TestEnv.h"
#include "stage/Stage.h"

namespace {

class GameLifecycleTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        Game::SetStepObserver([this](const char* step) { m_steps.emplace_back(step); });
    }

    std::vector<std::string> StepsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& s : m_steps) {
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
    const std::vector<std::string> releaseOrder = {
        "MainGame",       "DataPool",       "SoundSystem", "UISystem",      "NetworkSystem", "EventSystem",
        "DataBaseSystem", "SceneManger",    "ResourceSystem", "SystemTimer", "ResourceCheck", "MainTick"};

    Game* game = Game::GetSingleton();
    game->Initial();
    EXPECT_EQ(StepsStartingWith("Initial "), initialOrder);
    game->Release();
    EXPECT_EQ(StepsStartingWith("Release "), releaseOrder);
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
    game->Release();
    EXPECT_EQ(StepsStartingWith("Release "), (std::vector<std::string>{"MainTick"}));
    Game::ReleaseSingleton();  // destructor releases again: still harmless
}

TEST_F(GameLifecycleTest, ScheduledTickTruncatesTheFrameToWholeMilliseconds) {
    struct Case {
        float dt;
        unsigned ms;
    };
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
    stage::Stage::Shared().Step(0.01f);
    EXPECT_EQ(StepsStartingWith("Frame ").size(), 2u) << "a short frame waits for the interval";
    stage::Stage::Shared().Step(0.0123f);
    EXPECT_EQ(StepsStartingWith("Frame ").back(), "22") << "the tick gets the time since it last ran";
    game->Release();
    stage::Stage::Shared().Step(0.05f);
    EXPECT_EQ(StepsStartingWith("Frame ").size(), 3u) << "a released game is no longer ticked";
}

void CountEvent(const tGameEventData*, std::uint64_t user) { ++*reinterpret_cast<int*>(user); }

TEST_F(GameLifecycleTest, LogOffWhileNotConnectedClosesTheBattlefieldAtOnceAndEndsAtTheLogo) {
    Game* game = Game::GetSingleton();
    game->Initial();
    game->StartGame();
    int closes = 0;
    int logos = 0;
    EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_BATTLEFIELD_CLOSE, CountEvent,
                                                             reinterpret_cast<std::uint64_t>(&closes));
    EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_LOGO_SHOW, CountEvent,
                                                             reinterpret_cast<std::uint64_t>(&logos));
    MainGame::GetSingleton()->SetGameMainProState(MainGame::MAIN);

    game->logOffCallBack();

    EXPECT_EQ(closes, 1) << "processed at once, not queued";
    EXPECT_EQ(logos, 1);
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::LOGO);
}

TEST_F(GameLifecycleTest, ForegroundWithoutBackgroundReleasesBeforeInitialising) {
    Game* game = Game::GetSingleton();
    game->Initial();
    m_steps.clear();
    game->EnterForeground();
    game->EnterBackground();
    game->EnterForeground();
    const std::vector<std::string> expected = {
        "EnterForeground", "Release NetworkSystem", "Release DataPool", "Initial DataPool", "Initial NetworkSystem",
        "EnterBackground", "Release NetworkSystem", "Release DataPool",
        "EnterForeground", "Initial DataPool", "Initial NetworkSystem"};
    EXPECT_EQ(m_steps, expected);
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::LOGO);
}

}  // namespace
