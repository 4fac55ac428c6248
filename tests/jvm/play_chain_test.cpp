// The whole entry road under a real JVM: the desktop host in play mode runs the play copy of the library
// against the development game server, twice on one server (a new account, then its existing role).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DevServerProcess.h"
#include "TempDir.h"

extern char** environ;

namespace {

struct HostRun {
    int exitCode = -1;  // -1: killed (a signal, or no end within the time allowed)
    std::string output;
};

// Runs the host in play mode with its own storage and settings folders, collecting its output; the
// server's lines are collected meanwhile so its pipe never fills.
HostRun RunHost(nettest::DevServerProcess& server, const std::string& sdcard, const std::string& writable,
                const std::string& shots, int timeoutSeconds) {
    HostRun run;
    std::vector<std::string> args = {JVM_JAVA,
                                     "-Dgame.host.echo=true",
                                     "-Dgame.sdcard=" + sdcard,
                                     "-cp",
                                     PLAY_HOST_JAR,
                                     "com.sarvane.game.DesktopRenderer",
                                     "--play",
                                     "127.0.0.1:" + std::to_string(server.HttpPort()),
                                     PLAY_LIBRARY,
                                     "0.5",
                                     "30"};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("GAME_WRITABLE_PATH=", 0) != 0 && entry.rfind("GAME_PLAY_SHOTS=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("GAME_WRITABLE_PATH=" + writable);
    if (!shots.empty()) env.push_back("GAME_PLAY_SHOTS=" + shots);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    char buffer[4096];
    for (;;) {
        server.Collect();
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd watch{ends[0], POLLIN, 0};
        if (::poll(&watch, 1, 100) <= 0) continue;
        const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

// The development table set, as the build packed it, copied into a fresh storage folder.
void CopyTables(const testenv::TempDir& storage) {
    namespace fs = std::filesystem;
    fs::create_directories(storage.File("phone/config"));
    for (const auto& entry : fs::directory_iterator(DEV_TABLES_DIR)) {
        if (entry.path().extension() == ".tab")
            fs::copy_file(entry.path(), storage.File("phone/config/" + entry.path().filename().string()));
    }
}

// The request ids the server read after its first `from` lines, in order of first arrival; the item-list
// request (20) is asked once per container, so each of its arrivals counts.
std::vector<int> RequestsSeen(const std::vector<std::string>& lines, std::size_t from) {
    std::vector<int> ids;
    std::set<int> seen;
    for (std::size_t i = from; i < lines.size(); ++i) {
        int conn = 0, id = 0, length = 0;
        if (std::sscanf(lines[i].c_str(), "read conn=%d id=%d len=%d", &conn, &id, &length) != 3) continue;
        if (id == 20 || seen.insert(id).second) ids.push_back(id);
    }
    return ids;
}

int CountLines(const std::vector<std::string>& lines, std::size_t from, const std::string& prefix) {
    int count = 0;
    for (std::size_t i = from; i < lines.size(); ++i) count += lines[i].rfind(prefix, 0) == 0;
    return count;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PlayChainTest, NewAccountThenExistingRoleReachTheMainState) {
    nettest::DevServerProcess server;
    ASSERT_TRUE(server.Running());
    const std::vector<int> after = {43, 45, 1, 60, 445, 20, 20, 20, 80, 233, 121, 210, 250, 483, 464, 47};
    struct Case {
        const char* name;
        std::vector<int> first;  // the requests before those every entry sends
        bool shots;
    };
    const Case cases[] = {
        {"a new account", {40, 48, 42}, true},
        {"the role made by the first run", {40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testenv::TempDir storage;
        testenv::TempDir writable;
        testenv::TempDir shots;
        CopyTables(storage);
        server.Collect();
        const std::size_t from = server.Lines().size();

        const HostRun run = RunHost(server, storage.Path(), writable.Path(), c.shots ? shots.Path() : "", 90);
        // The server has seen the connection end before the host's process ended.
        ASSERT_TRUE(server.WaitForLine("close conn=", from, 5000)) << run.output;

        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Has(run.output, "play: main state reached in ")) << run.output;
        EXPECT_TRUE(Has(run.output, "play: scene 1 running, the main page shown in it")) << run.output;
        EXPECT_TRUE(Has(run.output, "host: released, done")) << run.output;
        EXPECT_FALSE(Has(run.output, "table file missing")) << run.output;
        EXPECT_FALSE(Has(run.output, "host: the driver never reported its end"));
        // The SDK login is asked for once and answered once, between frames.
        EXPECT_TRUE(Has(run.output, "host: SDKLogin()\n"));
        EXPECT_EQ(run.output.find("host: SDKLogin()"), run.output.rfind("host: SDKLogin()"));

        std::vector<int> expected = c.first;
        expected.insert(expected.end(), after.begin(), after.end());
        EXPECT_EQ(RequestsSeen(server.Lines(), from), expected);
        // One connection, closed: none is left open.
        EXPECT_EQ(CountLines(server.Lines(), from, "accept conn="), 1);
        EXPECT_EQ(CountLines(server.Lines(), from, "close conn="), 1);

        if (c.shots) {
            // The pictures of the run are PNG pictures that are not blank.
            const std::string command = std::string(SHOT_CHECK) + " " + shots.Path() + " >/dev/null 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << "shots in " << shots.Path();
        }
    }
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
