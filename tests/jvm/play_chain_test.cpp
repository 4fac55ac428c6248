// The whole road under a real JVM: the desktop host in play mode runs the play copy of the library
// against the development game server, three times on one server and one installation (a new account on
// its first run, then its existing role twice), through the real logo, update (first run), login and
// role creation screens to the real main page, then the campaign: the chapter map, chapter 1's level
// list, the fight on its newest stage, the battle, the fight result, the list with the stage passed and
// back to the map, then the starting hero's level-up, advance and awakening; the third run's fight, on the chapter's last stage, tells the story first and opens
// the next chapter. The driver only taps the screens' own buttons.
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
#include "stage/Renderer.h"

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
                                     "2",
                                     "90"};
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

// A fresh storage folder as scripts/play makes it: the development table set as the build packed it,
// the armature descriptions, one folder each, and the screens' layouts.
void FillStorage(const testenv::TempDir& storage) {
    namespace fs = std::filesystem;
    fs::create_directories(storage.File("phone/config"));
    for (const auto& entry : fs::directory_iterator(DEV_TABLES_DIR)) {
        if (entry.path().extension() == ".tab")
            fs::copy_file(entry.path(), storage.File("phone/config/" + entry.path().filename().string()));
    }
    for (const auto& entry : fs::directory_iterator(RESOURCES_PHONE_DIR)) {
        if (entry.is_directory() && entry.path().filename() != "config")
            fs::copy(entry.path(), storage.File("phone/" + entry.path().filename().string()),
                     fs::copy_options::recursive);
    }
    fs::copy(RESOURCES_LAYOUTS_DIR, storage.File("layouts"), fs::copy_options::recursive);
}

// Where `part` first stands in `text`; npos when it does not.
std::size_t At(const std::string& text, const std::string& part) {
    return text.find(part);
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

TEST(PlayChainTest, NewAccountThenExistingRoleWalkTheEntryAndCampaignRoads) {
    nettest::DevServerProcess server;
    ASSERT_TRUE(server.Running());
    // 102: the player record names the furthest chapter, whose stage list the client asks for; 183: the
    // main page asks for the badge counts as it builds; 101: the stage's fight; 28, 93 and 589: the starting
    // hero's level-up, advance and awakening; 725: the magic book's
    // record, give-up and chest; 86: the lottery's draw; 47: the close; 62: the line-up changes; 727 and
    // 152: the ranking and the rival's line-up.
    const std::vector<int> after = {43,  102, 45,  1,   60,  445, 20,  20,  20, 80,  233, 121, 210, 183,
                                    250, 483, 464, 101, 28,  93,  589, 62,  727, 152, 725, 86, 47};
    struct Case {
        const char* name;
        std::vector<int> first;  // the requests before those every entry sends
        bool firstRun;           // a fresh installation: the update screen copies the packaged files
        bool shots;
        const char* stages;  // the level list's line on the fought stage after the fight
        bool lastStage;      // the chapter's last stage: its story first, then the next chapter opens
        int bookSlot;                   // the slot the magic book road fills
        std::vector<std::string> book;  // the magic book road's lines on that slot after its give-up
        std::vector<std::string> growth;  // the growth steps' lines: level, grow rate and stage before and after
        bool lastUnits;  // the level-up uses the last units: the screen asks whether to go to the shop
    };
    const Case cases[] = {
        {"a new account",
         {40, 48, 42},
         true,
         true,
         "play: stage 1001 status 2 with 3 stars; stage 1002 status 1",
         false,
         1,
         {"play: book 1 slot 1 level 0 to 1", "play: tapping the slot's small chest at ",
          "play: book 1 slot 1 small chest taken"},
         // Ten units of 30 experience take a hero needing 50, 100 and 150 from level 1 to 4; each run
         // spends two copies of the starting hero and one stage.
         {"play: level-up: Yagu level 1 to 4", "play: advance: Yagu grow rate 0 to 1",
          "play: awakening: Yagu stage 0 to 1"},
         false},
        {"the role made by the first run, on the same installation",
         {40},
         false,
         false,
         "play: stage 1002 status 2 with 3 stars; stage 1003 status 1",
         false,
         1,
         {"play: book 1 slot 1 level 1 to 2", "play: book 1 slot 1 small chest already taken"},
         {"play: level-up: Yagu level 4 to 5", "play: advance: Yagu grow rate 1 to 2",
          "play: awakening: Yagu stage 1 to 2"},
         false},
        {"the third run: chapter 1's last stage",
         {40},
         false,
         false,
         "play: stage 1003 status 2 with 3 stars; the chapter's last stage",
         true,
         2,
         {"play: book 1 slot 2 level 0 to 1",
          "play: tapping the slot's small chest at ", "play: book 1 slot 2 small chest taken"},
         {"play: level-up: Yagu level 5 to 6", "play: advance: Yagu grow rate 2 to 3",
          "play: awakening: Yagu stage 2 to 3"},
         true},
    };
    // One installation for both runs: its storage and settings folders stay.
    testenv::TempDir storage;
    testenv::TempDir writable;
    FillStorage(storage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testenv::TempDir shots;
        server.Collect();
        const std::size_t from = server.Lines().size();

        const HostRun run =
            RunHost(server, storage.Path(), writable.Path(), c.shots ? shots.Path() : "", 150);
        // The server has seen the connection end before the host's process ended.
        ASSERT_TRUE(server.WaitForLine("close conn=", from, 5000)) << run.output;

        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Has(run.output, "play: main state reached in ")) << run.output;
        EXPECT_TRUE(Has(run.output, "play: scene 1 running, the main page MainPageUIView shown in it"))
            << run.output;
        EXPECT_TRUE(Has(run.output, "host: released, done")) << run.output;
        EXPECT_FALSE(Has(run.output, "table file missing")) << run.output;
        EXPECT_FALSE(Has(run.output, "stage: no armature")) << run.output;
        // Every screen of the road built from its shipped layout, the bars it embeds included.
        EXPECT_FALSE(Has(run.output, "BaseView: no layout")) << run.output;
        EXPECT_FALSE(Has(run.output, "no such file in the search paths")) << run.output;
        // The real entry screens, in their order: the logo's status request, its decision (on a first
        // run the update screen's copy, reported done by the host a frame later), the login screen,
        // whose enter item the driver taps once it shows, for a new account the role creation screen,
        // whose next the driver taps (the screen checks the name, then asks for the role), then the
        // main page with the notice board over it, which the driver closes.
        std::vector<std::string> road = {
            "temp = http://127.0.0.1:" + std::to_string(server.HttpPort()) +
                "/farnock/Server/android/Status/v1.11.0.txt",
            "host: isFirstRun()\n",
        };
        if (c.firstRun) {
            road.insert(road.end(), {"host: copyFileToSDCard()\n", "host: the packaged files are copied\n",
                                     "----------------------------------------ResourceCheck::onSuccess"});
        }
        road.insert(road.end(), {
                                    "play: run state 2 after ",
                                    "/farnock/android/res/server1/placardData.xml",
                                    "play: tapping the enter item at ",
                                    "host: SDKLogin()\n",
                                });
        if (c.firstRun) road.insert(road.end(), {"play: run state 3 after ", "play: tapping next at "});
        // The campaign: the navigation bar's fight opens the map, chapter 1's button its level list (its
        // stage list came with the entry), the newest stage's fight button the battle (the chapter's last
        // stage tells its story first), the victory's confirm returns to the list, which shows the stage
        // passed, and its close leads back to the map.
        road.insert(road.end(),
                    {"play: main state reached in ", "play: tapping the notice board's close at ",
                     "play: the main page shows after ", "play: tapping the navigation bar's fight at ",
                     "play: the chapter map shows after ", "play: tapping chapter 1 at ",
                     "play: the level list shows after ", "play: tapping the newest stage's fight at "});
        if (c.lastStage) road.push_back("play: tapping the story dialogue at ");
        road.insert(road.end(), {"play: run state 5 after ", "play: the battle plays after ",
                                 "play: tapping the fight result's confirm at ", "play: run state 4 after "});
        // The way back shows the list and tells it the next chapter opened in one go.
        if (c.lastStage) road.push_back("play: GAME_EVENT_LEVELLIST_TIPS: the fight opened the next chapter");
        road.insert(road.end(), {"play: the level list shows again after ", c.stages});
        // The cleared chapter's questions (the chest's, then the next chapter's): the driver stays.
        if (c.lastStage) road.push_back("play: tapping the chapter-cleared question's cancel at ");
        road.insert(road.end(),
                    {"play: tapping the level list's close at ", "play: the chapter map shows again after ",
                     "play: tapping the navigation bar's line-up at ", "play: the line-up detail shows after ",
                     "play: the line-up detail shows 2 heroes; the starting hero wears 2 pieces of one set, "
                     "both ringed",
                     "play: tapping the starting hero's picture at ", "play: the hero detail shows after ",
                     "play: tapping the hero detail's close at ", "play: the line-up detail shows again after ",
                     "play: the campaign road is walked after "});
        // The starting hero's growth from the line-up detail: a page of experience units, an advance with
        // a copy of it, an awakening with another, each screen closed back to the line-up detail.
        road.insert(road.end(), {"play: tapping the line-up detail's level-up at ", "play: the level-up screen shows after ",
                                 "play: tapping the level-up screen's batch at ",
                                 "play: tapping the level-up screen's confirm at ", c.growth[0]});
        if (c.lastUnits) road.push_back("play: tapping the empty bag's question's cancel at ");
        road.insert(road.end(), {"play: tapping the level-up screen's cancel at ", "play: the level-up screen closed after ",
                                 "play: tapping the line-up detail's advance at ", "play: the advance screen shows after ",
                                 "play: tapping the advance screen's advance at ", c.growth[1],
                                 "play: tapping the advance screen's close at ", "play: the advance screen closed after ",
                                 "play: tapping the line-up detail's awakening at ",
                                 "play: the awakening screen shows after ", "play: tapping the awakening screen's awaken at ",
                                 c.growth[2], "play: tapping the awakening screen's close at ",
                                 "play: the hero growth is walked after "});
        // The line-up changes: the third hero into line-up 0 through the picker, onto position 3 on the
        // formation, out again through the picker's take-out, into companion slot 1 and out again.
        road.insert(road.end(),
                    {"play: tapping the line-up detail's first add icon at ", "play: tapping the third hero's pick at ",
                     "play: line-up 0 holds 3 heroes", "play: tapping the line-up detail's formation at ",
                     "play: dragging the third hero's head from ", "play: the formation moved Tarn to position 3",
                     "play: tapping the formation's list at ", "play: tapping the line-up detail's replace at ",
                     "play: tapping the current hero's take-out at ", "play: line-up 0 holds 2 heroes",
                     "play: tapping the line-up detail's companions at ", "play: tapping companion slot 1's frame at ",
                     "play: tapping the third hero's pick for slot 1 at ", "play: companion slot 1 holds Tarn",
                     "play: tapping companion slot 1's hero at ", "play: tapping the companion's take-out at ",
                     "play: companion slot 1 is empty", "play: tapping the navigation bar's home at ",
                     "play: the line-up changes are walked after "});
        // The rankings from the main page: the rival's line-up beside the role's, one of its heroes,
        // and the way back through the ranking to the main page.
        road.insert(road.end(),
                    {"play: tapping the main page's ranking at ",
                     "play: the ranking shows after ", "play: tapping the rival's portrait at ",
                     "play: the comparison shows 2 own and 2 other heroes", "play: tapping the rival's first hero at ",
                     "play: Tarsel's ", "play: tapping the rival's hero detail's close at ",
                     "play: tapping the comparison's close at ", "play: tapping the ranking's close at ",
                     "play: the other players' line-ups are walked after "});
        // The magic book: the main page's book button, the chooser's entry into book 1
        // once its record came, the first slot a free hero can fill, its add, the hero choice, the
        // give-up, the slot's chest, and the two closes back to the main page.
        road.insert(road.end(), {"play: tapping the main page's book at ",
                                 "play: the book chooser shows after ",
                                 "play: tapping the book chooser's entry at ", "play: book 1 shows after "});
        // The first slot is selected as the book opens; a later one is tapped first.
        if (c.bookSlot > 1)
            road.push_back("play: tapping book 1 slot " + std::to_string(c.bookSlot) + " at ");
        road.insert(road.end(), {"play: tapping the slot's add at ", "play: the hero choice shows after ",
                                 "play: tapping the hero choice's select at ",
                                 "play: book 1 shows the chosen hero after ",
                                 "play: tapping the book's give-up at "});
        road.insert(road.end(), c.book.begin(), c.book.end());
        road.insert(road.end(), {"play: tapping the book's close at ", "play: tapping the book chooser's close at ",
                                 "play: the magic book road is walked after "});
        // Then the lottery from the main page the book left: its first hero draw and the result's OK.
        road.insert(road.end(),
                    {"play: the main page shows again after ", "play: tapping the main page's lottery at ",
                     "play: the lottery shows after ", "play: tapping the first hero draw at ",
                     "play: the draw's result shows after ", "play: tapping the result's OK at ",
                     "play: the draw gave 50090, 1 copy", "play: tapping the lottery's main page at ",
                     "play: the main page shows after the lottery",
                     "play: scene 1 running, the main page MainPageUIView shown in it"});
        std::size_t last = 0;
        for (const std::string& line : road) {
            const std::size_t at = run.output.find(line, last);
            EXPECT_NE(at, std::string::npos) << "after the earlier road: " << line << "\n" << run.output;
            if (at != std::string::npos) last = at;
        }
        EXPECT_EQ(At(run.output, "host: copyFileToSDCard()"), run.output.rfind("host: copyFileToSDCard()"))
            << "the first-run copy asked for once";
        EXPECT_EQ(Has(run.output, "host: copyFileToSDCard()"), c.firstRun) << run.output;
        EXPECT_EQ(At(run.output, "play: tapping the enter item"),
                  run.output.rfind("play: tapping the enter item"))
            << "one tap";
        EXPECT_EQ(Has(run.output, "play: tapping next"), c.firstRun) << "only a new account makes a role";
        EXPECT_EQ(At(run.output, "play: tapping next"), run.output.rfind("play: tapping next")) << "one tap";
        EXPECT_FALSE(Has(run.output, "play: creating the role"))
            << "the screen makes the role, not the driver";
        for (const char* tap :
             {"play: tapping the navigation bar's fight", "play: tapping chapter 1",
              "play: tapping the newest stage's fight", "play: tapping the fight result's confirm",
              "play: tapping the level list's close", "play: tapping the navigation bar's line-up",
              "play: tapping the level-up screen's batch", "play: tapping the level-up screen's confirm",
              "play: tapping the advance screen's advance", "play: tapping the awakening screen's awaken",
              "play: tapping the starting hero's picture", "play: tapping the hero detail's close",
              "play: tapping the line-up detail's first add icon", "play: tapping the line-up detail's formation",
              "play: dragging the third hero's head", "play: tapping the formation's list",
              "play: tapping the line-up detail's replace", "play: tapping the current hero's take-out",
              "play: tapping the line-up detail's companions", "play: tapping companion slot 1's frame",
              "play: tapping companion slot 1's hero", "play: tapping the companion's take-out",
              "play: tapping the main page's lottery", "play: tapping the first hero draw",
              "play: tapping the result's OK", "play: tapping the lottery's main page"}) {
            EXPECT_EQ(At(run.output, tap), run.output.rfind(tap)) << "one tap: " << tap;
        }
        EXPECT_FALSE(Has(run.output, "play: the tap did not reach")) << run.output;
        EXPECT_FALSE(Has(run.output, "the campaign road stops here")) << run.output;
        EXPECT_EQ(Has(run.output, "play: GAME_EVENT_LEVELLIST_TIPS"), c.lastStage) << run.output;
        EXPECT_EQ(Has(run.output, "play: tapping the story dialogue"), c.lastStage) << run.output;
        // Each screen was on stage in turn: the shots name the front screen when it changes.
        if (c.shots) {
            for (const char* shot : {"001-logoView.png", "002-UpdataView.png", "003-loginView.png",
                                     "004-SelectRoleView.png", "005-placardUIView.png"})
                EXPECT_TRUE(std::filesystem::exists(shots.File(shot))) << shot << "\n" << run.output;
            // Then the main page once the board closed, and the campaign's screens in turn.
            for (const char* shot : {"-MainPageUIView.png", "-leveSceneUIView.png", "-LevelListUIView.png",
                                     "-FightResultUIView.png", "-niuDanUIView.png"})
                EXPECT_TRUE(Has(run.output, shot)) << shot;
            for (const char* shot :
                 {"tap-next.png", "tap-board-close.png", "tap-nav-fight.png", "tap-chapter.png",
                  "tap-fight.png", "tap-result.png", "tap-close.png", "tap-lineup.png", "tap-picture.png",
                  "tap-detail-close.png", "tap-hero-level-up.png", "tap-confirm.png", "tap-advance.png", "tap-awake.png",
                  "tap-nav-home.png", "tap-lottery.png", "tap-draw.png",
                  "tap-result-ok.png", "tap-lottery-home.png"}) {
                const stage::Picture tap = stage::Picture::ReadPng(shots.File(shot));
                EXPECT_FALSE(tap.Empty()) << shot;
                EXPECT_FALSE(tap.IsBlank()) << shot;
            }
            // As the finger finds it, the login screen shows its items.
            const stage::Picture tap = stage::Picture::ReadPng(shots.File("tap-enter-item.png"));
            EXPECT_FALSE(tap.Empty());
            EXPECT_FALSE(tap.IsBlank());
        }

        std::vector<int> expected = c.first;
        expected.insert(expected.end(), after.begin(), after.end());
        EXPECT_EQ(RequestsSeen(server.Lines(), from), expected);
        // One connection, closed: none is left open.
        EXPECT_EQ(CountLines(server.Lines(), from, "accept conn="), 1);
        EXPECT_EQ(CountLines(server.Lines(), from, "close conn="), 1);

        if (c.shots) {
            // The pictures of the run are PNG pictures that are not blank, but for the login screen's
            // first frame: it shows only the start animation, which the stand-in does not draw.
            namespace fs = std::filesystem;
            for (const auto& entry : fs::directory_iterator(shots.Path())) {
                const std::string name = entry.path().filename().string();
                if (entry.path().extension() != ".png" || name.size() < 5 || name[3] != '-') continue;
                const stage::Picture picture = stage::Picture::ReadPng(entry.path().string());
                EXPECT_FALSE(picture.Empty()) << name;
                if (name != "003-loginView.png") {
                    EXPECT_FALSE(picture.IsBlank()) << name;
                }
            }
        }
    }
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
