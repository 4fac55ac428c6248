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
    None,   // the fault does not apply at this step
    LogIn,  // the net-error reaction: back on the login screen, the main state gone, the model released
    Skip,   // the frame is logged and skipped; the road goes on to its end on the same connection
    Stall,  // the waiting indicator stays up until its time-out, then goes; the screen stays
    StallToLogin,   // the same, and as the game was not entered the login screen comes back with the
                    // enter time-out
    StallToUnlock,  // on the login screen: the indicator goes when the enter item's 8 s lock ends
};
constexpr Outcome L = Outcome::LogIn, S = Outcome::Skip, W = Outcome::Stall, WL = Outcome::StallToLogin,
                  WU = Outcome::StallToUnlock, N = Outcome::None;

constexpr RelayFault kFaults[] = {RelayFault::Close,       RelayFault::Reset,   RelayFault::Stall,
                                  RelayFault::CutMidFrame, RelayFault::BadBody, RelayFault::OverLength,
                                  RelayFault::UnknownId};
constexpr int kFaultCount = sizeof kFaults / sizeof kFaults[0];

// Each step of the road and what each fault there leads to, in the order of kFaults: close, reset,
// stall, cut mid-frame, unreadable body, length above the largest body, unknown id. A request's cut,
// reset or stall takes the request itself; the frame faults at a request strike on its first answer,
// so they are listed at the answers. The steps of a new account (the name check, the role) are walked
// on an account of their own.
struct Step {
    RelayTrigger at;
    const char* what;
    bool newAccount;
    Outcome expect[kFaultCount];
};

const Step kSteps[] = {
    // trigger, step, new account, {close, reset, stall, cut, unreadable, too long, unknown id}
    {RelayTrigger::Request(40), "the role list request", false, {L, L, WU, N, N, N, N}},
    {RelayTrigger::Answer(41), "the role list", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(48), "the name check", true, {L, L, W, N, N, N, N}},
    {RelayTrigger::Answer(5), "the name check's result", true, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(42), "the role creation", true, {L, L, W, N, N, N, N}},
    {RelayTrigger::Request(43), "the role's data request", false, {L, L, WL, N, N, N, N}},
    {RelayTrigger::Answer(61), "the player's record", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Answer(446), "the VIP state", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Answer(21), "an item container", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Answer(81), "the heroes", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Answer(44), "the data is ready", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(102), "the chapter's stages request", false, {L, L, WL, N, N, N, N}},
    {RelayTrigger::Answer(103), "the chapter's stages", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(45), "the enter request", false, {L, L, WL, N, N, N, N}},
    {RelayTrigger::Answer(46), "the enter's answer", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(1), "the first heartbeat", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Request(60), "the player's record request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Request(445), "the VIP request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Request(20), "the item container request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Request(80), "the heroes request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Request(233), "the achievements request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Answer(234), "the achievements", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(121), "the mail box request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Answer(122), "the mail box", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(210), "the activities request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Answer(211), "the activities", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(183), "the badge counts request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Answer(182), "the badge counts", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(250), "the missions request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Answer(251), "the missions", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(483), "the hand books request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Answer(484), "the hand books", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(464), "the friends request", false, {L, L, W, N, N, N, N}},
    {RelayTrigger::Answer(463), "the friends", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Request(101), "the fight request", false, {L, L, W, N, N, N, N}},
    // The input ring holds the largest fight record: a frame one byte above it still arrives whole and
    // is skipped.
    {RelayTrigger::Answer(100), "the fight record", false, {L, L, N, L, S, S, S}},
    {RelayTrigger::Answer(104), "the stage's new state", false, {L, L, N, L, S, S, S}},
};

std::string Describe(RelayFault fault, const Step& step) {
    return std::string(nettest::FaultName(fault)) + " at " + step.at.Describe() + " (" + step.what + ")";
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
            << "run state " << roadtest::RunState() << ", waiting " << roadtest::Waiting()
            << ", relay links open " << Relay().Open();
        for (const char* layout : kMainLayouts) EXPECT_EQ(roadtest::ShownView(layout), nullptr) << layout;
        EXPECT_FALSE(roadtest::Waiting()) << "no request is waited for on a new connection";
        EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_LOGIN);
        EXPECT_EQ(ModelObjects(), m_freshModel) << "the model of the logged-off player is released";
        EXPECT_EQ(DataPool::GetSingleton()->getObjectManager()->getSelf(), nullptr);
    }

    void Run(RelayFault fault, const Step& step, Outcome expect) {
        SCOPED_TRACE(Describe(fault, step));
        const auto start = std::chrono::steady_clock::now();
        struct Report {
            std::string what;
            std::chrono::steady_clock::time_point start;
            ~Report() {
                std::printf("fault case: %s, %.2f s\n", what.c_str(),
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                std::fflush(stdout);
            }
        } report{Describe(fault, step), start};
        LogOff();
        // The development server keeps one account: a new server is a new account.
        if (step.newAccount) RestartServer();
        const int logOffs = Client().LogOffs();
        const int readErrors = GameLogLines("read network data error");
        const int unknown = GameLogLines("CheckPacketID(nPacketID) != XTRUE");
        Relay().Arm(fault, step.at);
        std::string why;
        switch (expect) {
            case Outcome::None:
                return;
            case Outcome::LogIn:
                ASSERT_TRUE(Client().WalkUntil([this] { return Relay().Struck(); }, 20s)) << "never struck";
                ExpectLoggedOff("after the fault");
                break;
            case Outcome::Skip:
                ASSERT_TRUE(Client().Walk(why)) << why;
                EXPECT_TRUE(Relay().Struck());
                EXPECT_EQ(Client().LogOffs(), logOffs) << "the connection stayed";
                if (fault == RelayFault::UnknownId)
                    EXPECT_GT(GameLogLines("CheckPacketID(nPacketID) != XTRUE"), unknown);
                else
                    EXPECT_GT(GameLogLines("read network data error"), readErrors);
                break;
            case Outcome::Stall:
            case Outcome::StallToLogin:
            case Outcome::StallToUnlock: {
                ASSERT_TRUE(Client().WalkUntil([this] { return Relay().Struck(); }, 20s)) << "never struck";
                // No answer is coming: the frames need not keep to wall time. The held request (or the
                // next one, after a heartbeat) has raised the waiting indicator.
                Client().Hurry(true);
                ASSERT_TRUE(Client().FramesUntil([] { return roadtest::Waiting(); }, 10s));
                const double upAt = Client().WaitingSince();
                EXPECT_TRUE(Client().FramesUntil([] { return !roadtest::Waiting(); }, 30s));
                Client().Hurry(false);
                const double waited = Client().StageSeconds() - upAt;
                if (expect == Outcome::StallToUnlock) {
                    EXPECT_GT(waited, 6.0) << "the indicator stays up until the enter item's lock ends";
                    EXPECT_LT(waited, 8.5) << "the enter item's lock is 8 s from the tap";
                } else {
                    EXPECT_GT(waited, 14.5) << "the indicator stays up until its time-out";
                    EXPECT_LT(waited, 15.5) << "the indicator's time-out is 15 s";
                }
                if (expect == Outcome::StallToLogin) {
                    // The game was not entered: the login screen comes back with the enter time-out.
                    EXPECT_TRUE(Client().FramesUntil(
                        [] { return roadtest::LoginShown() && roadtest::OnStage("enter timeout dialog"); },
                        10s));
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
        const int skipped = Client().FightsSkipped();
        ASSERT_TRUE(Client().Walk(why)) << "after the fault: " << why;
        EXPECT_EQ(Client().FightsSkipped(), skipped) << "the recovery walk fought";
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
    int column = 0;
    while (kFaults[column] != GetParam()) ++column;
    int fights = 0;
    for (const Step& step : kSteps) {
        if (step.expect[column] == Outcome::None) continue;
        // The development server's role has action points for 16 fights and never gets spent ones
        // back: a fresh server (a fresh account) now and then keeps every recovery walk's fight.
        if (++fights % 6 == 0 && !step.newAccount) {
            RestartServer();
            LogOff();
            ASSERT_TRUE(Client().Walk(why)) << why;
            m_settings = SettingsFile();
        }
        Run(GetParam(), step, step.expect[column]);
        if (HasFatalFailure()) return;
    }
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
