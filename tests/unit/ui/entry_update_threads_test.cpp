// The update screen with the updater scripted through its status, progress and flags, and a loopback
// update host that offers resources but has no package, so every download fails like a network error.
#include <gtest/gtest.h>

#include <string>

#include "DataPool.h"
#include "EntryKit.h"
#include "EventSystem.h"
#include "Game.h"
#include "MainGame.h"
#include "ModalDialogView.h"
#include "ResourceCheck.h"
#include "ServerListData.h"
#include "entry/UpdataUi.h"
#include "system/KeyValueStore.h"

namespace {

// Fixture for the update screen, which polls the shared updater about once a second and acts on
// its status: it shows progress, retries after failures, asks through a dialog after the tenth
// failure in a row, or enters the login. The tests write the status, progress and flags into the
// updater themselves, open the screen through its event and let one poll at a time run. The status
// has to be set before the screen opens, because the set-up already acts on it.
class UpdateScreenTest : public testenv::EntryTest {
protected:
    // The stored version, the list and the chosen server are in place before the game starts. The
    // served 1.0.1 against the stored 1.0.0 makes an update on offer the normal case here.
    void SetUp() override {
        EntryTest::SetUp();
        sys::KeyValueStore::Shared().SetString("current-version-code", "1.0.0");
        const std::string list = ListText({{3, 1}});
        ASSERT_EQ(DataPool::GetSingleton()->getServerListData()->loadFromDownload(list.data(), list.size()),
                  1);
        Game::sm_SelectServer = 3;
        m_http.Serve(ResourceVersionPath(3, "1.0.0"), "1.0.1", "text/plain");
        StartGame();
    }

    ResourceCheck& Updater() { return *ResourceCheck::GetSingleton(); }
    UpdataView* View() const { return m_driver.FindAs<UpdataView>("UpdataView"); }
    // Asks the view and not the tree, so it is null both when no dialog is up and when the screen
    // is closed.
    ModalDialogView* Dialog() const { return View() ? View()->errorDialog() : nullptr; }
    bool Polling() const { return View() && View()->IsScheduled(UpdataView::kPollKey); }

    void Open(int status) {
        Updater().setState(status);
        // Processed at once, so the set-up has already run with the given status when Open
        // returns.
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_UPDATAUI_SHOW);
        ASSERT_NE(View(), nullptr);
    }
    // One poll seeing `status`.
    void Poll(int status) {
        Updater().setState(status);
        // Just over the poll period, so one poll falls into it. The status is written each time,
        // so the poll sees it whatever the previous retry left behind.
        RunFor(1.05f);
    }
};

TEST_F(UpdateScreenTest, TheSetUpStartsTheJobOfTheStatusWithItsTipAndLabels) {
    const struct {
        int status;
        const char* tip;
        const char* version;  // "" for no label
        const char* newVersion;
        int copies;  // first-run copies asked of the host
    } cases[] = {
        {-4, "n_login_upg_tip.png", "Version 1.11.0", "New version 1.11.0", 0},
        {-3, "n_login_load_tip.png", "", "", 1},
        {-1, "n_login_upg_tip.png", "Version 1.11.0.1000", "New version 1.11.0.1000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Taken before firstRes(), so a copy asked for there counts as well as one asked for by
        // the set-up.
        const int copiesBefore = m_host->Count("copyFileToSDCard");
        if (c.status == -3) Updater().firstRes();
        Open(c.status);
        EXPECT_EQ(m_driver.FrameName("update tip"), c.tip);
        EXPECT_EQ(m_driver.LabelText("version label"), c.version);
        EXPECT_EQ(m_driver.LabelText("new version label"), c.newVersion);
        // LabelText gives an empty text for a missing label too, so this check shows that the
        // label is really absent.
        EXPECT_EQ(m_driver.Find("version label") != nullptr, *c.version != '\0');
        EXPECT_EQ(m_host->Count("copyFileToSDCard") - copiesBefore, c.copies);
        EXPECT_TRUE(Polling());
        ControllerOf("UpdataUi")->Show(0);
        m_driver.Step();
    }
}

// Opening counts as failure 1 and the polls as 2 to 9, each with a retry and no dialog. The tenth
// stops the polling and opens the dialog, whose confirm sets the counter to 0 and starts the
// polling again.
TEST_F(UpdateScreenTest, NetworkFailuresRetryNineTimesThenAskAndWait) {
    Updater().setApkUpdate(0);
    Open(1);  // the set-up's own look counts as the first failure
    EXPECT_EQ(View()->networkRetries(), 1);
    for (int failure = 2; failure <= 9; ++failure) {
        Poll(1);
        EXPECT_EQ(View()->networkRetries(), failure);
        EXPECT_EQ(Dialog(), nullptr) << failure;
        EXPECT_TRUE(Polling()) << failure;
    }
    EXPECT_GE(m_http.Hits(ResourceVersionPath(3, "1.0.0")), 9) << "each retry checks the versions again";
    Poll(1);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Tag(), UpdataView::kNetworkDialogTag);
    EXPECT_EQ(Dialog()->getContent(), "Network failed 10");
    EXPECT_EQ(Dialog()->LocalZ(), UpdataView::kDialogZ);
    EXPECT_FALSE(Polling());
    // Two more periods with the failure status still set: a running poll would raise the counter
    // to 12 or add a second dialog.
    Poll(1);
    Poll(1);
    EXPECT_EQ(View()->networkRetries(), 10) << "no poll while the dialog is up";
    EXPECT_EQ(m_driver.FindAll("update error dialog").size(), 1u);

    ASSERT_TRUE(m_driver.TapNode(Dialog()->FindByName("confirm")));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(View()->networkRetries(), 0);
    EXPECT_TRUE(Polling());
    Poll(1);
    EXPECT_EQ(View()->networkRetries(), 1);
}

// Unpack failures have a counter and a dialog tag of their own but the same limit: the opening
// plus nine polls make ten. Both values of the application flag must behave alike.
TEST_F(UpdateScreenTest, TheUnpackDialogsConfirmPollsAgainAlsoForAnApplicationUpdate) {
    for (int apkPending : {0, 1}) {
        SCOPED_TRACE(apkPending);
        Updater().setApkUpdate(apkPending);
        Open(3);
        for (int failure = 2; failure <= 10; ++failure) Poll(3);
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->Tag(), UpdataView::kUnpackDialogTag);
        EXPECT_EQ(Dialog()->getContent(), "Unpack failed 10");
        EXPECT_FALSE(Polling());
        ASSERT_TRUE(m_driver.TapNode(Dialog()->FindByName("confirm")));
        EXPECT_EQ(View()->unpackRetries(), 0);
        EXPECT_TRUE(Polling()) << "without the poll a failed download would go unseen";
        // A later failure is seen and retried again.
        Poll(3);
        EXPECT_EQ(View()->unpackRetries(), 1);
        // Closes the screen so that the next round opens a new view with its counters at zero.
        ControllerOf("UpdataUi")->Show(0);
        m_driver.Step();
    }
}

TEST_F(UpdateScreenTest, FullProgressEntersTheLoginOnlyWithTheFinishedFlag) {
    Open(2);  // no new version: the poll only shows the progress
    Updater().onProgress(100);
    // Progress alone does not end the update: at 100 percent without this flag the screen stays
    // and goes on polling.
    Updater().setUpToDate(false);
    Poll(2);
    Poll(2);
    EXPECT_EQ(m_driver.LabelText("update percent"), "100%");
    EXPECT_TRUE(Polling());
    EXPECT_NE(MainGame::GetSingleton()->GetGameMainProState(), MainGame::LOGIN);

    Updater().setUpToDate(true);
    Poll(2);
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::LOGIN);
    // The main state changes within the poll, but the screens change places when the queued event
    // runs in these steps.
    m_driver.Step(2);
    EXPECT_EQ(View(), nullptr) << "the login state's event closes the update screen";
    EXPECT_TRUE(Shown("loginUi"));
}

TEST_F(UpdateScreenTest, IdleStatusChecksTheResourcesAndEntersTheLoginWhenNoneAreOffered) {
    const struct {
        const char* offered;
        bool login;
    } cases[] = {{"1.0.1", false}, {"1.0.0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        m_http.Serve(ResourceVersionPath(3, "1.0.0"), c.offered, "text/plain");
        // Back to the logo state before opening, so that a login state afterwards comes from this
        // case's check.
        MainGame::GetSingleton()->SetGameMainProState(MainGame::LOGO);
        m_driver.Step(2);
        // Set on purpose, so that the 0 expected after opening shows that the idle branch cleared
        // it.
        Updater().setApkUpdate(1);
        Open(-2);
        EXPECT_EQ(Updater().getApkUpdate(), 0) << "the pending application update is forgotten";
        EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState() == MainGame::LOGIN, c.login);
        // The poll is needed while a download runs; when nothing is offered the login is entered
        // during the set-up and no poll remains.
        EXPECT_EQ(Polling(), !c.login);
        // An offered update starts a download, which fails on its own thread; the next case's
        // check must not meet its outcome, so wait for it and let its answer arrive.
        AssetsManager* assets = Updater().getAssetsManager();
        // The updater may have no assets manager, for example when no download was started, and
        // then there is nothing to wait for.
        ASSERT_TRUE(StepUntil([assets] { return !assets || !assets->isWorking(); }));
        m_driver.Step(2);
    }
}

}  // namespace
