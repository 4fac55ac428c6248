// The play driver: the logo's server choice, and the road from the logo decision to one connection when
// the update check's late "no new version" comes a frame after the decision.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ConnectedClient.h"
#include "DataPool.h"
#include "Game.h"
#include "LoopbackHttpServer.h"
#include "MainGame.h"
#include "PlayDriver.h"
#include "RecordingHost.h"
#include "SdkHandler.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/KeyValueStore.h"

namespace {

std::string ListHead() {
    return "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
           "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n";
}

std::string Row(int id, int state, int port = 1, const std::string& update = "http://127.0.0.1:1") {
    return std::to_string(id) + "\tS" + std::to_string(id) + "\t127.0.0.1\t" + std::to_string(port) +
           "\tx\t" + update + "\t" + std::to_string(state) + "\t-1\n";
}

class PlayDriverChoiceTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        Game::GetSingleton()->Initial();
    }
    void TearDown() override {
        Game::GetSingleton()->Release();
        CleanTest::TearDown();
    }
};

TEST_F(PlayDriverChoiceTest, StoredServerElseAnOpenOneElseTheLowestId) {
    struct Case {
        const char* name;
        std::string rows;
        std::string stored;
        std::vector<int> allowed;  // the choice is one of these
    };
    const std::vector<Case> cases = {
        {"stored and listed", Row(5, 0) + Row(9, 1), "5", {5}},
        {"stored but gone: an open one", Row(5, 0) + Row(9, 1), "4", {9}},
        {"stored text unreadable", Row(5, 0) + Row(9, 1), "x", {9}},
        {"nothing stored, none open: the lowest id", Row(9, 2) + Row(3, 0) + Row(5, -1), "", {3}},
        {"exactly one open", Row(2, 0) + Row(8, 1) + Row(4, 2), "", {8}},
        {"several open", Row(2, 1) + Row(8, 1) + Row(4, 0), "", {2, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string list = ListHead() + c.rows;
        ServerListData* servers = DataPool::GetSingleton()->getServerListData();
        ASSERT_EQ(servers->loadFromDownload(list.data(), list.size()), 1);
        SettingData::SetStr(SettingData::SELECTSERVER, c.stored);
        for (int draw = 0; draw < 20; ++draw) {
            const int chosen = PlayDriver::ChooseServer();
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), chosen), c.allowed.end()) << chosen;
        }
    }
    DataPool::GetSingleton()->getServerListData()->clearAllServer();
    EXPECT_EQ(PlayDriver::ChooseServer(), -1);
}

TEST_F(PlayDriverChoiceTest, DeadlineWithoutTheMainStateEndsNonZeroNamingTheLastState) {
    // The server-list host refuses connections: the road stays in the logo state.
    const std::string saved = Game::getServerListHost();
    ASSERT_TRUE(Game::setServerListHost("127.0.0.1:1"));
    double now = 0;
    int code = -1;
    std::string why;
    int ends = 0;
    PlayDriver driver(
        5, 1,
        [&](int c, const std::string& w) {
            code = c;
            why = w;
            ++ends;
        },
        [&] { return now; });
    MainGame::GetSingleton()->SetGameMainProState(MainGame::LOGO);
    driver.Poll();
    now = 4999;
    driver.Poll();
    EXPECT_FALSE(driver.Ended());
    now = 5000;
    driver.Poll();
    now = 9000;
    driver.Poll();
    EXPECT_TRUE(driver.Ended());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(code, 1);
    EXPECT_NE(why.find("the last run state was 0"), std::string::npos) << why;
    Game::setServerListHost(saved);
}

// The full road from the logo to the connection, on real loopback HTTP and TCP: the server-list host
// and update host in one, and the test game server.
class PlayDriverRoadTest : public nettest::ConnectedClientTest {
protected:
    bool ConnectOnSetUp() const override { return false; }
    void SetUp() override {
        ConnectedClientTest::SetUp();
        m_host = &testenv::RecordingHost::Install();
        m_savedHost = Game::getServerListHost();
        ASSERT_TRUE(Game::setServerListHost("127.0.0.1:" + std::to_string(m_http.Port())));
        m_http.Serve("/farnock/Server/android/Status/v1.11.0.txt", "0");
        m_http.Serve("/farnock/Server/android/97/Selectserver.tab",
                     ListHead() + Row(7, 1, Server().Port(), m_http.Origin()));
        // Every version file names what is installed: nothing new is offered.
        sys::KeyValueStore::Shared().SetString("current-version-code", "1.0.0");
        sys::KeyValueStore::Shared().SetString("BinVersion", "1.11.0");
        m_http.Serve("/farnock/android/res/server7/version-1.0.0.txt", "1.0.0");
        m_http.Serve("/farnock/android/pkg/platform97/version_1.11.0.txt", "1.11.0");
        sys::AudioEngine::Shared().ClearCalls();
    }
    void TearDown() override {
        m_driver.reset();
        Game::setServerListHost(m_savedHost);
        ConnectedClientTest::TearDown();
    }

    // One frame: the stage step (HTTP answers, the updater's late reports), the game tick, the
    // driver's poll; the host answers an SDK login asked for in a frame at the start of the next one.
    void Frame() {
        if (m_sdkAsked < m_host->Count("SDKLogin")) {
            m_sdkAsked = m_host->Count("SDKLogin");
            SdkHandler::SetSdkLoginStatus(1);
            SdkHandler::loginPressDown();
        }
        m_now += 16;
        stage::Stage::Shared().Step(0.016f);
        Tick(16);
        m_driver->Poll();
    }
    // Frames (with a little real time for the loopback answers) until the run state is `state`.
    bool FramesUntilState(int state, int frames = 2000) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (MainGame::GetSingleton()->GetGameMainProState() == state) return true;
            usleep(500);
        }
        return false;
    }
    int LoginMusicStarts() const {
        const auto& calls = sys::AudioEngine::Shared().Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.find("logo.mp3") != std::string::npos && call.rfind("playMusic", 0) == 0;
        }));
    }

    testhttp::LoopbackHttpServer m_http;
    testenv::RecordingHost* m_host = nullptr;
    std::string m_savedHost;
    double m_now = 0;
    int m_sdkAsked = 0;
    std::unique_ptr<PlayDriver> m_driver;
};

TEST_F(PlayDriverRoadTest, LateNoNewVersionAfterTheDecisionGivesOneLoginAndOneConnection) {
    struct Case {
        const char* name;
        bool sdkLoginBefore;  // done in an earlier round, before a log-off
        int sdkLogins;
    };
    const Case cases[] = {{"first SDK login", false, 1}, {"SDK login done before a log-off", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdkHandler::Reset();
        m_host->Answer("getUID", host::Result{true, "desktop"});
        if (c.sdkLoginBefore) {
            SdkHandler::SetSdkLoginStatus(1);
            Game::GetSingleton()->logOffCallBack();
        }
        m_sdkAsked = m_host->Count("SDKLogin");
        const int sdkBefore = m_sdkAsked;
        const int acceptedBefore = Server().AcceptedCount();
        sys::AudioEngine::Shared().ClearCalls();
        m_driver = std::make_unique<PlayDriver>(
            600, 1, [](int, const std::string&) {}, [this] { return m_now; });
        MainGame::GetSingleton()->SetGameMainProState(MainGame::LOGO);

        ASSERT_TRUE(FramesUntilState(MainGame::LOGIN)) << "the logo decision";
        // The update check queued its "no new version": it arrives with the next frames.
        ASSERT_TRUE(FramesUntilState(MainGame::CONNECTING, 50));
        for (int i = 0; i < 30; ++i) Frame();

        EXPECT_EQ(LoginMusicStarts(), 1) << "one login-state entry";
        EXPECT_EQ(m_host->Count("SDKLogin") - sdkBefore, c.sdkLogins);
        ASSERT_TRUE(Server().Accept());
        EXPECT_FALSE(Server().Accept(300)) << "a second connection";
        EXPECT_EQ(Server().AcceptedCount() - acceptedBefore, 1);
        EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::CONNECTING);
    }
}

}  // namespace
