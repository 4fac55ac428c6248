// The whole client in the test's process, walking the road a player walks: the login screen's enter
// item (and the channel SDK's login it asks for), the role creation screen's next on a new account,
// the notice board's close, the main page's way to the chapter map, chapter 1, the fight on its newest
// stage (its story tapped through) while the role has the action points for it, the battle and its
// result, the level list's close back to the map. It taps only the screens' own buttons, through the stage's
// touches, when a finger could reach them (never while the waiting indicator is up).
//
// Use:
//   roadtest::RoadClient client(storage, serverListHost);   // a started game on a storage folder
//   std::string why;
//   ASSERT_TRUE(client.Walk(why)) << why;                    // from wherever it stands to the map
//   client.FramesUntil([&] { return ...; });
// The game server is whatever the server list names; the client's settings live in the process's
// key/value store (testenv::CleanTest's).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "DevServerProcess.h"
#include "FaultRelay.h"
#include "LoopbackHttpServer.h"
#include "TempDir.h"
#include "TestEnv.h"

class BaseView;

namespace stage {
class MenuButton;
}

namespace testenv {
class RecordingHost;
}

namespace roadtest {

// Fills a storage folder as a fresh installation holds it: the development tables the build packed,
// the armature descriptions and the screens' layouts.
void FillStorage(const testenv::TempDir& storage);

// The server-list file of one open server, 127.0.0.1:`gamePort`, updated from `updateOrigin`.
std::string ServerList(int gamePort, const std::string& updateOrigin);

// Run state of the client and the screens the road checks.
int RunState();
// The screen of that layout shows with its view on stage.
BaseView* ShownView(const char* layout);
// The waiting indicator is up.
bool Waiting();
// The login screen shows.
bool LoginShown();
// A node of that name is on the running scene.
bool OnStage(const std::string& name);

// The steps of the road, in order.
enum class Step { Login, Role, Board, Map, Chapter, Fight, Battle, List, Done };
const char* StepName(Step step);

class RoadClient {
public:
    // Starts the game (start-up, then the logo state) on `storage` with the server list from
    // `serverListHost` ("127.0.0.1:PORT"), the account `uid`.
    RoadClient(const testenv::TempDir& storage, const std::string& serverListHost, const std::string& uid);
    // Closes the game: the root object and its services go.
    ~RoadClient();
    RoadClient(const RoadClient&) = delete;
    RoadClient& operator=(const RoadClient&) = delete;

    // Walks from wherever the client stands (any run state) to the road's end: back on the chapter
    // map after a won fight. False with a line why when that did not happen within `limit` of wall time.
    bool Walk(std::string& why, std::chrono::milliseconds limit = std::chrono::seconds(120));
    // Steps frames, walking the road meanwhile, until `done` holds; false when `limit` of wall time
    // passed first.
    bool WalkUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
    // Steps frames without tapping until `done` holds; false when `limit` of wall time passed first.
    bool FramesUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(30));
    // One frame of 1/45 s. While the waiting indicator is up, the frames keep to wall time (so the
    // indicator's time-out never runs ahead of a slow answer) unless `Hurry` was asked.
    void Frame();
    // Waiting frames run as fast as the others: the test knows no answer is coming.
    void Hurry(bool hurry) { m_hurry = hurry; }

    Step CurrentStep() const { return m_step; }
    // Stage seconds stepped so far, and when the waiting indicator last came up.
    double StageSeconds() const { return m_stageSeconds; }
    double WaitingSince() const { return m_waitingSince; }
    // Called every few frames (a test collects the server's output there).
    void OnIdle(std::function<void()> idle) { m_idle = std::move(idle); }
    // Log-offs seen (the run state fell back to the logo from a later one).
    int LogOffs() const { return m_logOffs; }
    // Whole walks done, and those that left the level list without a fight: the role had too few
    // action points left for it.
    int Walks() const { return m_walks; }
    int FightsSkipped() const { return m_fightsSkipped; }

private:
    // The road's tap for this frame.
    void Drive();
    void Advance(Step next);
    bool Tap(stage::MenuButton* button);

    testenv::RecordingHost* m_host = nullptr;
    Step m_step = Step::Login;
    int m_lastState = -1;
    int m_sdkLogins = 0;  // SDK login calls answered
    bool m_boardClosed = false;
    int m_tapWaitFrames = 0;  // frames to wait after a tap before the next one
    int m_frames = 0;
    int m_logOffs = 0;
    int m_walks = 0;
    int m_fightsSkipped = 0;
    double m_stageSeconds = 0;
    double m_waitingSince = 0;
    bool m_wasWaiting = false;
    bool m_hurry = false;
    std::chrono::steady_clock::time_point m_lastFrame;
    std::function<void()> m_idle;
};

// The road's world: the development server, the fault relay in front of its game port, a server-list
// host that names the relay (the update host stays the development server's), a storage folder, and
// the client started on them. Every test starts clean (testenv::CleanTest); the settings live in its
// temporary folder.
class RoadTest : public testenv::CleanTest {
protected:
    void SetUp() override;
    void TearDown() override;

    RoadClient& Client() { return *m_client; }
    nettest::FaultRelay& Relay() { return *m_relay; }
    nettest::DevServerProcess& Server() { return *m_server; }
    // A new development server (its one account has no role yet) behind the relay and the list.
    void RestartServer();
    // The settings file as it is now.
    std::string SettingsFile() const;
    // Lines of the game's log files (in the storage folder) that hold `text`.
    int GameLogLines(const std::string& text) const;

    std::unique_ptr<nettest::DevServerProcess> m_server;
    testhttp::LoopbackHttpServer m_list;
    testenv::TempDir m_storage;
    std::unique_ptr<nettest::FaultRelay> m_relay;
    std::unique_ptr<RoadClient> m_client;
};

}  // namespace roadtest
