// Test fixture for the entry screens: a started-up game over a temporary storage folder, its texts
// and armature descriptions, a recording host and a loopback HTTP server as server-list and update host.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LoopbackHttpServer.h"
#include "RecordingHost.h"
#include "ScreenDriver.h"
#include "TestEnv.h"

class UI;

namespace testenv {

// One row of a server list.
struct ServerRow {
    ServerRow(int serverId, int serverState, std::string serverName = "")
        : id(serverId), state(serverState), name(std::move(serverName)) {}
    int id;
    int state;
    std::string name;  // "S<id>" when empty
};

// How to use:
//
//   class MyTest : public testenv::EntryTest {};
//   TEST_F(MyTest, ...) {
//       ServeList({{3, 1}, {4, 0}});   // the channel's list on the loopback host
//       StartGame();                   // run state 0: the logo screen
//       ...
//   }
//
// Game::Initial has run (not StartGame): the screens exist, nothing is shown yet.
class EntryTest : public CleanTest {
protected:
    // Paths on the loopback host.
    static constexpr const char* kStatusPath = "/farnock/Server/android/Status/v1.11.0.txt";
    static constexpr const char* kListPath = "/farnock/Server/android/97/Selectserver.tab";
    static constexpr const char* kTestListPath = "/farnock/Server/android/Test/SelectServer1.11.0.tab";
    // The notice board and the update files of server `id`.
    static std::string PlacardPath(int id);
    static std::string ResourceVersionPath(int id, const std::string& current);
    static constexpr const char* kBinVersionPath = "/farnock/android/pkg/platform97/version_1.11.0.txt";

    void SetUp() override;
    void TearDown() override;

    // The list text: every server on 127.0.0.1 with this loopback server as its update host.
    std::string ListText(const std::vector<ServerRow>& rows) const;
    // Serves the list at the channel's path and the status "0".
    void ServeList(const std::vector<ServerRow>& rows);

    // Game::StartGame: the logo run state.
    void StartGame();
    // From the start: the login run state and one tick, so the login screen shows.
    void EnterLogin();
    // Steps until `done` (false, with a failure, when it never held).
    bool StepUntil(const std::function<bool()>& done);
    // Steps whole frames for this much stage time.
    void RunFor(float seconds) { m_driver.RunFor(seconds); }

    // The controller of that class name.
    UI* ControllerOf(const std::string& className) const;
    bool Shown(const std::string& className) const;

    testhttp::LoopbackHttpServer m_http;
    stage::testing::ScreenDriver m_driver;
    RecordingHost* m_host = nullptr;
};

}  // namespace testenv
