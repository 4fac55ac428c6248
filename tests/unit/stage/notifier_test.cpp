// Notifier: synchronous posts in registration order, removal and addition during a post, payloads,
// observers that go away.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestEnv.h"
#include "stage/Node.h"
#include "stage/Notifier.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

using Lines = std::vector<std::string>;

// A bare counted object: it can serve as observer or payload, and its tracked name lets a test ask
// how many are still alive.
class Watcher final : public stage::Object {
public:
    Watcher() { TrackAs("Watcher"); }
};

class NotifierTest : public testenv::CleanTest {
protected:
    stage::Notifier& Center() { return stage::Stage::Shared().Notifications(); }
};

TEST_F(NotifierTest, RemovingAnObserverDuringAPostIsSafeAndHoldsForTheNextPost) {
    stage::Ptr<Watcher> first(new Watcher), second(new Watcher), third(new Watcher);
    // A new object starts with one reference and each Ptr adds its own, so the first one is given
    // back here; otherwise the watchers would outlive the test.
    for (Watcher* w : {first.Get(), second.Get(), third.Get()}) w->Release();  // the Ptrs own them
    Lines calls;
    // During the first post this handler takes itself and the third observer off the list and adds
    // one under another name. The post then goes on to the second and skips the third, which gives
    // first, second; the next post reaches the second alone.
    Center().Observe(first.Get(), "CHAT_RECEIVE_MESSAGE", [&](stage::Object*) {
        calls.push_back("first");
        Center().Remove(first.Get(), "CHAT_RECEIVE_MESSAGE");  // itself
        Center().RemoveAll(third.Get());                       // one still to come in this post
        Center().Observe(second.Get(), "OTHER", [&](stage::Object*) { calls.push_back("other"); });
    });
    Center().Observe(second.Get(), "CHAT_RECEIVE_MESSAGE", [&](stage::Object*) { calls.push_back("second"); });
    Center().Observe(third.Get(), "CHAT_RECEIVE_MESSAGE", [&](stage::Object*) { calls.push_back("third"); });

    Center().Post("CHAT_RECEIVE_MESSAGE");
    EXPECT_EQ(calls, (Lines{"first", "second"})) << "a removed observer is not called again, not even in this post";
    Center().Post("CHAT_RECEIVE_MESSAGE");
    EXPECT_EQ(calls, (Lines{"first", "second", "second"}));
    EXPECT_EQ(Center().ObserverCount("CHAT_RECEIVE_MESSAGE"), 1u);
    Center().Post("OTHER");
    EXPECT_EQ(calls.back(), "other");
}

TEST_F(NotifierTest, ObserversAddedDuringAPostWaitForTheNextOne) {
    stage::Ptr<Watcher> a(new Watcher), b(new Watcher);
    a->Release();
    b->Release();
    int bCalls = 0;
    Center().Observe(a.Get(), "N", [&](stage::Object*) {
        // This runs on every post, so the second post tries to register b again and is ignored.
        // The count goes 0, 1, 2 over three posts; had the later handler replaced the first, the
        // last value would be 101.
        Center().Observe(b.Get(), "N", [&](stage::Object*) { ++bCalls; });
    });
    Center().Post("N");
    EXPECT_EQ(bCalls, 0);
    Center().Post("N");
    EXPECT_EQ(bCalls, 1);
    Center().Observe(b.Get(), "N", [&](stage::Object*) { bCalls += 100; });
    Center().Post("N");
    EXPECT_EQ(bCalls, 2) << "observing the same name twice keeps the first registration";
}

TEST_F(NotifierTest, PayloadAndObserverStayAliveDuringTheCall) {
    stage::Node* node = stage::Node::Create();
    // The test needs a reference of its own here, because the step below takes away the pool's and
    // would otherwise delete the node.
    node->Retain();
    stage::Stage::Shared().Step(0);  // the pool lets go: the test holds the only reference
    Watcher* payload = new Watcher;
    Center().Observe(node, "N", [&](stage::Object* p) {
        // After these two calls only the references taken by the post remain, hence the counts of
        // 1. Both objects are deleted once the post is done with them, so neither pointer may be
        // used after it.
        node->Release();     // the last reference goes while the call runs
        payload->Release();  // so does the payload's
        EXPECT_EQ(p, payload);
        EXPECT_EQ(node->RefCount(), 1) << "held by the post";
        EXPECT_EQ(p->RefCount(), 1);
    });
    Center().Post("N", payload);
    EXPECT_EQ(Center().ObserverCount("N"), 0u) << "a node removes its observations when it is deleted";
    EXPECT_EQ(stage::Object::LiveCount("Watcher"), 0);
}

TEST_F(NotifierTest, NullObserversAndUnknownNamesAreHarmless) {
    sys::ConsoleCapture console;
    // The null observer is refused with a console line and leaves no entry. The post and the
    // removal further down only have to return without touching anything.
    Center().Observe(nullptr, "N", [](stage::Object*) {});
    EXPECT_EQ(Center().ObserverCount("N"), 0u);
    EXPECT_TRUE(console.Contains("null observer"));
    Center().Post("NOBODY");
    Center().Remove(nullptr, "N");
}

}  // namespace
