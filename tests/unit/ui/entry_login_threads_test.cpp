// The login screen against a loopback host: the intro, the list request, the preloading of 34
// armatures, the server label, the notices, the enter button and its lock, and late answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DataPool.h"
#include "EntryKit.h"
#include "EventSystem.h"
#include "Game.h"
#include "ModalDialogView.h"
#include "NetworkSystem.h"
#include "PlacardData.h"
#include "ServerListData.h"
#include "entry/loginUi.h"
#include "stage/FillBar.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/HttpClient.h"
#include "system/KeyValueStore.h"

namespace {

using testhttp::Misbehaviour;

// Events that the queue runs are copied into Ran records through g_ran, which points at the
// running fixture's own vector, so a test can look at them after the events themselves are gone.
// The tests serve a server list over loopback HTTP, open the login screen, move time forward with
// Step, RunFor and StepUntil, and then read the node tree, the HTTP hit counts, the host call
// counts and these records. The game, the key-value store and the HTTP client are shared
// singletons, so loops over cases take counts as differences or reset state between cases.
struct Ran {
    int id;
    std::vector<std::string> args;
};
// The event handler is a plain function and can carry no fixture pointer, so it reaches the
// current test through this global. While it is null, RecordEvent drops what it is given.
std::vector<Ran>* g_ran = nullptr;
void RecordEvent(const tGameEventData* event, std::uint64_t) {
    if (g_ran) g_ran->push_back(Ran{static_cast<int>(event->define->id), event->args});
}

// Fixture that records the tip and load-close events of one test. Both handlers write to m_ran
// through g_ran, in the order in which the events run.
class LoginScreenTest : public testenv::EntryTest {
protected:
    // The base set-up comes first, because the handlers are registered with the event system of
    // the started game. Server 3 gets a valid notice document here, so tests that choose it have
    // an answer to their notice request.
    void SetUp() override {
        EntryTest::SetUp();
        g_ran = &m_ran;
        for (int id : {GAME_EVENT_TIP_UPDATA, GAME_EVENT_DYNAMIC_LOAD_CLOSE})
            EventSystem::GetSingleton()->RegisterEventFunctionHandle(id, &RecordEvent, 0);
        m_http.Serve(PlacardPath(3), "<root><g ID=\"3\"><n><id>1</id><content>hello</content></n></g></root>",
                     "text/xml");
    }
    void TearDown() override {
        // Cleared before the base tears down, so that events run during the shutdown are not
        // recorded and no pointer to m_ran outlives the fixture.
        g_ran = nullptr;
        EntryTest::TearDown();
    }

    // Looks the view up afresh on each call and gives null once the screen is closed, so tests use
    // it both for access and as the check that the screen is open.
    loginView* View() const { return m_driver.FindAs<loginView>("loginView"); }
    // Keeps the order of arrival and covers everything since m_ran was last cleared, not just the
    // latest press.
    std::vector<Ran> RanOf(int id) const {
        std::vector<Ran> out;
        for (const Ran& r : m_ran)
            if (r.id == id) out.push_back(r);
        return out;
    }
    // The login screen up to the end of the preloading.
    void RunToMenu() {
        // An ASSERT that fails in this helper leaves the helper alone; the calling test carries on
        // and meets the failure in its own checks.
        EnterLogin();
        ASSERT_NE(View(), nullptr);
        ASSERT_TRUE(
            StepUntil([this] { return View() && View()->loadedCount() == loginView::kPreloadCount; }));
    }

    std::vector<Ran> m_ran;
};

// One file of 34 is 100 / 34 = 2.94 percent: the label cuts it to "2%", while the bar keeps the
// fraction. The view is created directly and the callback is called by hand, so exactly one load
// is counted.
TEST_F(LoginScreenTest, OneLoadedFileOfThirtyFourShowsTwoPercent) {
    stage::Ptr<loginView> view(loginView::create());
    ASSERT_TRUE(view);
    view->loadingArmature();
    view->loadedCallBack("city_back/city_back.ExportJson");
    const auto* label = dynamic_cast<stage::TextLabel*>(view->FindByName("preload percent"));
    const auto* bar = dynamic_cast<stage::FillBar*>(view->FindByName("preload bar"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(label->Text(), "2%");
    EXPECT_NEAR(bar->Percent(), 2.94f, 0.01f);
}

TEST_F(LoginScreenTest, TheIntroThenThePreloadingThenTheMenuWithTheChosenServer) {
    ServeList({{3, 1, "Three"}, {4, 0}});
    // The stored id is in the served list, so it is kept as the choice, and the label and the
    // notice path below can be checked against server 3.
    sys::KeyValueStore::Shared().SetString("ServerId", "3");
    EnterLogin();
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(m_driver.VisibleInTree("login menu"));
    EXPECT_FALSE(m_driver.VisibleInTree("version label"));
    auto* armature = m_driver.FindAs<stage::Skeleton>("start animation");
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->CurrentMovement(), "intro");
    // Half a second short of the intro's end, so a request made when the screen opens would
    // already show up in the hit count.
    RunFor(2.0f);
    EXPECT_EQ(m_http.Hits(kListPath), 0) << "asked only when the 2.5 s intro ends";
    // The intro's end asks for the list; the answer starts the 34 loads.
    ASSERT_TRUE(StepUntil([this] { return View()->isPreloading(); }));
    EXPECT_EQ(m_http.Hits(kListPath), 1);
    ASSERT_TRUE(StepUntil([this] { return View()->loadedCount() == loginView::kPreloadCount; }));
    // The counter alone would not tell which files arrived, so each name is also looked up in the
    // skeleton registry.
    for (const char* file : loginView::kPreloadFiles)
        EXPECT_TRUE(stage::Stage::Shared().Skeletons().IsRegistered(file)) << file;

    EXPECT_EQ(m_driver.Find("preload bar"), nullptr);
    EXPECT_EQ(m_driver.Find("preload percent"), nullptr);
    EXPECT_EQ(armature->CurrentMovement(), "idle");
    EXPECT_TRUE(m_driver.VisibleInTree("login menu"));
    EXPECT_TRUE(m_driver.VisibleInTree("enter item"));
    EXPECT_EQ(m_driver.LabelText("version label"), "Version 1.11.0.0900")
        << "the packaged resources' version";
    // The label joins the id, the name and the state text of the chosen row; state 1 gives "New"
    // and the green checked next.
    EXPECT_EQ(m_driver.LabelText("server label"), "3-S Three [New]  change");
    EXPECT_EQ(m_driver.Find("server label")->Color(), (stage::Color3{0, 255, 0}));
    EXPECT_NE(m_driver.Find("enter item")->ActionByTag(loginView::kEnterBlinkTag), nullptr)
        << "the item blinks";
    // The store held no notices: they are fetched once.
    EXPECT_TRUE(StepUntil([this] { return m_http.Hits(PlacardPath(3)) == 1; }));
    // The list keeps being refreshed every 20 s, without a second preloading.
    RunFor(20.5f);
    EXPECT_TRUE(StepUntil([this] { return m_http.Hits(kListPath) >= 2; }));
    EXPECT_EQ(View()->loadedCount(), loginView::kPreloadCount);
}

// States 0, 1 and -1 have a text and colour of their own. Both 2 and 7 give "Busy", which shows
// that a value outside the named ones falls into the same branch.
TEST_F(LoginScreenTest, StateTextsAndColours) {
    const struct {
        int state;
        const char* text;
        stage::Color3 colour;
    } cases[] = {
        {0, "Hot", {255, 255, 0}},   {1, "New", {0, 255, 0}},     {-1, "Closed", {166, 166, 166}},
        {2, "Busy", {166, 196, 23}}, {7, "Busy", {166, 196, 23}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loginView::getServerState(static_cast<SERVER_STATE>(c.state)), c.text) << c.state;
        EXPECT_EQ(loginView::getServerStateColor(static_cast<SERVER_STATE>(c.state)), c.colour) << c.state;
    }
}

TEST_F(LoginScreenTest, TheEnterButtonByServerAndConnection) {
    // A press has three outcomes: a closed server gives a tip and no lock, a connection in
    // progress gives a tip and the lock, and an open server with network state 0 calls the SDK
    // login and locks.
    const struct {
        const char* what;
        int state;        // of the chosen server
        int network;      // network state at the press
        bool connecting;  // tip 589 instead of the SDK login
        int sdkLogins;
        bool locked;
    } cases[] = {
        {"closed server", -1, 0, false, 0, false},
        {"connecting", 1, 1, true, 0, true},
        {"open server", 1, 0, false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Tips of the previous case would otherwise be counted in this one, and the size checks
        // below expect exact numbers.
        m_ran.clear();
        ServeList({{3, c.state}});
        sys::KeyValueStore::Shared().SetString("ServerId", "3");
        RunToMenu();
        // Set after the menu is up and right before the press, so it influences the press and not
        // the way to the menu.
        NetworkSystem::GetSingleton()->SetNetworkState(c.network);
        // The host's count runs on across the cases, so each case compares with its own starting
        // value.
        const int before = m_host->Count("SDKLogin");
        ASSERT_TRUE(m_driver.TapNode("enter item"));
        // The step lets the queue run the tip that the press pushed; before that RecordEvent has
        // seen nothing.
        m_driver.Step();
        EXPECT_EQ(m_host->Count("SDKLogin") - before, c.sdkLogins);
        const std::vector<Ran> tips = RanOf(GAME_EVENT_TIP_UPDATA);
        if (c.state == -1) {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0].args, (std::vector<std::string>{"Server closed"}));
        } else if (c.connecting) {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0].args, (std::vector<std::string>{"Connecting", "1"}));
        } else {
            EXPECT_TRUE(tips.empty());
        }
        // The lock has two parts that must go together: the item is hidden and its menu is
        // disabled.
        EXPECT_EQ(m_driver.VisibleInTree("enter item"), !c.locked);
        EXPECT_EQ(m_driver.IsEnabled("login menu"), !c.locked);
        // Back to the state in which a press would log in. If the lock did not hold, the second
        // press below would raise the SDK login count.
        NetworkSystem::GetSingleton()->SetNetworkState(0);
        if (c.locked) {
            // A second press while locked reaches nothing.
            m_driver.TapNode("enter item");
            EXPECT_EQ(m_host->Count("SDKLogin") - before, c.sdkLogins);
            // 7.5 s and then 0.6 s bracket the end of the lock: still locked at 7.5 s, open again
            // by 8.1 s. The load-close event must come with the unlocking, once, and not earlier.
            RunFor(7.5f);
            EXPECT_FALSE(m_driver.VisibleInTree("enter item"));
            EXPECT_TRUE(RanOf(GAME_EVENT_DYNAMIC_LOAD_CLOSE).empty());
            RunFor(0.6f);
            EXPECT_TRUE(m_driver.VisibleInTree("enter item"));
            EXPECT_TRUE(m_driver.IsEnabled("login menu"));
            EXPECT_EQ(RanOf(GAME_EVENT_DYNAMIC_LOAD_CLOSE).size(), 1u);
        }
        // Each case starts from a newly initialised game, so the view, the lock timer and the
        // network state of the last one cannot carry over. The handlers have to be registered
        // again afterwards, or the next case would record no tips.
        Game::GetSingleton()->Release();
        Game::GetSingleton()->Initial();
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, &RecordEvent, 0);
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_DYNAMIC_LOAD_CLOSE, &RecordEvent,
                                                                 0);
    }
}

TEST_F(LoginScreenTest, AnEnterTimeOutShowsItsDialogUntilConfirmed) {
    ServeList({{3, 1}});
    StartGame();
    // Set before the show event, because the login screen looks at it while opening. The event is
    // queued and not run at once, hence the wait for the dialog.
    DataPool::GetSingleton()->enterState = 2;
    EventSystem::GetSingleton()->PushEvent(GAME_EVENT_LOGIN_SHOW);
    ASSERT_TRUE(StepUntil([this] { return m_driver.Find("enter timeout dialog") != nullptr; }));
    auto* dialog = m_driver.FindAs<ModalDialogView>("enter timeout dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Tag(), loginView::kTimeoutDialogTag);
    EXPECT_EQ(dialog->getContent(), "Enter timed out");
    EXPECT_EQ(dialog->getTitle(), "Notice");
    ASSERT_TRUE(m_driver.TapNode(dialog->FindByName("confirm")));
    // The confirmed dialog is gone from the tree after one step.
    m_driver.Step();
    EXPECT_EQ(m_driver.Find("enter timeout dialog"), nullptr);
}

// Failures do not share one dialog: the first request and the refresh each add their own, so two
// are open after about 20 s. Confirming one of them sends a new request.
TEST_F(LoginScreenTest, EveryFailedListRequestShowsItsDialogWhoseConfirmAsksAgain) {
    ServeList({{3, 1}});
    m_http.Misbehave(kListPath, Misbehaviour::NotFound);
    EnterLogin();
    ASSERT_TRUE(StepUntil([this] { return m_driver.Find("server list dialog") != nullptr; }));
    EXPECT_EQ(m_driver.FindAs<ModalDialogView>("server list dialog")->Tag(), loginView::kListDialogTag);
    // The 20 s refresh fails again and adds a dialog of its own.
    RunFor(20.5f);
    ASSERT_TRUE(StepUntil([this] { return m_driver.FindAll("server list dialog").size() == 2; }));
    // The host is repaired before the confirm, so the request that the confirm sends succeeds and
    // starts the preloading.
    m_http.Misbehave(kListPath, Misbehaviour::None);
    const int hits = m_http.Hits(kListPath);
    ASSERT_TRUE(m_driver.TapNode(m_driver.FindAll("server list dialog").back()->FindByName("confirm")));
    ASSERT_TRUE(StepUntil([this] { return View()->isPreloading(); }));
    // Exactly one more hit: the confirm asks by itself, and the wait is over before the next
    // refresh falls due.
    EXPECT_EQ(m_http.Hits(kListPath), hits + 1);
}

TEST_F(LoginScreenTest, NoticesAreFetchedOnlyWhenTheStoreHasNoneForTheChosenServer) {
    const struct {
        const char* what;
        const char* stored;  // document read into the store before, for server 3 as chosen; null: no store
        int gets;
    } cases[] = {
        {"no store", nullptr, 1},
        {"notices of server 3", "<root><g ID=\"3\"><n><id>7</id><content>old</content></n></g></root>", 0},
        {"notices of another server only",
         "<root><g ID=\"4\"><n><id>7</id><content>x</content></n></g></root>", 1},
    };
    ServeList({{3, 1}, {4, 1}});
    sys::KeyValueStore::Shared().SetString("ServerId", "3");
    RunToMenu();
    // Reaching the menu also sends a notice request. It has to finish first, or its hit could be
    // counted in the first case.
    ASSERT_TRUE(StepUntil([] { return sys::HttpClient::Shared().Outstanding() == 0; }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataPool* pool = DataPool::GetSingleton();
        // Empties the store, so that notices fetched or read in the previous case cannot answer
        // for this one. The store may not exist yet, hence the null check.
        if (PlacardData* placards = pool->GetPlacardData()) placards->Initial();
        if (c.stored) {
            // The text before the digit, up to and including the quote after ID=, is 13 characters
            // long, so index 13 is the server id. The document is read while its own server is the
            // chosen one, and the choice then goes back to 3.
            Game::sm_SelectServer = c.stored[13] == '3' ? 3 : 4;
            const std::string text = c.stored;
            const std::vector<char> bytes(text.begin(), text.end());
            pool->readPlacardData(&bytes);
        }
        Game::sm_SelectServer = 3;
        const int before = m_http.Hits(PlacardPath(3));
        View()->loadPlacard();
        // Waiting for zero outstanding requests also covers the case that sends none, where there
        // would be no hit to wait for.
        ASSERT_TRUE(StepUntil([] { return sys::HttpClient::Shared().Outstanding() == 0; }));
        EXPECT_EQ(m_http.Hits(PlacardPath(3)) - before, c.gets);
    }
}

TEST_F(LoginScreenTest, AnswersAndLoadsAfterTheScreenClosedDoNothing) {
    // A list reply stalled in flight, then the role list closes the screen.
    ServeList({{3, 1}});
    // The stalled reply keeps the request open while the screen is closed, which fixes the order:
    // close first, answer second.
    m_http.Misbehave(kListPath, Misbehaviour::Stall);
    EnterLogin();
    ASSERT_TRUE(StepUntil([this] { return m_http.Hits(kListPath) == 1; }));
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LOGIN_CLOSE);
    m_driver.Step();
    EXPECT_EQ(View(), nullptr);
    m_http.ReleaseStalls();
    ASSERT_TRUE(StepUntil([] { return sys::HttpClient::Shared().Outstanding() == 0; }));
    // A few more steps after the client is idle, so that an answer handed over to the main thread
    // would have been delivered by now.
    m_driver.Step(3);
    EXPECT_EQ(m_driver.Find("server list dialog"), nullptr) << "the failed answer reached no view";

    // The 34 loads started, then the screen closed before the catalogue delivered them.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LOGIN_SHOW);
    ASSERT_NE(View(), nullptr);
    const int chosen = Game::sm_SelectServer;
    View()->loadingArmature();
    // Loads are delivered in later steps and not inside loadingArmature(), so closing the screen
    // right here catches all of them in flight.
    EXPECT_EQ(View()->loadedCount(), 0);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LOGIN_CLOSE);
    m_driver.Step(3);
    EXPECT_EQ(View(), nullptr);
    // Not only out of the tree but freed: the pending loads do not keep the view alive.
    EXPECT_EQ(stage::Object::LiveCount("loginView"), 0);
    // A delivered load would have ended the preloading: a server chosen and stored, notices asked.
    EXPECT_EQ(sys::KeyValueStore::Shared().GetString("ServerId", ""), "");
    // Compared with the value from before the loads, because the choice is a static that outlives
    // the view.
    EXPECT_EQ(Game::sm_SelectServer, chosen);
}

}  // namespace
