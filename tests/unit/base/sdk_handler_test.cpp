// The channel SDK bridge over the recording host: the login button before and after the SDK login,
// the user id with its log lines, purchases with the full unsigned bill number, the version tip.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "GameLog.h"
#include "MainGame.h"
#include "ModelTables.h"
#include "PushedEvents.h"
#include "RecordingHost.h"
#include "SdkHandler.h"
#include "TestEnv.h"
#include "system/Console.h"

namespace {

// Runs the SDK handler against a log under the test's own directory. The handler works through
// static functions, so it is reset before and after a test. Otherwise a login status reported by
// one test would decide what a press does in the next.
class SdkHandlerTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        SdkHandler::Reset();
        // The directory is passed with its trailing slash. LogLines later asks the log itself for
        // the resulting path.
        GameLog::Initial("sdk", (m_dir.Path() + "/").c_str(), 1, 1);
    }
    void TearDown() override {
        SdkHandler::Reset();
        EventSystem::ReleaseSingleton();
        CleanTest::TearDown();
    }
    // Opens the file anew on a call, so the result holds what has been logged up to that moment. A
    // file that can't be opened gives an empty list, not an error.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        std::ifstream file(GameLog::shareGameLog()->FilePath(0));
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    // Counts lines that contain the text, not occurrences: a line holding it twice adds 1.
    int LogCount(const std::string& text) const {
        int count = 0;
        for (const std::string& line : LogLines()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(SdkHandlerTest, ThePressStartsTheSdkLoginUntilItSucceeded) {
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    Game::GetSingleton();
    // A listed chosen server, so each connect reaches the run states' connect line.
    const std::string list =
        "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
        "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
        "4\tFour\t127.0.0.1\t1\tx\thost4\t1\t-1\n";
    DataPool::GetSingleton()->Initial();
    ASSERT_EQ(DataPool::GetSingleton()->getServerListData()->loadFromDownload(list.data(), list.size()), 1);
    // Matches the id of the one server row above, whose address and port make up the connect line
    // counted below.
    Game::sm_SelectServer = 4;
    MainGame::GetSingleton();
    sys::ConsoleCapture console;
    const struct {
        const char* what;
        int status;  // -1: no report before the press
        int sdkLogins, connects;
    } steps[] = {
        {"first press", -1, 1, 0},          {"second press before the host answered", -1, 2, 0},
        {"status 5 is a success", 5, 2, 1}, {"and stays one", -1, 2, 2},
        {"a failed SDK login", 0, 3, 2},    {"status 1", 1, 3, 3},
    };
    // The counts are running totals, so the order of the rows matters. Status 5 leaves the logins
    // at 2 and gives the first connect. Status 0 then sends the press back to the SDK login, which
    // makes 3 logins while the connects stay at 2.
    for (const auto& s : steps) {
        if (s.status != -1) SdkHandler::SetSdkLoginStatus(s.status);
        SdkHandler::loginPressDown();
        EXPECT_EQ(host.Count("SDKLogin"), s.sdkLogins) << s.what;
        EXPECT_EQ(console.Count("MainGame::ConnectServer 127.0.0.1:1"), s.connects) << s.what;
    }
}

TEST_F(SdkHandlerTest, UserIdIsKeptToItsLimitAndLogged) {
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    sys::ConsoleCapture console;
    host.Answer("getUID", host::Result{true, "player-9"});
    EXPECT_EQ(SdkHandler::getUserId(), "player-9");
    EXPECT_TRUE(console.Contains(".............USER ID = player-9,SDK=97"));
    EXPECT_EQ(LogCount("login user id = player-9,SDK=97"), 1);
    // The shorter text is a prefix of the one before, so it finds that line and a second one
    // without the SDK number.
    EXPECT_EQ(LogCount("login user id = player-9"), 2);

    // An id of 200 characters comes back cut to its first 127.
    host.Answer("getUID", host::Result{true, std::string(200, 'u')});
    EXPECT_EQ(SdkHandler::getUserId(), std::string(127, 'u'));

    host.Answer("getUID", host::Result{true, ""});
    EXPECT_EQ(SdkHandler::getUserId(), "");
    // An empty id still logs both lines: one with nothing before the comma, the other with the
    // word "empty".
    EXPECT_EQ(LogCount("login user id = ,SDK=97"), 1);
    EXPECT_EQ(LogCount("login user id = empty"), 1);

    host.Answer("getUID", host::Result{false, ""});
    EXPECT_EQ(SdkHandler::getUserId(), "") << "no host method: no id";
}

TEST_F(SdkHandlerTest, APurchaseReachesTheHostWithTheFullBillNumber) {
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    sys::ConsoleCapture console;
    // The bill number is 2^32 - 1. Passed on as a signed 32-bit number it would turn into -1, so
    // the host is expected to get it as text.
    SdkHandler::rechageFunc(6, "Gems", "r-1", "Rider", 3, 4294967295u, 8);
    EXPECT_EQ(SdkHandler::chargerZone, 3);
    const auto calls = host.CallsOf("buyGold");
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<host::Arg>& args = calls[0].args;
    ASSERT_EQ(args.size(), 8u);
    EXPECT_EQ(args[0].number, 6);
    EXPECT_EQ(args[1].text, "Gems");
    EXPECT_EQ(args[2].text, "r-1");
    EXPECT_EQ(args[3].text, "Rider");
    EXPECT_EQ(args[4].number, 3);
    EXPECT_EQ(args[5].text, "4294967295");
    EXPECT_EQ(args[6].number, 8);
    // The caller passes seven values. The handler adds this eighth one, the same SDK number as in
    // the log lines.
    EXPECT_EQ(args[7].number, 97);
    const std::string line =
        "SdkHandler::buyGold->price=6,name=Gems,roleid=r-1,roleName=Rider,zone=3,biilNo=4294967295,id=8,SDK="
        "97";
    EXPECT_TRUE(console.Contains(line));
    EXPECT_EQ(LogCount(line), 1);
}

TEST_F(SdkHandlerTest, AVersionErrorShowsTheTip) {
    testenv::ModelTables tables;
    // Column 0 holds the row's id and column 1 the text that must come back as the event's
    // argument.
    tables.Row(testenv::kLangTable, {{0, "715"}, {1, "Please update"}, {2, "1"}});
    tables.RegisterAll();
    EventSystem::GetSingleton()->Initial();
    // Without an error no event may be pushed. This is checked first, while the list of pushed
    // events is still empty.
    SdkHandler::onGameVersionError(false);
    EXPECT_TRUE(testenv::PushedEvents().Ids().empty());
    SdkHandler::onGameVersionError(true);
    EXPECT_EQ(testenv::PushedEvents().Ids(), std::vector<int>{GAME_EVENT_TIP_UPDATA});
    EXPECT_EQ(testenv::PushedEvents().ArgsOf(GAME_EVENT_TIP_UPDATA),
              std::vector<std::string>{"Please update"});
    SdkHandler::requestShopInfo();
    SdkHandler::inGameShowToolBar();
    SdkHandler::shareWeiBo();
    EXPECT_TRUE(testenv::RecordingHost::Install().Calls().empty()) << "the channel's no-ops call nothing";
}

}  // namespace
