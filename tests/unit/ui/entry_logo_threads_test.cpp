// The logo screen against a loopback server-list host: the notice and the start picture, the status
// and list requests, the default server, the failure dialog and the two-second decision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataPool.h"
#include "EntryKit.h"
#include "Game.h"
#include "MainGame.h"
#include "ModalDialogView.h"
#include "PushedEvents.h"
#include "ResourceCheck.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "entry/EntryServers.h"
#include "entry/logoUi.h"
#include "system/HttpClient.h"
#include "system/KeyValueStore.h"

namespace {

using testhttp::Misbehaviour;

// Fixture for the logo screen, which shows a notice for four seconds, asks the host for a status,
// fetches the list that the status names, picks a server and then schedules
// logoView::triggerLogin, which goes to the update or the login screen. A failure on the way opens
// a dialog instead of scheduling the decision. The tests move through this sequence in driven time
// and read the result from the view, the server list, the hit counts and the main state. Tests
// that loop over cases enter the logo state again for each one, so every case has a new view.
class LogoScreenTest : public testenv::EntryTest {
protected:
    void TearDown() override {
        // The random source is global to the process, so a fixed draw set by one test would
        // otherwise decide the servers drawn in later ones.
        entry::SetRandomSource(nullptr);
        EntryTest::TearDown();
    }

    logoView* View() const { return m_driver.FindAs<logoView>("logoView"); }
    ServerListData& List() const { return *DataPool::GetSingleton()->getServerListData(); }
    // Searched by name in the whole tree and not through the view, so it would also find a dialog
    // that outlived its view.
    ModalDialogView* Dialog() const { return m_driver.FindAs<ModalDialogView>("logo failure dialog"); }

    // The logo run state entered again (a new scene, a new logo view), past the notice.
    void Relogo() {
        MainGame::GetSingleton()->SetGameMainProState(MainGame::LOGO);
        m_driver.Step(2);
        // The notice lasts four seconds and nothing is requested before it ends; 4.1 s gets just
        // past it.
        RunFor(4.1f);
    }
    // Past the notice until the list is in or the dialog is up.
    void RunToList() {
        RunFor(4.1f);
        // Ends on either outcome and leaves the wait's result unchecked, so the caller has to
        // check which of the two it got.
        StepUntil([this] {
            return Dialog() != nullptr || (View() && View()->IsScheduled("logoView::triggerLogin"));
        });
    }
};

TEST_F(LogoScreenTest, TheStartPictureReplacesTheNoticeAfterFourSeconds) {
    ServeList({{3, 1}});
    StartGame();
    ASSERT_NE(View(), nullptr);
    EXPECT_NE(m_driver.Find("health notice"), nullptr);
    EXPECT_NE(View()->ChildByTag(logoView::kBackgroundTag), nullptr);
    EXPECT_EQ(m_driver.Find("start picture"), nullptr);
    // 3.8 s and then 0.3 s bracket the change at four seconds. The notice and its background go
    // together, and the status request must not come earlier.
    RunFor(3.8f);
    EXPECT_EQ(m_http.Hits(kStatusPath), 0) << "nothing is asked during the notice";
    RunFor(0.3f);
    EXPECT_EQ(m_driver.Find("health notice"), nullptr);
    EXPECT_EQ(View()->ChildByTag(logoView::kBackgroundTag), nullptr);
    EXPECT_NE(m_driver.Find("start picture"), nullptr);
}

TEST_F(LogoScreenTest, TheStatusDecidesWhichListIsFetched) {
    // Status 1 selects the test list and 0 the normal one. Text that is no number counts as 0,
    // while 2 is kept as the mode but fetches no list and opens the dialog.
    const struct {
        const char* status;
        int mode;
        const char* listPath;  // null: no list request, the dialog instead
    } cases[] = {
        {"1", 1, kTestListPath},
        {"0", 0, kListPath},
        {"abc", 0, kListPath},
        {"2", 2, nullptr},
    };
    StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // A new host for each case starts with zero hits, so the counts below are absolute. Both
        // lists are served with the same content, so a wrong choice shows in the hits and not as a
        // failed request.
        testhttp::LoopbackHttpServer http;
        ASSERT_TRUE(Game::setServerListHost("127.0.0.1:" + std::to_string(http.Port())));
        http.Serve(kStatusPath, c.status, "text/plain");
        const std::string list = ListText({{5, 1}});
        http.Serve(kListPath, list);
        http.Serve(kTestListPath, list);
        // Without this the previous case's list would end the wait below before the new request
        // was made.
        List().clearAllServer();
        Relogo();
        ASSERT_TRUE(StepUntil([&] { return Dialog() != nullptr || !List().getAllServerVec().empty(); }));
        EXPECT_EQ(DataPool::GetSingleton()->serverStatus, c.mode);
        EXPECT_EQ(http.Hits(kTestListPath), c.listPath == kTestListPath ? 1 : 0);
        EXPECT_EQ(http.Hits(kListPath), c.listPath == kListPath ? 1 : 0);
        EXPECT_EQ(Dialog() != nullptr, c.listPath == nullptr);
        // Closed here so that the next case's wait does not take this dialog for its own.
        if (ModalDialogView* dialog = Dialog()) dialog->closeDialogView();
    }
}

TEST_F(LogoScreenTest, TheDefaultServerKeepsAListedChoiceElseDrawsAnOpenOne) {
    // Draws of 0.6 x 2^31: with open servers 2, 5 and 9 (ascending) the index is 1.
    entry::SetRandomSource([] { return static_cast<long>(0.6 * 2147483648.0); });
    // A listed id is kept even if its server is not open, as 9 with state 0 shows. Otherwise state
    // 1 alone counts as open: with {9, 5, 2} open, sorted to 2, 5, 9, the draw 0.6 x 3 = 1.8 gives
    // index 1 and server 5. With one open server the index is 0, and with none the lowest id wins.
    const struct {
        const char* what;
        const char* stored;  // null: nothing stored
        std::vector<testenv::ServerRow> servers;
        int chosen;
    } cases[] = {
        {"a stored listed id is kept", "9", {{9, 0}, {5, 1}, {2, 1}}, 9},
        {"an unlisted id is replaced by a drawn open server", "77", {{9, 1}, {5, 1}, {2, 1}, {4, 0}}, 5},
        {"nothing stored", nullptr, {{9, 1}, {2, 1}, {5, 1}}, 5},
        {"text that is no number", "x", {{9, 1}, {2, 1}, {5, 1}}, 5},
        {"no open server: the lowest id", "77", {{9, 0}, {4, 2}, {6, -1}}, 4},
        {"one open server", nullptr, {{9, 0}, {7, 1}}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sys::KeyValueStore::Shared().SetString("ServerId", c.stored ? c.stored : "");
        // Set to the opposite of the expected value, so that "false" afterwards must have been
        // written by showServerList().
        sys::KeyValueStore::Shared().SetString("auto_server", "true");
        ASSERT_EQ(List().loadFromDownload(ListText(c.servers).data(), ListText(c.servers).size()), 1);
        // An id that no row has, so a choice left over from the previous case cannot pass as this
        // case's result.
        Game::sm_SelectServer = -1;
        logoView* view = logoView::create();
        view->showServerList();
        EXPECT_EQ(Game::sm_SelectServer, c.chosen);
        EXPECT_EQ(sys::KeyValueStore::Shared().GetString("ServerId", ""), std::to_string(c.chosen));
        EXPECT_EQ(sys::KeyValueStore::Shared().GetString("auto_server", ""), "false");
    }
}

TEST_F(LogoScreenTest, TheSameSeedDrawsTheSameServer) {
    ASSERT_EQ(List().loadFromDownload(ListText({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}).data(),
                                      ListText({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}).size()),
              1);
    std::vector<int> first, second;
    // Seeding again inside the loop restarts the sequence; two runs of eight draws after a single
    // seeding would differ. Eight draws make an equal result by chance unlikely.
    for (std::vector<int>* draws : {&first, &second}) {
        entry::SeedRandom(12345);
        for (int i = 0; i < 8; ++i) draws->push_back(entry::DefaultServerId(List()));
    }
    EXPECT_EQ(first, second);
    for (int id : first) EXPECT_TRUE(id >= 1 && id <= 5) << id;
}

TEST_F(LogoScreenTest, EachFailureShowsTheDialogWhoseConfirmAsksTheStatusAgain) {
    // An answered request with no rows counts as a failure just like a failed status or list
    // request, and all three lead to the same dialog.
    const struct {
        const char* what;
        Misbehaviour status;
        Misbehaviour list;
        std::vector<testenv::ServerRow> servers;
    } cases[] = {
        {"failed status", Misbehaviour::NotFound, Misbehaviour::None, {{3, 1}}},
        {"failed list", Misbehaviour::None, Misbehaviour::NotFound, {{3, 1}}},
        {"empty list", Misbehaviour::None, Misbehaviour::None, {}},
    };
    StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testhttp::LoopbackHttpServer http;
        ASSERT_TRUE(Game::setServerListHost("127.0.0.1:" + std::to_string(http.Port())));
        http.Serve(kStatusPath, "0", "text/plain");
        http.Serve(kListPath, ListText(c.servers));
        http.Misbehave(kStatusPath, c.status);
        http.Misbehave(kListPath, c.list);
        List().clearAllServer();
        Relogo();
        ASSERT_TRUE(StepUntil([this] { return Dialog() != nullptr; }));
        // The decision must not be pending under the dialog, or it would leave the logo while the
        // user is still being asked.
        EXPECT_FALSE(View()->IsScheduled("logoView::triggerLogin"));
        EXPECT_EQ(http.Hits(kStatusPath), 1);
        // The confirm goes back to the status request even when it was the list that failed, so
        // the status hits go from 1 to 2 in each case.
        ASSERT_TRUE(m_driver.TapNode(Dialog()->FindByName("confirm")));
        EXPECT_TRUE(StepUntil([&] { return http.Hits(kStatusPath) == 2; }));
        StepUntil([this] { return Dialog() != nullptr; });
        ASSERT_NE(Dialog(), nullptr) << "the same failure again";
        // Removed before the next case, whose first wait would otherwise end at once on this
        // dialog.
        Dialog()->closeDialogView();
        m_driver.Step();
    }
}

TEST_F(LogoScreenTest, TheFailureDialogGoesWithItsView) {
    // The dialog's delegate is the view: a dialog left behind would call into a freed view.
    ServeList({{3, 1}});
    m_http.Misbehave(kStatusPath, Misbehaviour::NotFound);
    StartGame();
    RunFor(4.1f);
    ASSERT_TRUE(StepUntil([this] { return Dialog() != nullptr; }));
    const struct {
        const char* what;
        bool sceneChange;
    } ways[] = {{"the logo hidden", false}, {"the scene replaced", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        if (way.sceneChange) {
            // The first way has already taken the view and its dialog away, so a new logo has to
            // fail before the scene can be replaced under it.
            Relogo();
            ASSERT_TRUE(StepUntil([this] { return Dialog() != nullptr; }));
            MainGame::GetSingleton()->SetGameMainProState(MainGame::LOGO);
        } else {
            ControllerOf("logoUi")->Show(0);
        }
        m_driver.Step(2);
        // Counts living objects, so a dialog that is merely detached would still be noticed. After
        // the scene change the new logo is still in its notice and has asked nothing, so it cannot
        // have a dialog of its own yet.
        EXPECT_EQ(stage::Object::LiveCount("ModalDialogView"), 0);
    }
}

// An answer that cannot be read as a table is not treated as a failure: no dialog appears, the
// list held before stays, and the default server is picked from it. An answer with an empty table
// does open the dialog.
TEST_F(LogoScreenTest, ABodyThatIsNoTableKeepsThePreviousList) {
    const std::string held = ListText({{6, 1}});
    ASSERT_EQ(List().loadFromDownload(held.data(), held.size()), 1);
    m_http.Serve(kStatusPath, "0", "text/plain");
    m_http.Serve(kListPath, "<html>not a table</html>");
    StartGame();
    RunToList();
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_EQ(List().getAllServerVec().size(), 1u);
    EXPECT_EQ(List().getAllServerVec()[0]->getId(), 6);
    EXPECT_EQ(Game::sm_SelectServer, 6);
}

TEST_F(LogoScreenTest, TheDecisionPicksUpdateOrLogin) {
    // The chosen server's update host is the loopback server: its version files decide.
    const struct {
        const char* what;
        bool firstRun;
        const char* binVersion;       // served application version (stored: 1.11.0)
        const char* resourceVersion;  // served resource version (stored: 1.0.0)
        int state;                    // the updater's status before the decision
        bool pushed;                  // GAME_EVENT_UPDATAUI_SHOW
        bool keepsSchedule;
        bool login;
        int apkFlagAfter;
    } cases[] = {
        {"first run", true, "1.11.0", "1.0.0", -2, true, true, false, 1},
        {"application update", false, "1.12.0", "1.0.0", -2, true, true, false, 1},
        {"resources offered", false, "1.11.0", "1.0.1", -2, true, false, false, 0},
        {"nothing offered", false, "1.11.0", "1.0.0", -2, false, false, true, 0},
    };
    StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sys::KeyValueStore::Shared().SetString("BinVersion", "1.11.0");
        sys::KeyValueStore::Shared().SetString("current-version-code", "1.0.0");
        m_host->Answer("isFirstRun", host::Result{true, c.firstRun ? "ok" : "no"});
        m_http.Serve(kBinVersionPath, c.binVersion, "text/plain");
        m_http.Serve(ResourceVersionPath(3, "1.0.0"), c.resourceVersion, "text/plain");
        // The updater is a singleton, so its flags and status from the previous case are reset
        // before this case's status is set.
        ResourceCheck::GetSingleton()->Initial();
        ResourceCheck::GetSingleton()->setState(c.state);
        ServeList({{3, 1}});
        sys::KeyValueStore::Shared().SetString("ServerId", "3");
        // The previous case left the logo, perhaps even for the login state, so the logo state is
        // entered again with a new view.
        MainGame::GetSingleton()->SetGameMainProState(MainGame::LOGO);
        m_driver.Step(2);
        RunToList();
        ASSERT_NE(View(), nullptr);
        // Run the decision by hand, before the queue runs, to see what it pushed.
        View()->triggerLogin(2.0f);
        // Has to look before the next step, because Step runs the queue and the pushed events
        // would then be gone.
        testenv::PushedEvents pushed;
        EXPECT_EQ(pushed.Has(GAME_EVENT_UPDATAUI_SHOW), c.pushed);
        EXPECT_EQ(pushed.Has(GAME_EVENT_LOGIN_SHOW), c.login);
        EXPECT_EQ(View()->IsScheduled("logoView::triggerLogin"), c.keepsSchedule);
        EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(),
                  c.login ? MainGame::LOGIN : MainGame::LOGO);
        EXPECT_EQ(ResourceCheck::GetSingleton()->getApkUpdate(), c.apkFlagAfter);
        m_driver.Step(2);
        EXPECT_EQ(View(), nullptr) << "either event takes the logo away";
        EXPECT_EQ(Shown("UpdataUi"), c.pushed);
        EXPECT_EQ(Shown("loginUi"), c.login);
    }
}

TEST_F(LogoScreenTest, AnAnswerAfterTheViewWentDoesNothing) {
    ServeList({{3, 1}});
    m_http.Misbehave(kStatusPath, Misbehaviour::Stall);
    StartGame();
    RunFor(4.1f);
    ASSERT_TRUE(StepUntil([this] { return m_http.Hits(kStatusPath) == 1; }));
    // Leaves the logo while the status request is still stalled, so the answer released below
    // comes after the view has gone.
    MainGame::GetSingleton()->SetGameMainProState(MainGame::LOGIN);
    StepUntil([this] { return View() == nullptr; });
    m_http.ReleaseStalls();
    StepUntil([] { return sys::HttpClient::Shared().Outstanding() == 0; });
    m_driver.Step(3);
    EXPECT_EQ(Dialog(), nullptr) << "the failed answer reached no view";
}

}  // namespace
