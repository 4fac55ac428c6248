// The development game server's HTTP side through the client's own HTTP client: the server status,
// the server list as the entry flow loads it, version files on the update paths the client builds,
// the notice board as the login screen stores it, and a 404 for anything else.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DataPool.h"
#include "DevServerProcess.h"
#include "Game.h"
#include "PlacardData.h"
#include "ServerListData.h"
#include "StepUntil.h"
#include "TestEnv.h"
#include "system/HttpClient.h"

namespace {

class DevServerHttpTest : public testenv::CleanTest {
protected:
    // The server process is a member, so it has been started by the time this runs, and the
    // assertion only confirms that it came up. DataPool is a singleton shared by the tests of this
    // process, which is why it is set up again for each one.
    void SetUp() override {
        CleanTest::SetUp();
        ASSERT_TRUE(m_server.Running()) << nettest::DevServerProcess::ProgramPath();
        DataPool::GetSingleton()->Initial();
    }
    void TearDown() override {
        CleanTest::TearDown();
        EXPECT_EQ(m_server.Stop(), 0);  // also a sanitizer's finding in the server fails here
    }

    // Makes the callback-based client usable as a plain call: the stage is stepped until the
    // callback has stored its answer. When none comes, the expectation names the URL and a default
    // response is returned, so callers can read the result without a check for absence.
    sys::HttpResponse Fetch(const std::string& url) {
        std::optional<sys::HttpResponse> answer;
        sys::HttpClient::Shared().Get(url, "serverList", [&](const sys::HttpResponse& r) { answer = r; });
        EXPECT_TRUE(testenv::StepStageUntil([&] { return answer.has_value(); })) << url;
        return answer.value_or(sys::HttpResponse{});
    }
    // Copies by range, so the body needs no terminating zero.
    std::string Body(const sys::HttpResponse& r) { return std::string(r.body.begin(), r.body.end()); }
    ServerListData& List() { return *DataPool::GetSingleton()->getServerListData(); }

    // What the entry flow does: the list answer goes to the server list, and its server is chosen.
    void LoadServerList() {
        // The 97 is part of what the server matches: the same path with 96 is among those expected
        // to give a 404 in the last test.
        const sys::HttpResponse r = Fetch(m_server.Origin() + "/farnock/Server/android/97/Selectserver.tab");
        ASSERT_TRUE(r.succeeded) << r.error;
        ASSERT_EQ(List().loadFromDownload(r.body.data(), r.body.size()), 1);
        // Exactly one entry is required before front() is used, here and in the tests that call
        // this.
        ASSERT_EQ(List().getAllServerVec().size(), 1u);
        // The tests do this before they ask Game for an update or notice URL, since those are
        // meant for the chosen server.
        Game::sm_SelectServer = List().getAllServerVec().front()->getId();
    }

    // One server process per test, so no test depends on requests made by another.
    nettest::DevServerProcess m_server;
};

TEST_F(DevServerHttpTest, StatusIsModeZero) {
    const sys::HttpResponse r = Fetch(m_server.Origin() + "/farnock/Server/android/Status/v1.11.0.txt");
    ASSERT_TRUE(r.succeeded) << r.error;
    EXPECT_EQ(Body(r), "0");
}

TEST_F(DevServerHttpTest, ServerListNamesOneOpenServerOnItsOwnPorts) {
    LoadServerList();
    const ServerData& server = *List().getAllServerVec().front();
    EXPECT_EQ(server.getState(), 1);
    EXPECT_EQ(server.getIp(), "127.0.0.1");
    // The ports differ from run to run, so the list is compared with what the process itself
    // reported instead of with constants.
    EXPECT_EQ(server.getPort(), m_server.TcpPort());
    EXPECT_EQ(server.getUpdateIp(), m_server.Origin());
    // Compares addresses: looking the id up must lead to the very object in the list, not to an
    // equal one.
    EXPECT_EQ(List().getCombineServerData(server.getId()), &server);
}

TEST_F(DevServerHttpTest, VersionFilesOnTheClientsUpdatePathsAnswerTheVersionInTheirName) {
    LoadServerList();
    struct Case {
        int kind;  // 0 resources, 1 application packages
        std::string file;
        std::string body;
    };
    // The expected body is the part of the name between the prefix and ".txt": "version-1.2.3.txt"
    // gives "1.2.3". With nothing in between, the request still succeeds and the body is empty.
    // Resources use a hyphen after "version", packages an underscore.
    const std::vector<Case> cases = {
        {0, "version-0.9.0.txt", "0.9.0"},
        {0, "version-1.2.3.txt", "1.2.3"},
        {0, "version-.txt", ""},  // no resource version stored yet
        {1, "version_1.11.0.txt", "1.11.0"},
    };
    for (const Case& c : cases) {
        // The directory comes from the client's own code, so the test fails if client and server
        // come to disagree about the path.
        const std::string url = Game::GetSingleton()->getUpdateUrl(c.kind) + c.file;
        const sys::HttpResponse r = Fetch(url);
        EXPECT_TRUE(r.succeeded) << url << ": " << r.error;
        EXPECT_EQ(Body(r), c.body) << url;
    }
}

TEST_F(DevServerHttpTest, NoticeBoardOfTheChosenServerFillsTheNoticeStore) {
    LoadServerList();
    const std::string url = Game::GetSingleton()->getPlacardUrl();
    const sys::HttpResponse r = Fetch(url);
    ASSERT_TRUE(r.succeeded) << url << ": " << r.error;
    DataPool* pool = DataPool::GetSingleton();
    // The parser gets the raw body and must report 1 before the store is read; the body is printed
    // on failure, as it is the thing to look at.
    ASSERT_EQ(pool->readPlacardData(&r.body), 1) << Body(r);
    PlacardData* notices = pool->GetPlacardData();
    ASSERT_NE(notices, nullptr);
    ASSERT_EQ(notices->getRecordNums(), 1);
    ASSERT_NE(notices->getPlacardRecord(0), nullptr);
    EXPECT_STREQ(notices->getPlacardRecord(0)->getContent(), "Welcome to the development server.");
}

TEST_F(DevServerHttpTest, AnyOtherPathIsNotFound) {
    // Several of these are one step away from a served path: another version, platform or channel
    // number, a letter where the server number belongs, or an added ".zip". In "v1x11x0" the dots
    // are replaced, which a pattern with unescaped dots would accept. The last one has a slash
    // inside the version, which must not be taken as part of a file name.
    const std::vector<std::string> paths = {
        "/",
        "/farnock/Server/android/Status/v1.10.0.txt",
        "/farnock/Server/android/Status/v1x11x0.txt",
        "/farnock/Server/android/96/Selectserver.tab",
        "/farnock/android/res/server1/placardData.xml.zip",
        "/farnock/android/res/serverX/placardData.xml",
        "/farnock/android/res/server1/0.9.0--2N.zip",
        "/farnock/android/pkg/platform98/version_1.11.0.txt",
        "/farnock/android/res/server1/version-a/b.txt",
    };
    for (const std::string& path : paths) {
        const sys::HttpResponse r = Fetch(m_server.Origin() + path);
        EXPECT_FALSE(r.succeeded) << path;
        // A 404 is still an answer, so Fetch returns normally, and both the failure flag and the
        // code can be checked.
        EXPECT_EQ(r.responseCode, 404) << path;
    }
}

}  // namespace
