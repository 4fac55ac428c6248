// HTTP client against a real loopback server: answers, failures, time-outs, main-thread delivery, shutdown.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "StepUntil.h"
#include "TestEnv.h"
#include "stage/Stage.h"
#include "system/HttpClient.h"

namespace {

using testhttp::LoopbackHttpServer;
using testhttp::Misbehaviour;

// Runs the HTTP client against a server on the loopback interface that can be told to misbehave on
// chosen paths. A test sets up its routes first and then sends requests; answers reach the
// callbacks only while the stage is stepped, so a test has to step it for anything to arrive.
// Fetch does this for a single request, while the tests of order, nesting and shutdown work with
// callbacks of their own. Failures come back as ordinary responses with succeeded false and an
// error text, not as exceptions.
class HttpClientTest : public testenv::CleanTest {
protected:
    // Runs one GET through the shared client and steps the stage until its answer arrives.
    sys::HttpResponse Fetch(const std::string& url, const std::string& tag = "t") {
        // Stays empty until the callback runs, which tells "no answer yet" apart from an answer
        // with an empty body.
        std::optional<sys::HttpResponse> answer;
        sys::HttpClient::Shared().Get(url, tag, [&](const sys::HttpResponse& r) { answer = r; });
        EXPECT_TRUE(testenv::StepStageUntil([&] { return answer.has_value(); })) << url;
        // Without an answer the expectation above has already failed the test, and a default
        // response lets the caller go on.
        return answer.value_or(sys::HttpResponse{});
    }

    LoopbackHttpServer m_server;
};

TEST_F(HttpClientTest, AnswersAndFailuresTable) {
    static const char kBody[] = "binary\0body\xff with every byte kept";
    // The length is given because the text holds a zero byte: built from the pointer alone, the
    // string would end after "binary". The - 1 drops the closing terminator.
    const std::string body(kBody, sizeof kBody - 1);
    m_server.Serve("/ok", body);
    m_server.Serve("/missing", "ignored");
    // This path has a body to serve but must still end as a 404, unlike /nowhere, which has no
    // route.
    m_server.Misbehave("/missing", Misbehaviour::NotFound);
    m_server.Serve("/cut", std::string(4000, 'c'));
    m_server.Misbehave("/cut", Misbehaviour::CloseMidBody);

    struct Case {
        const char* name;
        std::string url;
        bool succeeded;
        long code;
        // Without a value the body is not compared; an empty string demands an empty body.
        std::optional<std::string> body;  // exact body when set
    };
    const std::vector<Case> cases = {
        {"served path", m_server.Url("/ok"), true, 200, body},
        {"path without a route", m_server.Url("/nowhere"), false, 404, std::nullopt},
        {"404 on demand", m_server.Url("/missing"), false, 404, std::nullopt},
        {"connection closed mid-body", m_server.Url("/cut"), false, 200, std::nullopt},
        {"address without a scheme is fetched over http", m_server.Url("/ok").substr(7), true, 200, body},
        {"file scheme is refused", "file:///etc/hostname", false, 0, std::string()},
        {"nobody listening", "http://127.0.0.1:1/x", false, 0, std::string()},
    };
    for (const Case& c : cases) {
        const sys::HttpResponse r = Fetch(c.url, c.name);
        EXPECT_EQ(r.succeeded, c.succeeded) << c.name << ": " << r.error;
        EXPECT_EQ(r.responseCode, c.code) << c.name;
        // The name was sent as the tag, so this also checks that the tag comes back unchanged.
        EXPECT_EQ(r.tag, c.name);
        EXPECT_EQ(r.error.empty(), c.succeeded) << c.name << " must explain a failure, and only a failure";
        if (c.body) {
            EXPECT_EQ(std::string(r.body.begin(), r.body.end()), *c.body) << c.name;
        }
    }
    // The cut answer must not pass for a whole one.
    const sys::HttpResponse cut = Fetch(m_server.Url("/cut"));
    // The route holds 4000 bytes, so a shorter body proves that the transfer was really cut.
    EXPECT_LT(cut.body.size(), 4000u);
}

TEST_F(HttpClientTest, StalledServerEndsWithATimeOutError) {
    m_server.Serve("/stall", std::string(1000, 's'));
    m_server.Misbehave("/stall", Misbehaviour::Stall);
    // The server never completes this answer, so the short limit decides how long the test takes.
    sys::HttpClient::Shared().SetTimeoutMs(300);
    const sys::HttpResponse r = Fetch(m_server.Url("/stall"));
    EXPECT_FALSE(r.succeeded);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
    EXPECT_LT(r.body.size(), 1000u);
}

TEST_F(HttpClientTest, SelfSignedCertificateIsRefused) {
    // A second server, because m_server speaks plain HTTP.
    LoopbackHttpServer tls(testhttp::Scheme::SelfSignedTls);
    tls.Serve("/secret", "must not arrive");
    const sys::HttpResponse r = Fetch(tls.Url("/secret"));
    EXPECT_FALSE(r.succeeded);
    EXPECT_TRUE(r.body.empty());
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    // The certificate is checked during the handshake, before the request would be sent, so the
    // server must not have seen the path.
    EXPECT_EQ(tls.Hits("/secret"), 0) << "no request may cross an unverified connection";
}

TEST_F(HttpClientTest, BodyAboveTheCapFails) {
    m_server.Serve("/big", std::string(64 * 1024, 'b'));
    // The body is 65536 bytes, 64 times the cap. What is kept may reach the cap but not pass it.
    sys::HttpClient::Shared().SetMaxBodyBytes(1024);
    const sys::HttpResponse r = Fetch(m_server.Url("/big"));
    EXPECT_FALSE(r.succeeded);
    EXPECT_LE(r.body.size(), 1024u);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, TimeOutsRefuseNonPositiveValues) {
    sys::HttpClient& client = sys::HttpClient::Shared();
    client.SetConnectTimeoutMs(1500);
    client.SetTimeoutMs(2500);
    // Valid values were set first, so the checks show that 0 and -1 leave the earlier setting in
    // place.
    client.SetConnectTimeoutMs(0);
    client.SetTimeoutMs(-1);
    EXPECT_EQ(client.ConnectTimeoutMs(), 1500);
    EXPECT_EQ(client.TimeoutMs(), 2500);
}

TEST_F(HttpClientTest, CallbacksRunOnceEachInOrderOnTheMainThreadDuringAFrame) {
    for (int i = 0; i < 5; ++i) m_server.Serve("/p" + std::to_string(i), "body" + std::to_string(i));
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> tags;
    // True only while Step runs, so a callback can tell whether it was called from inside a frame.
    bool inFrame = false;
    bool allInFrameOnMain = true;
    sys::HttpClient& client = sys::HttpClient::Shared();
    for (int i = 0; i < 5; ++i) {
        const std::string tag = "p" + std::to_string(i);
        // The tag is captured by value because the loop's string is gone when the callback runs;
        // what is captured by reference outlives the loop.
        client.Get(m_server.Url("/" + tag), tag, [&, tag](const sys::HttpResponse& r) {
            // Once false it stays false, so a single wrong delivery among the five is enough to
            // fail.
            allInFrameOnMain = allInFrameOnMain && inFrame && std::this_thread::get_id() == mainThread;
            EXPECT_EQ(std::string(r.body.begin(), r.body.end()), "body" + tag.substr(1));
            tags.push_back(r.tag);
        });
    }
    // A request counts as outstanding until it is delivered, so the number is 5 however many
    // transfers have already finished.
    EXPECT_EQ(client.Outstanding(), 5u);
    EXPECT_TRUE(tags.empty()) << "nothing is delivered outside a frame";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Steps by hand so that inFrame can be set around each frame. The deadline turns a lost answer
    // into a failure instead of a hang.
    while (tags.size() < 5 && std::chrono::steady_clock::now() < deadline) {
        inFrame = true;
        stage::Stage::Shared().Step(1.0f / 60.0f);
        inFrame = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(allInFrameOnMain);
    // Delivery follows the order of the Get calls.
    EXPECT_EQ(tags, (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4"}));
    EXPECT_EQ(client.Outstanding(), 0u);
    // Nothing is delivered twice, and an idle client leaves no per-frame work behind.
    stage::Stage::Shared().Step(0.1f);
    EXPECT_EQ(tags.size(), 5u);
    // If the client stayed registered with the scheduler after its last answer, this count would
    // not return to zero.
    EXPECT_EQ(stage::Stage::Shared().GetScheduler().UpdateCount(), 0u);
}

TEST_F(HttpClientTest, ACallbackMayStartTheNextRequest) {
    m_server.Serve("/first", "1");
    m_server.Serve("/second", "2");
    sys::HttpClient& client = sys::HttpClient::Shared();
    std::string order;
    client.Get(m_server.Url("/first"), "first", [&](const sys::HttpResponse& r) {
        order += std::string(r.body.begin(), r.body.end());
        // Called while the first answer is still being delivered, so the client must accept a new
        // request at that moment. The inner callback refers to the test's own string, which
        // outlives both requests.
        client.Get(m_server.Url("/second"), "second",
                   [&](const sys::HttpResponse& s) { order += std::string(s.body.begin(), s.body.end()); });
    });
    EXPECT_TRUE(testenv::StepStageUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, "12");
}

TEST_F(HttpClientTest, ShutdownAbortsARunningTransferAndDropsItsAnswer) {
    m_server.Serve("/stall", std::string(1000, 's'));
    m_server.Misbehave("/stall", Misbehaviour::Stall);
    m_server.Serve("/queued", "q");
    // A client of its own, not the shared one, because the test stops and destroys it.
    auto client = std::make_unique<sys::HttpClient>();  // default time-outs: long enough to hang on
    int calls = 0;
    client->Get(m_server.Url("/stall"), "stall", [&](const sys::HttpResponse&) { ++calls; });
    client->Get(m_server.Url("/queued"), "queued", [&](const sys::HttpResponse&) { ++calls; });
    // Waits until the server has seen the request, so that Shutdown meets a transfer in progress
    // and not one still waiting to start.
    ASSERT_TRUE(testenv::StepStageUntil([&] { return m_server.Hits("/stall") == 1; }));
    client->Shutdown();  // returns only once the worker has joined
    EXPECT_EQ(client->Outstanding(), 0u);
    client->Get(m_server.Url("/queued"), "late", [&](const sys::HttpResponse&) { ++calls; });
    EXPECT_EQ(client->Outstanding(), 0u) << "a stopped client takes no new requests";
    client.reset();
    // An answer left over from the destroyed client would be delivered in this frame and raise the
    // count.
    stage::Stage::Shared().Step(0.1f);
    EXPECT_EQ(calls, 0);
    // The second request was still waiting behind the stalled one, so it was dropped without being
    // sent.
    EXPECT_EQ(m_server.Hits("/queued"), 0);
}

}  // namespace
