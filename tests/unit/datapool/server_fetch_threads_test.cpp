// The server list and the notice board fetched from a real loopback HTTP server through the HTTP client.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DataPool.h"
#include "Game.h"
#include "LoopbackHttpServer.h"
#include "ServerListData.h"
#include "StepUntil.h"
#include "TestEnv.h"
#include "system/HttpClient.h"

namespace {

using testhttp::Misbehaviour;

// Fetches the server list and the notice board over HTTP from a loopback server and hands the
// answers to DataPool. The board tests load the list first, because the board's address is built
// from the entry of the selected server. Answers arrive by callback while the stage is stepped, so
// Fetch() waits for them that way. After a failed download the list stays as it was, whereas the
// board is read from a local file.
constexpr const char* kListPath = "/farnock/Server/android/97/Selectserver.tab";
// The path names server 3 even when 12 is selected, because 12 was merged into it.
constexpr const char* kPlacardPath = "/farnock/android/res/server3/placardData.xml";

class ServerFetchTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        DataPool::GetSingleton()->Initial();
        // The local board is looked up below this directory, so it has to point to the test's own
        // folder before a failed download falls back to it.
        Game::sm_sdardPath = m_dir.Path();
        // Server 12 was merged into 3; both take their notices from this loopback server.
        m_listText =
            "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
            "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
            "3\tThree\t127.0.0.1\t7003\tx\t" +
            m_http.Origin() +
            "\t1\t-1\n"
            "12\tTwelve\t127.0.0.1\t7012\tx\t" +
            m_http.Origin() + "\t2\t3\n";
        m_http.Serve(kListPath, m_listText, "text/plain");
        // The served board and the local one carry different texts, so the notice that is read
        // tells which of them was used.
        m_http.Serve(kPlacardPath,
                     "<root><g ID=\"3\"><n><id>1</id><content>from the server</content></n></g></root>",
                     "text/xml");
        // The group "all" is found for server 3 too, although no group with its id exists in this
        // copy.
        m_dir.Write("phone/config/placardData.xml",
                    "<root><g ID=\"all\"><n><id>2</id><content>local copy</content></n></g></root>");
    }

    ServerListData& List() { return *DataPool::GetSingleton()->getServerListData(); }

    // Turns the callback into a plain return value. The optional tells an answer that has not come
    // yet from one that came and failed.
    sys::HttpResponse Fetch(const std::string& url, const std::string& tag) {
        std::optional<sys::HttpResponse> answer;
        sys::HttpClient::Shared().Get(url, tag, [&](const sys::HttpResponse& r) { answer = r; });
        EXPECT_TRUE(testenv::StepStageUntil([&] { return answer.has_value(); })) << url;
        return answer.value_or(sys::HttpResponse{});
    }

    // What the entry flow does with a server-list answer: 1 when the list took it.
    int TakeServerList(const sys::HttpResponse& r) {
        // A failed answer stops here and never reaches the list, which is why the earlier servers
        // survive it.
        if (!r.succeeded) return 0;
        return List().loadFromDownload(r.body.data(), r.body.size());
    }

    // What the login screen does with a notice-board answer: a failed one reads the local copy.
    void TakePlacard(const sys::HttpResponse& r) {
        // A null pointer is the signal to read the local copy, so the body is passed on only after
        // a success.
        DataPool::GetSingleton()->readPlacardData(r.succeeded ? &r.body : nullptr);
    }

    std::string FirstNotice() {
        PlacardData* board = DataPool::GetSingleton()->GetPlacardData();
        // The selected server must be set before this call. With 12 selected the notice still
        // comes from group 3, so the board follows the merge as the address does.
        board->setCurrentPlacardID(Game::sm_SelectServer);
        const PlacardRecord* record = board->getPlacardRecord(0);
        // A missing record or content becomes an empty text, and the comparison in the test then
        // fails without a null pointer being read.
        return record && record->getContent() ? record->getContent() : "";
    }

    testhttp::LoopbackHttpServer m_http;
    std::string m_listText;
};

TEST_F(ServerFetchTest, ListThenNoticeBoardOfTheCombinedServer) {
    ASSERT_EQ(TakeServerList(Fetch(m_http.Url(kListPath), "ServerList")), 1);
    ASSERT_EQ(List().getAllServerVec().size(), 2u);
    Game::sm_SelectServer = 12;
    const std::string url = Game::GetSingleton()->getPlacardUrl();
    EXPECT_EQ(url, m_http.Url(kPlacardPath));
    const sys::HttpResponse r = Fetch(url, "GetData");
    EXPECT_TRUE(r.succeeded) << r.error;
    EXPECT_EQ(r.tag, "GetData");
    TakePlacard(r);
    EXPECT_EQ(FirstNotice(), "from the server");
}

TEST_F(ServerFetchTest, FailedNoticeBoardDownloadsFallBackToTheLocalCopy) {
    ASSERT_EQ(TakeServerList(Fetch(m_http.Url(kListPath), "ServerList")), 1);
    Game::sm_SelectServer = 3;
    // The stalled case ends only through this limit, so a short one keeps the test quick.
    sys::HttpClient::Shared().SetTimeoutMs(300);
    const std::vector<Misbehaviour> failures = {Misbehaviour::NotFound, Misbehaviour::CloseMidBody,
                                                Misbehaviour::Stall};
    for (Misbehaviour how : failures) {
        // The board starts afresh in each pass, so that the text of the pass before cannot be
        // taken for a new fallback.
        DataPool::GetSingleton()->GetPlacardData()->Initial();
        m_http.Misbehave(kPlacardPath, how);
        const sys::HttpResponse r = Fetch(Game::GetSingleton()->getPlacardUrl(), "GetData");
        EXPECT_FALSE(r.succeeded) << static_cast<int>(how);
        EXPECT_FALSE(r.error.empty());
        TakePlacard(r);
        EXPECT_EQ(FirstNotice(), "local copy") << static_cast<int>(how);
    }
}

TEST_F(ServerFetchTest, FailedServerListDownloadsKeepTheOldList) {
    ASSERT_EQ(TakeServerList(Fetch(m_http.Url(kListPath), "ServerList")), 1);
    sys::HttpClient::Shared().SetTimeoutMs(300);
    const std::vector<Misbehaviour> failures = {Misbehaviour::NotFound, Misbehaviour::CloseMidBody,
                                                Misbehaviour::Stall};
    for (Misbehaviour how : failures) {
        m_http.Misbehave(kListPath, how);
        const sys::HttpResponse r = Fetch(m_http.Url(kListPath), "ServerList");
        EXPECT_FALSE(r.succeeded) << static_cast<int>(how);
        EXPECT_EQ(TakeServerList(r), 0);
        EXPECT_EQ(List().getAllServerVec().size(), 2u) << static_cast<int>(how);
    }
    // Stall is the last entry of the list above and still in force, so this request must run into
    // the limit of 300 ms. Another order of the failures would change the error text.
    const sys::HttpResponse stalled = Fetch(m_http.Url(kListPath), "ServerList");
    EXPECT_NE(stalled.error.find("timed out"), std::string::npos) << stalled.error;
}

TEST_F(ServerFetchTest, DownloadedListWithADuplicateIdIsRefused) {
    // The added line uses id 3 a second time. The download itself succeeds, so the refusal comes
    // from reading the list, and the two good lines before it are not kept either.
    m_http.Serve(kListPath, m_listText + "3\tAgain\t127.0.0.1\t7003\tx\tu\t1\t-1\n", "text/plain");
    const sys::HttpResponse r = Fetch(m_http.Url(kListPath), "ServerList");
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(TakeServerList(r), 0);
    EXPECT_TRUE(List().getAllServerVec().empty());
}

}  // namespace
