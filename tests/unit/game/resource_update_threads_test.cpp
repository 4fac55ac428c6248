// Resource and application updates against a real loopback HTTP server: the checks, the download and
// unpack worker, the per-frame hand-over to the main thread, stalls, cancellation and the error steps.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AssetsManager.h"
#include "DataPool.h"
#include "Game.h"
#include "LoopbackHttpServer.h"
#include "MainGame.h"
#include "RecordingHost.h"
#include "ResourceCheck.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "StepUntil.h"
#include "TestEnv.h"
#include "TestTables.h"
#include "UtilTools.h"
#include "ZipFiles.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"
#include "system/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using testhttp::Misbehaviour;

// The folder ends in the server id that SetUp selects, so the 3 here, the ServerId setting and the
// row in UseUpdateHost have to change together.
constexpr const char* kResPath = "/farnock/android/res/server3/";
constexpr const char* kPkgPath = "/farnock/android/pkg/platform97/";

// Builds a one-row language table: a name row, a type row, then id 1 with the given text. The text
// must hold no tab or line feed, since those separate columns and rows.
std::string Lang(const std::string& text) {
    return testenv::TestTables::Pack("id\ttext\tpresent\nINT\tSTRING\tINT\n1\t" + text + "\t1\n");
}

// The fallback tells a key that was never stored from one stored as an empty string. A test that
// expects "" therefore also demands that the key was written.
std::string Stored(const std::string& key) {
    return sys::KeyValueStore::Shared().GetString(key, "<unset>");
}

// A port nothing listens on: bound by a server that is gone again.
int ClosedPort() {
    testhttp::LoopbackHttpServer gone;
    return gone.Port();
}

// ---- Through the root object, as the logo and update screens drive it ----

class ResourceUpdateTest : public testenv::CleanTest {
protected:
    // The order matters: the storage path and the "Old gold" table must exist before Initial loads
    // the tables, and the server must be selected before the update host is looked up for it.
    // Tests start at resource version 0.9.0 with the application flag set.
    void SetUp() override {
        CleanTest::SetUp();
        Game::sm_sdardPath = m_dir.Path();
        m_dir.Write("phone/config/Lang.tab", Lang("Old gold"));
        // What the scene manager does at start: the packaged folders, the download folder first.
        sys::FileUtils::Shared().SetSearchPaths({m_dir.Path() + "phone/", m_dir.Path() + "phone/config/"});
        Game::GetSingleton()->Initial();
        SettingData::SetStr("ServerId", "3");  // after the first start's defaults; reloads read it again
        Game::sm_SelectServer = 3;
        // The download path is asked for after Initial and put in front of the packaged folders,
        // so a downloaded file wins over a packaged one of the same name.
        sys::FileUtils::Shared().AddSearchPath(Check().getDownloadPath(), true);
        UseUpdateHost(m_http.Origin());
    }

    // Loads a server list with one row, id 3, whose update column holds the given origin. Calling
    // it again replaces the host, which is how the unreachable-host test turns away from the one
    // set in SetUp.
    void UseUpdateHost(const std::string& origin) {
        const std::string list =
            "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
            "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
            "3\tThree\t127.0.0.1\t7003\tx\t" +
            origin + "\t1\t-1\n";
        // A failed ASSERT leaves this helper alone, not the test that called it; the test then
        // goes on with whatever list was there before.
        ASSERT_EQ(DataPool::GetSingleton()->getServerListData()->loadFromDownload(list.data(), list.size()),
                  1);
    }

    Game& game() { return *Game::GetSingleton(); }
    std::string Res(const std::string& file) const { return std::string(kResPath) + file; }
    // Worked out at each call, because the download folder can change during a test: after a reset
    // from download0 to download1 the same call names a file in the new folder.
    std::string TempZip() const { return Check().getDownloadPath() + "/" + AssetsManager::kTempPackageName; }
    ResourceCheck& Check() const { return *ResourceCheck::GetSingleton(); }

    // Frames until no worker runs and no message waits.
    void RunUntilIdle() {
        // Both conditions are needed: a worker that has ended may have left messages, and handling
        // a message may start the next check or worker. The worker is looked at first, so that a
        // message queued just before it ended is still seen by the Pending test. No manager at all
        // counts as idle.
        ASSERT_TRUE(testenv::StepStageUntil([&] {
            AssetsManager* assets = Check().getAssetsManager();
            return !assets || (!assets->isWorking() && assets->getHelper()->Pending() == 0);
        }));
    }

    // Reads row 1 through the loaded tables rather than from disk, so the new text shows up after
    // a reload and not as soon as the file is replaced.
    std::string LangText() { return UtilTools::GET_TEXT_FROM_LANG(1, 0); }

    // Each test gets its own fixture and so its own server, which is why the hit counts start from
    // zero.
    testhttp::LoopbackHttpServer m_http;
};

TEST_F(ResourceUpdateTest, SameVersionEndsWithNoNewVersionAndTheLoginStateFromTheLogoOnly) {
    m_http.Serve(Res("version-0.9.0.txt"), "0.9.0");
    // The flag is 1 after SetUp, and while it is set the resource check sends no request, so tests
    // of the resource path clear it first.
    Check().setApkUpdate(0);
    // Pairs of the state before the check and the state expected after it. LOGO is the one that
    // moves on to LOGIN; CONNECTING has to stay, so a check made while connecting doesn't throw
    // the player back.
    const std::pair<int, int> cases[] = {{MainGame::LOGO, MainGame::LOGIN},
                                         {MainGame::CONNECTING, MainGame::CONNECTING},
                                         {MainGame::LOGIN, MainGame::LOGIN}};
    for (const auto& [before, after] : cases) {
        MainGame::GetSingleton()->SetGameMainProState(before);
        // False here means there is nothing to act on. The final state and the change to LOGIN are
        // looked at after the frames have run.
        EXPECT_FALSE(game().CheckVersion());
        RunUntilIdle();
        EXPECT_EQ(Check().getState(), AssetsManager::NO_NEW_VERSION);
        EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), after) << before;
    }
    // One request for each of the three passes: an earlier answer is not reused.
    EXPECT_EQ(m_http.Hits(Res("version-0.9.0.txt")), 3);
}

TEST_F(ResourceUpdateTest, WhileTheApplicationFlagIsSetTheResourceCheckAsksNothing) {
    // The served version is newer than 0.9.0, so a check that did go out would find an update and
    // leave a hit.
    m_http.Serve(Res("version-0.9.0.txt"), "1.0.0");
    ASSERT_EQ(Check().getApkUpdate(), 1);
    EXPECT_FALSE(game().CheckVersion());
    EXPECT_EQ(m_http.Hits(Res("version-0.9.0.txt")), 0);
}

TEST_F(ResourceUpdateTest, UnreachableHostGivesStateOneAndNoDownload) {
    UseUpdateHost("http://127.0.0.1:" + std::to_string(ClosedPort()));
    Check().setApkUpdate(0);
    // True does not promise a new version: a failed check returns it as well, and isNeedUpdate
    // tells the two apart.
    EXPECT_TRUE(game().CheckVersion());
    EXPECT_EQ(Check().getState(), AssetsManager::kStateNetworkError);
    EXPECT_FALSE(Check().isNeedUpdate());
    // The update step is called anyway, as after any true result, and has to do nothing by itself
    // when no version was found.
    game().CheckUpData();
    EXPECT_FALSE(Check().getAssetsManager()->isWorking()) << "no download without a new version";
    RunUntilIdle();
    // The state changes twice: the check sets kStateNetworkError at once, and the queued error
    // message turns it into NETWORK when a later frame delivers it.
    EXPECT_EQ(Check().getState(), AssetsManager::NETWORK);
    EXPECT_FALSE(fs::exists(TempZip()));
}

TEST_F(ResourceUpdateTest, NewVersionIsDownloadedUnpackedAndLoaded) {
    // The line feed at the end must be cut off, or the version compared and stored below would be
    // "1.0.0\n".
    m_http.Serve(Res("version-0.9.0.txt"), "1.0.0\n");
    // After the update the current version is 1.0.0, so the follow-up check asks for this file.
    // Without it that check would fail with a network error and isUpToDate would not hold.
    m_http.Serve(Res("version-1.0.0.txt"), "1.0.0");
    // The package is named after the version being updated from, 0.9.0, not the one it leads to.
    // The "config/" entry covers a folder entry without contents.
    m_http.Serve(Res("0.9.0--2N.zip"),
                 testenv::ZipBytes({{"config/", ""}, {"config/Lang.tab", Lang("New gold")}}));
    ASSERT_EQ(LangText(), "Old gold");
    Check().setApkUpdate(0);

    ASSERT_TRUE(game().CheckVersion());
    EXPECT_EQ(Check().getDownVersion(), "1.0.0");
    game().CheckUpData();
    RunUntilIdle();

    EXPECT_EQ(Stored("current-version-code"), "1.0.0");
    EXPECT_EQ(Stored("downloaded-version-code"), "");
    // The entry config/Lang.tab lands on the very file SetUp wrote, so the old text is gone from
    // disk and not merely hidden by the search order.
    EXPECT_EQ(m_dir.Read("phone/config/Lang.tab"), Lang("New gold")) << "unpacked under phone/";
    EXPECT_EQ(sys::FileUtils::Shared().SearchPaths().front(), Check().getDownloadPath() + "/");
    EXPECT_FALSE(fs::exists(TempZip()));
    EXPECT_EQ(LangText(), "New gold") << "the tables were loaded again";
    EXPECT_TRUE(Check().isUpToDate()) << "the next check found nothing newer";
    EXPECT_EQ(Check().getProgress(), 100);
    EXPECT_EQ(m_http.Hits(Res("0.9.0--2N.zip")), 1);
}

TEST_F(ResourceUpdateTest, DownloadedPackageIsUnpackedWithoutASecondRequest) {
    m_http.Serve(Res("version-0.9.0.txt"), "1.0.0");
    m_http.Serve(Res("version-1.0.0.txt"), "1.0.0");
    // This body is no zip, so a needless download would also break the unpacking and not just
    // raise the hit count.
    m_http.Serve(Res("0.9.0--2N.zip"), "the server must not be asked");
    // This is what a run leaves behind when it ends between download and unpacking: the stored
    // version equals the one the server reports, and the package lies in the download folder.
    sys::KeyValueStore::Shared().SetString("downloaded-version-code", "1.0.0");
    testenv::WriteZip(TempZip(), {{"config/Lang.tab", Lang("Kept gold")}});
    Check().setApkUpdate(0);

    ASSERT_TRUE(game().CheckVersion());
    game().CheckUpData();
    RunUntilIdle();

    EXPECT_EQ(m_http.Hits(Res("0.9.0--2N.zip")), 0);
    EXPECT_EQ(Stored("current-version-code"), "1.0.0");
    EXPECT_EQ(LangText(), "Kept gold");
}

TEST_F(ResourceUpdateTest, CorruptPackageGivesErrorThreeAndIsForgotten) {
    m_http.Serve(Res("version-0.9.0.txt"), "1.0.0");
    // The first four bytes are a zip entry's signature and the rest is junk, so a look at the
    // signature alone would accept it. The blank after \x04 ends the escape; a hex digit there
    // would be read as part of it.
    m_http.Serve(Res("0.9.0--2N.zip"), "PK\x03\x04 this is no zip at all");
    Check().setApkUpdate(0);

    ASSERT_TRUE(game().CheckVersion());
    game().CheckUpData();
    RunUntilIdle();

    EXPECT_EQ(Check().getState(), AssetsManager::UNCOMPRESS);
    // If the stored version stayed at 1.0.0, the next start would skip the download and unpack the
    // same bad file again.
    EXPECT_EQ(Stored("downloaded-version-code"), "") << "downloaded first, then forgotten";
    EXPECT_EQ(Stored("current-version-code"), "0.9.0");
    EXPECT_FALSE(fs::exists(TempZip()));
    EXPECT_EQ(LangText(), "Old gold");
}

TEST_F(ResourceUpdateTest, FirstCreateFileErrorResetsTheFolderOnceAndTheSecondAsksTheHost) {
    m_http.Serve(Res("version-0.9.0.txt"), "1.0.0");
    m_http.Serve(Res("0.9.0--2N.zip"), testenv::ZipBytes({{"x", "y"}}));
    // Folders where the temporary package goes, in this folder and in the next one.
    fs::create_directories(m_dir.Path() + "download0/" + AssetsManager::kTempPackageName);
    // A folder with the package's name makes creating the file fail. The first failure drops
    // download0 and retries in download1, where the second one blocks again and brings up the
    // dialog.
    fs::create_directories(m_dir.Path() + "download1/" + AssetsManager::kTempPackageName);
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    Check().setApkUpdate(0);

    ASSERT_TRUE(game().CheckVersion());
    game().CheckUpData();
    RunUntilIdle();

    EXPECT_EQ(Check().getDownloadPath(), m_dir.Path() + "download1");
    EXPECT_FALSE(fs::exists(m_dir.Path() + "download0")) << "the old folder is deleted with its contents";
    EXPECT_EQ(m_http.Hits(Res("version-0.9.0.txt")), 2) << "one retry";
    EXPECT_EQ(host.Count("updateErrorDialog"), 1);
    EXPECT_EQ(Check().getState(), AssetsManager::CREATE_FILE);
    // The file is opened before the request goes out, so neither attempt reaches the server for
    // the package.
    EXPECT_EQ(m_http.Hits(Res("0.9.0--2N.zip")), 0);
}

TEST_F(ResourceUpdateTest, ReleaseDuringADownloadCancelsAndJoinsTheWorker) {
    m_http.Serve(Res("version-0.9.0.txt"), "1.0.0");
    m_http.Serve(Res("0.9.0--2N.zip"), std::string(64 * 1024, 'z'));
    m_http.Misbehave(Res("0.9.0--2N.zip"), Misbehaviour::Stall);
    Check().setApkUpdate(0);
    ASSERT_TRUE(game().CheckVersion());
    game().CheckUpData();
    ASSERT_TRUE(testenv::StepStageUntil([&] { return m_http.Hits(Res("0.9.0--2N.zip")) == 1; }));
    // The hit is counted when the request arrives; the pause gives the worker time to take in the
    // first part of the body and block on the rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    Check().Release();
    EXPECT_EQ(Check().getAssetsManager(), nullptr);
    const int state = Check().getState();
    // Messages are delivered by frames, so a few have to run before a stray one could show itself.
    for (int i = 0; i < 5; ++i) stage::Stage::Shared().Step(1.0f / 60.0f);
    EXPECT_EQ(Check().getState(), state) << "no message of the cancelled worker arrives";
    EXPECT_EQ(Stored("downloaded-version-code"), "");
    // Let go after the checks, so that Release had to end the worker by cancelling it and not
    // because the server closed the stalled reply.
    m_http.ReleaseStalls();
}

TEST_F(ResourceUpdateTest, ApplicationPackageGoesToTheHostsInstaller) {
    // Unlike the resource tests this one leaves the application flag set. The file name carries
    // the installed version, 1.11.0, and the body the new one.
    m_http.Serve(std::string(kPkgPath) + "version_1.11.0.txt", "1.12.0\n");
    m_http.Serve(std::string(kPkgPath) + "1.12.0--p.apk", "apk bytes");
    testenv::RecordingHost& host = testenv::RecordingHost::Install();

    ASSERT_TRUE(game().CheckBinVersion());
    EXPECT_EQ(Check().getState(), AssetsManager::kStateNewBinVersion);
    EXPECT_EQ(Check().getNewBinVersion(), "1.12.0");
    EXPECT_TRUE(game().IsAPKUpdate());
    game().CheckBinUpData();
    ASSERT_TRUE(testenv::StepStageUntil([&] { return host.Count("setupAPK") == 1; }));

    const auto calls = host.Calls();
    const std::string apk = Check().getDownloadPath() + "/" + AssetsManager::kTempApkName;
    ASSERT_EQ(calls.back().args.size(), 1u);
    EXPECT_EQ(calls.back().args[0].text, apk);
    std::string bytes;
    ASSERT_TRUE(sys::FileUtils::ReadFile(apk, bytes));
    EXPECT_EQ(bytes, "apk bytes");
}

// ---- The manager alone, with a delegate that records what reaches it ----

class RecordingDelegate final : public AssetsManager::AssetsManagerDelegateProtocol {
public:
    // Besides the event itself it keeps the frame and the thread of arrival, from which the order
    // test checks the hand-over to the main thread.
    struct Event {
        char kind;  // 'e' error, 'p' progress, 's' success
        int value;
        int frame;
        std::thread::id thread;
    };
    void onError(AssetsManager::ErrorCode code) override { Add('e', code); }
    void onProgress(int percent) override { Add('p', percent); }
    void onSuccess() override { Add('s', 0); }

    int Count(char kind) const {
        int n = 0;
        for (const Event& e : events) n += e.kind == kind ? 1 : 0;
        return n;
    }

    std::vector<Event> events;
    int frame = 0;

private:
    // The list is filled without a lock, which relies on callbacks arriving on the thread that
    // steps the frames.
    void Add(char kind, int value) { events.push_back({kind, value, frame, std::this_thread::get_id()}); }
};

class AssetsManagerTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        // Writing a file creates the store folder, which the manager is then given as its storage
        // path.
        m_dir.Write("store/.keep", "");
        sys::KeyValueStore::Shared().SetString("current-version-code", "0.9.0");
        m_manager = std::make_unique<AssetsManager>("", "", m_dir.Path() + "store");
        m_manager->setDelegate(&m_delegate);
        m_manager->setConnectionTimeout(5);
    }
    // The stalls are released first so that no worker still waits on the server, then the manager
    // goes while the delegate it points to and the shared services still exist.
    void TearDown() override {
        m_http.ReleaseStalls();
        m_manager.reset();
        CleanTest::TearDown();
    }

    // Steps frames, counting them for the delegate, until `done`.
    bool FramesUntil(const std::function<bool()>& done) {
        return testenv::StepStageUntil([&] {
            // Counted here and not in the delegate, so two messages delivered within one step
            // carry the same number and fail the one-per-frame check.
            ++m_delegate.frame;
            return done();
        });
    }
    // Counts events already recorded too, so a test that waits for the same kind again clears the
    // list first.
    bool UntilEvent(char kind) {
        return FramesUntil([&] { return m_delegate.Count(kind) > 0; });
    }
    std::string Apk() const { return m_dir.Path() + "store/" + AssetsManager::kTempApkName; }

    testhttp::LoopbackHttpServer m_http;
    RecordingDelegate m_delegate;
    std::unique_ptr<AssetsManager> m_manager;
};

TEST_F(AssetsManagerTest, VersionBodiesAreTrimmedAndChecked) {
    struct Case {
        const char* name;
        std::string body;
        bool accepted;
        const char* version;
    };
    // Blanks at the end are trimmed, but one inside is refused, as are characters that would
    // change the URL built from the version. "1.2.3 \r\n\t" gives "1.2.3", while "1.2 3" gives
    // nothing.
    const Case cases[] = {
        {"line feed", "1.2.3\n", true, "1.2.3"},
        {"crlf and blanks", "1.2.3 \r\n\t", true, "1.2.3"},
        {"plain", "1.10.0-b_2", true, "1.10.0-b_2"},
        {"path", "../x", false, ""},
        {"query", "1.2?x", false, ""},
        {"fragment", "1.2#x", false, ""},
        {"escape", "1.2%2e", false, ""},
        {"inner blank", "1.2 3", false, ""},
        {"control", "1.2\x01", false, ""},
        {"empty", "", false, ""},
        {"only a line feed", "\n", false, ""},
        {"33 characters", std::string(33, '7'), false, ""},
        {"far over the cap", std::string(200000, '1'), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_http.Serve("/v.txt", c.body);
        m_manager->setVersionFileUrl(m_http.Url("/v.txt"));
        m_delegate.events.clear();
        EXPECT_EQ(m_manager->checkUpdate(), c.accepted);
        // The refused cases follow accepted ones, so an empty result also shows that a failed
        // check clears the version found before.
        EXPECT_EQ(m_manager->getVersion(), c.version);
        if (c.accepted) {
            EXPECT_EQ(m_manager->getState(), AssetsManager::kStateIdle);
        } else {
            EXPECT_EQ(m_manager->getState(), AssetsManager::kStateNetworkError);
            // Waiting for the message also takes it out of the queue, so it can't be counted for
            // the next case.
            ASSERT_TRUE(UntilEvent('e'));
            EXPECT_EQ(m_delegate.events[0].value, AssetsManager::NETWORK);
        }
    }
}

TEST_F(AssetsManagerTest, OnlyHttpAndHttpsAreFetched) {
    // The file exists and holds a valid version, so the refusal comes from the URL's scheme and
    // not from a missing or bad file.
    m_dir.Write("local/version.txt", "1.2.3");
    m_manager->setVersionFileUrl("file://" + m_dir.File("local/version.txt"));
    EXPECT_FALSE(m_manager->checkUpdate());
    EXPECT_EQ(m_manager->getState(), AssetsManager::kStateNetworkError);
    EXPECT_EQ(m_manager->getVersion(), "");

    m_manager->setPackageUrl("file://" + m_dir.File("local/version.txt"));
    m_manager->updateBin();
    ASSERT_TRUE(UntilEvent('e'));
    EXPECT_EQ(m_delegate.events.back().value, AssetsManager::NETWORK);
    EXPECT_EQ(m_delegate.Count('s'), 0);
}

TEST_F(AssetsManagerTest, NotFoundIsAFailedFetchNotAVersion) {
    m_manager->setVersionFileUrl(m_http.Url("/missing.txt"));
    EXPECT_FALSE(m_manager->checkUpdate());
    EXPECT_EQ(m_manager->getState(), AssetsManager::kStateNetworkError);
}

TEST_F(AssetsManagerTest, StalledCheckReturnsWithinItsTimeOut) {
    m_http.Serve("/v.txt", "1.2.3");
    m_http.Misbehave("/v.txt", Misbehaviour::Stall);
    m_manager->setVersionFileUrl(m_http.Url("/v.txt"));
    m_manager->setCheckTimeoutMs(300);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_manager->checkUpdate());
    // The bound is far above the 300 ms set, so a slow machine does not fail the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8)) << "bounded, not stuck";
    EXPECT_EQ(m_manager->getState(), AssetsManager::kStateNetworkError);
}

TEST_F(AssetsManagerTest, DownloadStalledMidBodyEndsWithANetworkError) {
    // Half of 2000 bytes arrives, then nothing: the speed falls under the limit at once.
    m_http.Serve("/p.apk", std::string(2000, 'a'));
    m_http.Misbehave("/p.apk", Misbehaviour::Stall);
    m_manager->setPackageUrl(m_http.Url("/p.apk"));
    // The 1000 bytes that arrive stay below the 1024 asked for here, so the stall ends quickly
    // instead of holding up the test.
    m_manager->setLowSpeedLimit(1024, 1);
    m_manager->updateBin();
    ASSERT_TRUE(UntilEvent('e'));
    EXPECT_EQ(m_delegate.events.back().value, AssetsManager::NETWORK);
    EXPECT_EQ(m_manager->getState(), AssetsManager::kStateNetworkError);
    EXPECT_EQ(m_delegate.Count('s'), 0);
}

TEST_F(AssetsManagerTest, DeletingTheManagerDuringADownloadJoinsItsWorker) {
    m_http.Serve("/p.apk", std::string(64 * 1024, 'a'));
    m_http.Misbehave("/p.apk", Misbehaviour::Stall);
    m_manager->setPackageUrl(m_http.Url("/p.apk"));
    m_manager->updateBin();
    ASSERT_TRUE(FramesUntil([&] { return m_http.Hits("/p.apk") == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    m_manager.reset();  // the worker is in the middle of the stalled body
    for (int i = 0; i < 5; ++i) stage::Stage::Shared().Step(1.0f / 60.0f);
    // Progress is left out of the sum, since a percentage may have been delivered before the
    // manager was deleted.
    EXPECT_EQ(m_delegate.Count('e') + m_delegate.Count('s'), 0) << "nothing reaches the delegate afterwards";
}

TEST_F(AssetsManagerTest, MessagesReachTheDelegateOnTheMainThreadInOrderOnePerFrame) {
    std::string body(3 * 1024 * 1024, '\0');
    // The pattern runs through all 256 byte values, zero included, before it repeats: index 37
    // gives 259, stored as 3. Lost, text-converted or cut-off data then shows in the comparison
    // below.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
    m_http.Serve("/p.apk", body);
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    m_manager->setPackageUrl(m_http.Url("/p.apk"));
    m_manager->updateBin();
    m_manager->updateBin();  // ignored while the worker runs
    ASSERT_TRUE(UntilEvent('s'));

    const auto& events = m_delegate.events;
    ASSERT_GE(events.size(), 2u);
    // Starts below zero so that a first message of 0 percent passes; after that each value must be
    // higher, so no percentage may come twice.
    int lastPercent = -1;
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].thread, std::this_thread::get_id());
        if (i > 0) {
            EXPECT_GT(events[i].frame, events[i - 1].frame) << "one message per frame";
        }
        if (events[i].kind == 'p') {
            EXPECT_GT(events[i].value, lastPercent) << "in the order queued";
            lastPercent = events[i].value;
        }
    }
    EXPECT_EQ(lastPercent, 100);
    EXPECT_EQ(events.back().kind, 's');
    EXPECT_EQ(m_http.Hits("/p.apk"), 1);
    EXPECT_EQ(host.Count("setupAPK"), 1);
    std::string bytes;
    ASSERT_TRUE(sys::FileUtils::ReadFile(Apk(), bytes));
    EXPECT_EQ(bytes, body);
}

TEST_F(AssetsManagerTest, ProgressOnlyWithAKnownLength) {
    // Without a length there is no total to take a percentage of, so no progress may be reported,
    // yet the download must still succeed in full.
    const std::pair<Misbehaviour, bool> cases[] = {{Misbehaviour::None, true},
                                                   {Misbehaviour::NoLength, false}};
    for (const auto& [how, progress] : cases) {
        SCOPED_TRACE(progress ? "with Content-Length" : "without Content-Length");
        m_http.Serve("/p.apk", std::string(256 * 1024, 'b'));
        m_http.Misbehave("/p.apk", how);
        m_delegate.events.clear();
        m_manager->setPackageUrl(m_http.Url("/p.apk"));
        m_manager->updateBin();
        ASSERT_TRUE(UntilEvent('s'));
        EXPECT_EQ(m_delegate.Count('p') > 0, progress);
        EXPECT_EQ(m_delegate.Count('e'), 0);
        std::string bytes;
        ASSERT_TRUE(sys::FileUtils::ReadFile(Apk(), bytes));
        EXPECT_EQ(bytes.size(), 256u * 1024u);
    }
}

}  // namespace
