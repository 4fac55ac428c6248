// The road against a faulty server: at a step of the road (a request the road makes, or a screen's
// answer) the relay cuts, resets or stalls the connection, or sends a frame the client cannot use. A
// cut or a frame that ends the connection logs off to the login screen with the main state's screens
// gone and the model released; a frame the client skips is skipped and the road goes on; a stall
// leaves the waiting indicator up until its time-out. After every fault the client logs in again
// through a clean relay and walks the road to its end, and the settings file is what it was.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "DataPool.h"
#include "Game.h"
#include "MainGame.h"
#include "ObjectManager.h"
#include "RoadKit.h"
#include "SceneManger.h"
#include "UI.h"
#include "UISystem.h"

namespace {

using nettest::RelayFault;
using nettest::RelayTrigger;
using roadtest::RoadTest;
using namespace std::chrono_literals;

// What the client does after the fault.
enum class Outcome {
    LogIn,  // the net-error reaction: back on the login screen, the main state gone
    Skip,   // the frame is logged and skipped; the road goes on to its end
    Stall,  // the waiting indicator stays up until its time-out, then the screen stays
    StallToLogin,  // the same, and the time-out brings back the login screen (the game not entered)
};

struct Case {
    RelayFault fault;
    RelayTrigger at;
    const char* step;  // what the road is doing there
    Outcome expect;
};

// The road's requests and answers (ids as on the wire):
//   40 login, answered by 41 the role list; 48 the name check and 42 the role (a new account);
//   43 enter, answered by the player's records and 44 ready; 102 the chapter's stages (103);
//   101 the fight on the level list, answered by 111 the fight record; ...
// Each fault at a handful of steps that cover the login, the main page, the map, the list and the
// battle; the table's size keeps the asan job within its minutes.
const Case kCases[] = {
    // A cut at a request: the request never reaches the server.
    {RelayFault::Close, RelayTrigger::Request(43), "the enter request", Outcome::LogIn},
    {RelayFault::Close, RelayTrigger::Request(102), "the chapter's stages", Outcome::LogIn},
    {RelayFault::Close, RelayTrigger::Request(101), "the fight request", Outcome::LogIn},
    {RelayFault::Close, RelayTrigger::Answer(41), "the role list", Outcome::LogIn},
    // A reset in place of an answer.
    {RelayFault::Reset, RelayTrigger::Request(43), "the enter request", Outcome::LogIn},
    {RelayFault::Reset, RelayTrigger::Request(101), "the fight request", Outcome::LogIn},
    // Half a frame, then the close.
    {RelayFault::CutMidFrame, RelayTrigger::Answer(41), "the role list", Outcome::LogIn},
    {RelayFault::CutMidFrame, RelayTrigger::Request(101), "the fight's answer", Outcome::LogIn},
    // Frames the client skips.
    {RelayFault::BadBody, RelayTrigger::Answer(41), "the role list", Outcome::Skip},
    {RelayFault::BadBody, RelayTrigger::Request(101), "the fight's answer", Outcome::Skip},
    {RelayFault::OverLength, RelayTrigger::Answer(41), "the role list", Outcome::Skip},
    {RelayFault::OverLength, RelayTrigger::Request(102), "the chapter's stages", Outcome::Skip},
    {RelayFault::UnknownId, RelayTrigger::Request(43), "the enter's answer", Outcome::Skip},
    {RelayFault::UnknownId, RelayTrigger::Request(101), "the fight's answer", Outcome::Skip},
    // Stalls: the request is held, nothing comes back.
    {RelayFault::Stall, RelayTrigger::Request(43), "the enter request", Outcome::StallToLogin},
    {RelayFault::Stall, RelayTrigger::Request(102), "the chapter's stages", Outcome::Stall},
    {RelayFault::Stall, RelayTrigger::Request(101), "the fight request", Outcome::Stall},
};

std::string Describe(const Case& c) {
    return std::string(nettest::FaultName(c.fault)) + " at " + c.at.Describe() + " (" + c.step + ")";
}

// Screens of the main state that must be gone after a log-off.
const char* const kMainLayouts[] = {"MainPage", "leveSceneUI", "copyscene", "battleresult"};

std::size_t ModelObjects() {
    DataPool* pool = DataPool::GetSingletonPtr();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    return objects ? objects->OwnedCount() : 0;
}

class RoadFaultTest : public RoadTest, public ::testing::WithParamInterface<RelayFault> {
protected:
    // Logs off (the one reaction) and waits for the login screen.
    void LogOff() {
        Game::GetSingleton()->logOffCallBack();
        ASSERT_TRUE(Client().FramesUntil([] { return roadtest::RunState() == MainGame::LOGIN; }, 30s));
    }

    // Back on the login screen with the main state gone and the model released.
    void ExpectLoggedOff(const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(Client().FramesUntil([] { return roadtest::RunState() == MainGame::LOGIN; }, 30s))
            << "run state " << roadtest::RunState();
        for (const char* layout : kMainLayouts) EXPECT_EQ(roadtest::ShownView(layout), nullptr) << layout;
        EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_LOGIN);
        EXPECT_EQ(ModelObjects(), m_freshModel) << "the model of the logged-off player is released";
        EXPECT_EQ(DataPool::GetSingleton()->getObjectManager()->getSelf(), nullptr);
    }

    void Run(const Case& c) {
        SCOPED_TRACE(Describe(c));
        LogOff();
        const int logOffs = Client().LogOffs();
        const int readErrors = GameLogLines("read network data error");
        const int unknown = GameLogLines("CheckPacketID(nPacketID) != XTRUE");
        Relay().Arm(c.fault, c.at);
        std::string why;
        switch (c.expect) {
            case Outcome::LogIn:
                ASSERT_TRUE(Client().WalkUntil([this] { return Relay().Struck(); }, 60s)) << "never struck";
                ExpectLoggedOff("after the fault");
                break;
            case Outcome::Skip:
                ASSERT_TRUE(Client().Walk(why)) << why;
                EXPECT_TRUE(Relay().Struck());
                EXPECT_EQ(Client().LogOffs(), logOffs) << "the connection stayed";
                if (c.fault == RelayFault::UnknownId)
                    EXPECT_GT(GameLogLines("CheckPacketID(nPacketID) != XTRUE"), unknown);
                else
                    EXPECT_GT(GameLogLines("read network data error"), readErrors);
                break;
            case Outcome::Stall:
            case Outcome::StallToLogin: {
                ASSERT_TRUE(Client().WalkUntil([this] { return Relay().Struck(); }, 60s)) << "never struck";
                ASSERT_TRUE(roadtest::Waiting()) << "the request raised the waiting indicator";
                // No answer is coming: the frames need not keep to wall time.
                Client().Hurry(true);
                const double struckAt = Client().StageSeconds();
                EXPECT_TRUE(Client().FramesUntil([] { return !roadtest::Waiting(); }, 30s));
                Client().Hurry(false);
                const double waited = Client().StageSeconds() - struckAt;
                EXPECT_GT(waited, 10.0) << "the indicator stays up until its time-out";
                EXPECT_LT(waited, 16.0) << "the indicator's time-out is 15 s";
                if (c.expect == Outcome::StallToLogin) {
                    EXPECT_TRUE(Client().FramesUntil([] { return roadtest::RunState() == MainGame::LOGIN; }, 10s));
                }
                // The stalled connection is cut at last: the net-error reaction.
                Relay().Clear();
                ExpectLoggedOff("after the stalled connection was cut");
                break;
            }
        }
        EXPECT_EQ(SettingsFile(), m_settings) << "the fault changed no setting";
        Relay().Clear();
        // Logs in again through the clean relay and walks the road to its end.
        ASSERT_TRUE(Client().Walk(why)) << "after the fault: " << why;
        EXPECT_EQ(SettingsFile(), m_settings);
    }

    std::size_t m_freshModel = 0;
    std::string m_settings;
};

TEST_P(RoadFaultTest, AtEachStepTheClientReactsThenWalksTheRoadAgain) {
    m_freshModel = ModelObjects();
    std::string why;
    // The first walk makes the account's role; its settings are what every fault must leave alone.
    ASSERT_TRUE(Client().Walk(why)) << why;
    LogOff();
    ASSERT_TRUE(Client().Walk(why)) << why;
    m_settings = SettingsFile();
    ASSERT_FALSE(m_settings.empty());
    for (const Case& c : kCases) {
        if (c.fault != GetParam()) continue;
        Run(c);
        if (HasFatalFailure()) return;
    }
}

TEST_F(RoadTest, SmokeCleanWalk) {
    std::string why;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Client().Walk(why)) << why;
    const auto first = std::chrono::steady_clock::now();
    Game::GetSingleton()->logOffCallBack();
    ASSERT_TRUE(Client().Walk(why)) << why;
    const auto second = std::chrono::steady_clock::now();
    std::string req, ans;
    for (int id : Relay().Requests()) req += std::to_string(id) + " ";
    for (int id : Relay().Answers()) ans += std::to_string(id) + " ";
    std::printf("requests: %s\nanswers: %s\n", req.c_str(), ans.c_str());
    std::printf("walks: %.2f s, %.2f s; stage %.1f s; settings:\n%s\n", std::chrono::duration<double>(first - start).count(),
                std::chrono::duration<double>(second - first).count(), Client().StageSeconds(), SettingsFile().c_str());
}

INSTANTIATE_TEST_SUITE_P(Faults, RoadFaultTest,
                         ::testing::Values(RelayFault::Close, RelayFault::Reset, RelayFault::CutMidFrame,
                                           RelayFault::BadBody, RelayFault::OverLength, RelayFault::UnknownId,
                                           RelayFault::Stall),
                         [](const ::testing::TestParamInfo<RelayFault>& info) {
                             std::string name = nettest::FaultName(info.param);
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
