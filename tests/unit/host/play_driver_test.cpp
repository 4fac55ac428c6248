// The play driver: the one tap on the login screen's enter item once it shows, through the stage's
// touches as a finger's would arrive; the one tap on the real role creation screen's next, which makes
// the screen ask for its proposed name and the role, and none while the waiting indicator swallows
// touches; the road through the real logo and login screens to one connection when the update check's
// late "no new version" follows the logo's decision; the campaign road's chapter tap on the real chapter
// map, its failure where the level list offers no fight, and the newest stage's fight through the real
// level list with its story; the magic book road from the slot to fill to the closes, and its failure
// where no slot can be filled; the line-up road from the chapter map through the hero detail and back,
// and its failure where the line-up holds one hero; and the deadline when the road is not walked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "CampaignKit.h"
#include "Copy/CGAskCopySceneListPacket.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "DialogData.h"
#include "EntryKit.h"
#include "EventSystem.h"
#include "Fight/CGAskFightPacket.h"
#include "Game.h"
#include "HeroKit.h"
#include "LevelListKit.h"
#include "MagicBook/CGMagicBookPacket.h"
#include "MagicBook/CGRanksByTypePacket.h"
#include "MagicBook/GCRanksByTypePacket.h"
#include "Arena/CGArenaAskDetailPacket.h"
#include "Hero/CGHeroAwakePacket.h"
#include "Hero/CGUpGrowRateHeroPacket.h"
#include "Hero/GCHeroDeletePacket.h"
#include "Hero/GCHeroDetailAttrPacket.h"
#include "Hero/GCNewHeroListPacket.h"
#include "Item/CGUseItemPacket.h"
#include "Item/GCItemInfoPacket.h"
#include "Result/GCGameResultPacket.h"
#include "hero/EquipmentConsiceUIView.h"
#include "unit/ui/HeroGrowthFixture.h"
#include "MagicBookKit.h"
#include "Login/CGCheckSameNamePacket.h"
#include "Login/CGCreateRolePacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "Player/GCRetHumanDetailAttrPacket.h"
#include "MainGame.h"
#include "ModelTables.h"
#include "ObjectSelf.h"
#include "PlayDriver.h"
#include "PlayerData.h"
#include "RecordingHost.h"
#include "RequestKit.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "ScreenKit.h"
#include "SdkHandler.h"
#include "TestGameServer.h"
#include "UISystem.h"
#include "campaign/leveSceneUIView.h"
#include "entry/placardUIView.h"
#include "entry/selectRoleView.h"
#include "stage/AssetCatalog.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/Console.h"
#include "system/FileUtils.h"
#include "system/KeyValueStore.h"

namespace {

using levellist::StageState;
using magicbooktest::HeroOf;
using magicbooktest::KindOf;

// The driver's lines of the console, one a line.
std::string PlayLines(const sys::ConsoleCapture& console) {
    std::string said;
    for (const std::string& line : console.Lines())
        if (line.rfind("play:", 0) == 0) said += line + "\n";
    return said;
}

// A driver with the tests' deadline and play time on the screen driver's clock; its end, when it
// comes, goes into `code` and `why` where they are given.
PlayDriver DriveOn(stage::testing::ScreenDriver& driver, int* code = nullptr, std::string* why = nullptr) {
    return PlayDriver(
        600, 1,
        [code, why](int c, const std::string& w) {
            if (code) *code = c;
            if (why) *why = w;
        },
        [&driver] { return driver.Elapsed() * 1000.0; });
}

// Each of `expected` begins exactly one console line, and they come in this order.
void ExpectEachOnceInOrder(const sys::ConsoleCapture& console, const std::vector<std::string>& expected) {
    const std::string said = PlayLines(console);
    const std::vector<std::string> lines = console.Lines();
    std::size_t at = 0;
    for (const std::string& line : expected) {
        EXPECT_EQ(console.Count(line), 1) << line << "\n" << said;
        const auto found =
            std::find_if(lines.begin() + at, lines.end(), [&](const std::string& l) { return l.rfind(line, 0) == 0; });
        EXPECT_NE(found, lines.end()) << "out of order: " << line << "\n" << said;
        if (found != lines.end()) at = static_cast<std::size_t>(found - lines.begin()) + 1;
    }
}

class PlayDriverTest : public testenv::CleanTest {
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

TEST_F(PlayDriverTest, DeadlineWithoutTheMainStateEndsNonZeroNamingTheLastStateAndStep) {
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
    // No stage steps: the logo screen never gets further than the logo state.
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
    EXPECT_NE(why.find("the last run state was 0, the road's step the notice board"), std::string::npos)
        << why;
}

// The real login screen on stage, the driver polling once per stage frame on the frames' own clock.
class PlayDriverTapTest : public testenv::EntryTest {
protected:
    void StartDriver() {
        ServeList({{3, 1}});
        EnterLogin();
        m_play = std::make_unique<PlayDriver>(
            600, 1, [](int, const std::string&) {}, [this] { return m_driver.Elapsed() * 1000.0; });
        m_play->Start();
    }
    // Frames (with a little real time for the loopback answers) until `done` holds.
    bool FramesUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            m_driver.Step();
            usleep(300);
        }
        return done();
    }
    stage::MenuButton* EnterItem() const {
        return m_driver.FindAs<stage::MenuButton>(PlayDriver::kEnterItemName);
    }
    bool EnterShown() const {
        return EnterItem() && m_driver.VisibleInTree(EnterItem()) && EnterItem()->IsEnabled();
    }

    std::unique_ptr<PlayDriver> m_play;
};

TEST_F(PlayDriverTapTest, TapsTheEnterItemOnceItShowsAndOnlyOnce) {
    StartDriver();
    ASSERT_NE(EnterItem(), nullptr);
    EXPECT_FALSE(EnterShown()) << "hidden while the animations preload";
    ASSERT_TRUE(FramesUntil([&] { return m_play->EnterTaps() > 0 || EnterShown(); }));
    EXPECT_EQ(m_host->Count("SDKLogin"), 0) << "no tap before the item showed";

    ASSERT_TRUE(FramesUntil([&] { return m_play->EnterTaps() == 1; }));
    EXPECT_EQ(EnterItem()->Activations(), 1u);
    EXPECT_EQ(m_host->Count("SDKLogin"), 1);
    EXPECT_FALSE(EnterShown()) << "the pressed item is locked";

    // The item comes back after its lock; the driver does not press it again.
    m_driver.RunFor(9.0f);
    EXPECT_TRUE(EnterShown());
    EXPECT_EQ(m_play->EnterTaps(), 1);
    EXPECT_EQ(m_host->Count("SDKLogin"), 1);
}

constexpr int kMutexTable = 13;

// The real role creation screen, over the test game server that captures what it sends.
class PlayDriverRoleTest : public nettest::RequestTest {
protected:
    void SetUp() override {
        // The screens' mutual-exclusion groups: without them no screen shows.
        m_tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
        m_tables.Row(kMutexTable, {{0, "0"}});
        nettest::RequestTest::SetUp();
        m_host = &testenv::RecordingHost::Install();
        m_host->Answer("getUID", host::Result{true, "user-7"});
        // The host's user name is the name the screen proposes.
        m_host->Answer("getUserName", host::Result{true, "Rowan"});
        stage::Stage::Shared().Assets().SetPermissive(true);
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/entry/",
                                               true);
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_LOGIN);
        m_driver.Step();
    }
    // One frame: the stage (the driver polls in it), then the queued events.
    void Frame() {
        m_driver.Step();
        EventSystem::GetSingleton()->Tick(0);
    }
    stage::MenuButton* Next() const {
        const std::vector<stage::MenuButton*> found = m_driver.ButtonsFor(PlayDriver::kNextSelector);
        return found.size() == 1 ? found[0] : nullptr;
    }

    testenv::RecordingHost* m_host = nullptr;
    stage::testing::ScreenDriver m_driver;
};

TEST_F(PlayDriverRoleTest, TapsNextOnceAndTheScreenAsksForItsProposedNameAndTheRole) {
    PlayDriver play = DriveOn(m_driver);
    play.Start();
    const nettest::Frames frames = FramesOf([&] {
        MainGame::GetSingleton()->SetGameMainProState(MainGame::CREATE_ROLE);
        for (int i = 0; i < 10 && play.NextTaps() == 0; ++i) Frame();
    });
    ASSERT_NE(Next(), nullptr) << m_driver.Dump();
    ASSERT_EQ(play.NextTaps(), 1) << play.LastState() << m_driver.Dump();
    EXPECT_EQ(Next()->Activations(), 1u);
    ASSERT_EQ(frames.size(), 2u);
    CGCheckSameNamePacket check;
    ASSERT_TRUE(nettest::TestGameServer::Decode(frames[0], check));
    EXPECT_EQ(check.m_userId.View(), "user-7");
    EXPECT_EQ(check.m_roleName.View(), "Rowan");
    CGCreateRolePacket create;
    ASSERT_TRUE(nettest::TestGameServer::Decode(frames[1], create));
    EXPECT_EQ(create.m_heroTableId, 50070);
    EXPECT_EQ(create.m_roleName.View(), "Rowan");
    EXPECT_TRUE(DataPool::GetSingleton()->creatingRole);

    // The screen stays up until the server answers; the driver does not press again.
    EXPECT_TRUE(FramesOf([&] {
                    for (int i = 0; i < 30; ++i) Frame();
                }).empty());
    EXPECT_EQ(play.NextTaps(), 1);
    EXPECT_FALSE(play.Ended());
}

TEST_F(PlayDriverRoleTest, NoTapWhileTheWaitingIndicatorIsUpThenOneThatArrives) {
    PlayDriver play = DriveOn(m_driver);
    play.Start();
    // A request without its answer yet: the indicator swallows every touch.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    const nettest::Frames waiting = FramesOf([&] {
        MainGame::GetSingleton()->SetGameMainProState(MainGame::CREATE_ROLE);
        for (int i = 0; i < 10; ++i) Frame();
    });
    ASSERT_NE(Next(), nullptr) << m_driver.Dump();
    EXPECT_TRUE(m_driver.VisibleInTree(Next())) << "the button shows under the indicator";
    EXPECT_EQ(play.NextTaps(), 0);
    EXPECT_TRUE(waiting.empty());

    sys::ConsoleCapture console;
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    const nettest::Frames answered = FramesOf([&] {
        for (int i = 0; i < 10 && play.NextTaps() == 0; ++i) Frame();
    });
    EXPECT_EQ(play.NextTaps(), 1);
    EXPECT_EQ(Next()->Activations(), 1u) << "the first tap arrived";
    EXPECT_EQ(answered.size(), 2u) << "the name check and the role";
    EXPECT_FALSE(console.Contains("the tap did not reach"));
}

// The main state with the real chapter map over the test game server: chapters 1 (open, its stage list
// not held) and 2 (closed) of the normal type; the level list is the registry's.
class PlayDriverCampaignTest : public nettest::RequestTest {
protected:
    void SetUp() override {
        using testenv::kCopySceneGroupTable;
        using testenv::kCopyScenePosTable;
        using testenv::kCopySceneTable;
        campaigntest::DefineMapTables(m_tables);
        nettest::RequestTest::SetUp();
        m_tables.Clear(kCopySceneGroupTable).Clear(kCopySceneTable).Clear(kCopyScenePosTable);
        for (int id = 1; id <= 2; ++id) {
            campaigntest::AddMapChapter(m_tables, id, 0);
            campaigntest::AddMapPosition(m_tables, id - 1, 0.2 * id);
        }
        campaigntest::ReloadCampaign(m_tables);
        DataPool& pool = *DataPool::GetSingleton();
        CopySceneManager& campaign = *pool.getCopySceneManager();
        Self().GetPlayerData()->SetLevel(30);
        pool.setsceneType(0);
        campaign.getCopySceneGroupById(1)->enabled = true;
        campaign.current[0].group = campaign.getCopySceneGroupById(1);
        campaign.playerMaxGroup[0] = campaign.getCopySceneGroupById(1);
        leveSceneUIView::seletPage = 0;
        m_boardShown = placardUI::fristShow;
        placardUI::fristShow = false;  // the board of this run was seen
        MainGame::GetSingleton()->SetGameMainProState(MainGame::MAIN);
        Frame();
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVESCENE_SHOW);
        Frame();
        // The main state's requests stay unanswered here; their waiting indicator goes.
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    }
    void TearDown() override {
        placardUI::fristShow = m_boardShown;
        nettest::RequestTest::TearDown();
    }
    void Frame() {
        m_driver.Step();
        EventSystem::GetSingleton()->Tick(0);
    }
    static bool Shown(const char* layout) {
        const UI* screen = UISystem::GetSingleton()->getWndControl(layout);
        return screen && screen->isShow();
    }

    bool m_boardShown = true;
    stage::testing::ScreenDriver m_driver;
};

TEST_F(PlayDriverCampaignTest, TapsChapterOneOnTheMapAndFailsWhereTheListOffersNoFight) {
    ASSERT_TRUE(Shown(PlayDriver::kMapLayout));
    int code = -1;
    std::string why;
    sys::ConsoleCapture console;
    PlayDriver play = DriveOn(m_driver, &code, &why);
    play.Start();
    const nettest::Frames frames = FramesOf([&] {
        for (int i = 0; i < 600 && !play.Ended(); ++i) Frame();
    });

    EXPECT_EQ(play.RoadTaps(), 1) << "one tap: chapter 1's button\n"
                                  << testing::PrintToString(console.Lines());
    EXPECT_EQ(play.Step(), PlayDriver::Road::Fight);
    EXPECT_TRUE(Shown(PlayDriver::kListLayout));
    EXPECT_FALSE(Shown(PlayDriver::kMapLayout)) << "the list replaced the map";
    EXPECT_TRUE(console.Contains("play: tapping chapter 1 at ")) << "the map's own button, by touch";
    // The stage-list request, and no close: the run failed; the bars ask for their badge counts (183)
    // as they build.
    std::vector<int> ids;
    const nettest::ClientFrame* asked = nullptr;
    for (const auto& frame : frames) {
        if (frame.id == 183) continue;
        ids.push_back(frame.id);
        if (frame.id == 102 && !asked) asked = &frame;
    }
    EXPECT_EQ(ids, (std::vector<int>{102}));
    CGAskCopySceneListPacket list;
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(nettest::TestGameServer::Decode(*asked, list));
    EXPECT_EQ(list.m_groupId, 1);
    ASSERT_TRUE(play.Ended());
    EXPECT_EQ(code, 1);
    EXPECT_EQ(why,
              "the level list has no open fight on chapter 1's newest stage; the campaign road stops here");
}

// The real chapter map and level list over the test game server, the kit's chapters with a chapter 1
// of three stages whose last one's story (conversation 0: its place among all chapters) tells two lines.
class PlayDriverFightTest : public levellist::LevelListTest {
protected:
    PlayDriverFightTest() { m_chapters[0].stages = 3; }
    void AddTables() override {
        m_tables.Define(testenv::kCopyScenePosTable, {"CopyScenePos.tab", 6, {}, {1, 4, 5}, {2, 3}});
        for (int b = 0; b < 5; ++b) campaigntest::AddMapPosition(m_tables, b, 0.1 + 0.15 * b);
        m_tables.Define(kDialogTable, {"Dialog.tab", 10, {}, {2, 6}, {}});
        m_tables.Row(kDialogTable,
                     {{0, "1"}, {2, "zhp_a.png"}, {3, "1"}, {6, "The gate"}, {7, "0"}, {9, "2"}});
        m_tables.Row(kDialogTable, {{0, "2"}, {2, "zhp_b.png"}, {3, "2"}, {6, "We go"}, {7, "0"}, {9, "2"}});
    }
    void SetUp() override {
        LevelListTest::SetUp();
        if (HasFatalFailure()) return;
        Pool().getDialogData()->Initial();
        m_boardShown = placardUI::fristShow;
        placardUI::fristShow = false;
        MainGame::GetSingleton()->SetGameMainProState(MainGame::MAIN);
        m_driver.Step();
        EventSystem::GetSingleton()->Tick(0);
    }
    void TearDown() override {
        placardUI::fristShow = m_boardShown;
        levellist::LevelListTest::TearDown();
    }

    bool m_boardShown = true;
};

TEST_F(PlayDriverFightTest, FromTheMapToTheNewestStagesFightThroughItsStoryWhenOnePlays) {
    struct Case {
        const char* name;
        std::vector<StageState> stages;
        int fought;  // the newest stage
        int storyTaps;
    };
    const Case cases[] = {
        {"the first of three stages", {{1, 0}}, 101, 0},
        {"the last of three stages: its story first", {{2, 3}, {2, 3}, {1, 0}}, 103, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_CLOSE);
        SetStages(1, c.stages);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVESCENE_SHOW);
        Settle();
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        sys::ConsoleCapture console;
        PlayDriver play = DriveOn(m_driver);
        play.Start();
        const int stage = c.fought;
        bool fought = false;
        const nettest::Frames frames = FramesOf([&] {
            for (int i = 0; i < 300 && !fought; ++i) {
                Settle();
                fought =
                    console.Contains("play: tapping the newest stage's fight") &&
                    (c.storyTaps == 0 || console.Count("play: tapping the story dialogue") == c.storyTaps);
            }
            for (int i = 0; i < 30; ++i) Settle();
        });
        std::string said;
        for (const std::string& line : console.Lines())
            if (line.rfind("play:", 0) == 0) said += line + "\n";
        ASSERT_TRUE(fought) << said;
        EXPECT_EQ(console.Count("play: tapping the story dialogue"), c.storyTaps);
        EXPECT_EQ(play.Step(), PlayDriver::Road::Fight) << "no battle without the server's record";
        // The chapter's stage list is held: the map opens the list without a request; the fight goes
        // out once, after the story's last line.
        const nettest::Frames fights = [&] {
            nettest::Frames only;
            for (const auto& frame : frames)
                if (frame.id == CGAskFightPacket::kPacketID) only.push_back(frame);
            return only;
        }();
        nettest::Sends<CGAskFightPacket>([stage](const CGAskFightPacket& p) {
            EXPECT_EQ(p.m_fightType, 3);
            EXPECT_EQ(p.m_opponent.Value(), static_cast<std::uint64_t>(MonsterOf(stage)));
            EXPECT_EQ(p.m_target, stage);
        })(fights);
        EXPECT_EQ(play.RoadTaps(), 1 + 1 + c.storyTaps) << "chapter, fight and the story's lines";
        PassASecond();
    }
}

// The real screens from the logo state on, against the loopback host as server-list and update host
// and the test game server; the host answers an SDK login asked for in a frame at the start of the
// next one, as the desktop host does.
class PlayDriverRoadTest : public testenv::EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        ASSERT_TRUE(m_game.Listening());
        m_http.Serve(kStatusPath, "0", "text/plain");
        m_http.Serve(kListPath,
                     "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
                     "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
                     "7\tS7\t127.0.0.1\t" +
                         std::to_string(m_game.Port()) + "\tx\t" + m_http.Origin() + "\t1\t-1\n",
                     "text/plain");
        // Every version file names what is installed: nothing new is offered.
        sys::KeyValueStore::Shared().SetString("current-version-code", "1.0.0");
        sys::KeyValueStore::Shared().SetString("BinVersion", "1.11.0");
        m_http.Serve(ResourceVersionPath(7, "1.0.0"), "1.0.0", "text/plain");
        m_http.Serve(kBinVersionPath, "1.11.0", "text/plain");
        m_host->Answer("getUID", host::Result{true, "desktop"});
    }

    void Frame() {
        if (m_sdkAsked < m_host->Count("SDKLogin")) {
            m_sdkAsked = m_host->Count("SDKLogin");
            SdkHandler::SetSdkLoginStatus(1);
            SdkHandler::loginPressDown();
        }
        m_driver.Step();
    }
    bool FramesUntilState(int state, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (MainGame::GetSingleton()->GetGameMainProState() == state) return true;
            usleep(300);
        }
        return false;
    }
    static int LoginMusicStarts() {
        const auto& calls = sys::AudioEngine::Shared().Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.find("logo.mp3") != std::string::npos && call.rfind("playMusic", 0) == 0;
        }));
    }

    nettest::TestGameServer m_game;
    int m_sdkAsked = 0;
};

TEST_F(PlayDriverRoadTest, LateNoNewVersionAfterTheLogoDecisionGivesOneLoginOneSdkLoginOneConnection) {
    struct Case {
        const char* name;
        bool sdkLoginBefore;  // done in an earlier round, before a log-off
        int sdkLogins;
    };
    const Case cases[] = {{"first SDK login", false, 1}, {"SDK login done before a log-off", true, 0}};
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sdkLoginBefore) {
            SdkHandler::SetSdkLoginStatus(1);
            Game::GetSingleton()->logOffCallBack();
        }
        m_sdkAsked = m_host->Count("SDKLogin");
        const int sdkBefore = m_sdkAsked;
        const int acceptedBefore = m_game.AcceptedCount();
        sys::AudioEngine::Shared().ClearCalls();
        PlayDriver play = DriveOn(m_driver);
        play.Start();

        ASSERT_TRUE(FramesUntilState(MainGame::LOGIN)) << "the logo decision";
        ASSERT_TRUE(FramesUntilState(MainGame::CONNECTING)) << "the enter item tapped";
        // The update check's late "no new version" comes with the next frames.
        for (int i = 0; i < 30; ++i) Frame();

        EXPECT_EQ(play.EnterTaps(), 1);
        EXPECT_EQ(LoginMusicStarts(), 1) << "one login-state entry";
        EXPECT_EQ(m_host->Count("SDKLogin") - sdkBefore, c.sdkLogins);
        ASSERT_TRUE(m_game.Accept());
        EXPECT_FALSE(m_game.Accept(300)) << "a second connection";
        EXPECT_EQ(m_game.AcceptedCount() - acceptedBefore, 1);
        EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::CONNECTING);
    }
}


// The real book screens over the test game server, which the test answers with the book record.
class PlayDriverBookTest : public magicbooktest::MagicBookTest {
protected:
    void SetUp() override {
        MagicBookTest::SetUp();
        if (HasFatalFailure()) return;
        MainGame::GetSingleton()->SetGameMainProState(MainGame::MAIN);
        // The set-up's requests left the waiting indicator queued; the driver taps nothing under it.
        EventSystem::GetSingleton()->Tick(0);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    }
    // Frames until the console holds the line (the driver polls once per frame).
    bool FramesUntil(const sys::ConsoleCapture& console, const std::string& line) {
        for (int i = 0; i < 600; ++i) {
            if (console.Contains(line)) return true;
            Settle();
        }
        return console.Contains(line);
    }
    static nettest::Frames BookRequests(const nettest::Frames& frames) {
        nettest::Frames books;
        for (const auto& frame : frames)
            if (frame.id == CGMagicBookPacket::kPacketID) books.push_back(frame);
        return books;
    }
    void Answer(int slotTwoLevel, int slotTwoChest) {
        auto record = RecordPacket(1, {{KindOf(1, 0), 2, 2}, {KindOf(2, 0), slotTwoLevel, slotTwoChest}});
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*record)));
        Tick();
        Settle();
    }
};

TEST_F(PlayDriverBookTest, FillsTheFirstSlotAHeroCanFillTakesItsChestAndClosesTheBook) {
    // Slot 1 is full; slot 2 waits for its level 1.
    SetRecord(1, {{KindOf(1, 0), 2, 2}, {KindOf(2, 0), 0, 1}});
    ObjectHero* hero = FreeHero(0x81, HeroOf(2, 1), 10);
    Show(GAME_EVENT_MAGIC_BOOK_GATE_SHOW);
    OpenMain(1);
    sys::ConsoleCapture console;
    PlayDriver play = DriveOn(m_driver);
    play.StartAt(PlayDriver::Road::BookSlot);
    play.Start();

    const nettest::Frames giveUp =
        FramesOf([&] {
            ASSERT_TRUE(FramesUntil(console, "play: tapping the book's give-up at "))
                << testing::PrintToString(console.Lines());
        });
    nettest::Sends<CGMagicBookPacket>([&](const CGMagicBookPacket& p) {
        EXPECT_EQ(p.m_kind, CGMagicBookPacket::kKindDecompose);
        EXPECT_EQ(p.m_decomposeValue, 1);
        EXPECT_EQ(p.m_item, hero->GetGUID());
    })(BookRequests(giveUp));
    for (const char* line : {"play: tapping book 1 slot 2 at ", "play: tapping the slot's add at ",
                             "play: the hero choice shows after ",
                             "play: tapping the hero choice's select at ",
                             "play: book 1 shows the chosen hero after "})
        EXPECT_TRUE(console.Contains(line)) << line;

    Answer(1, 1);
    const nettest::Frames chest =
        FramesOf([&] { ASSERT_TRUE(FramesUntil(console, "play: tapping the slot's small chest at ")); });
    EXPECT_TRUE(console.Contains("play: book 1 slot 2 level 0 to 1"));
    nettest::Sends<CGMagicBookPacket>([](const CGMagicBookPacket& p) {
        EXPECT_EQ(p.m_kind, CGMagicBookPacket::kKindTake);
        EXPECT_EQ(p.m_takeKind, CGMagicBookPacket::kTakeSmall);
        EXPECT_EQ(p.m_takeSmallValue, HeroOf(2, 0));
    })(BookRequests(chest));

    Answer(1, 2);
    ASSERT_TRUE(FramesUntil(console, "play: tapping the book chooser's close at "));
    EXPECT_TRUE(console.Contains("play: book 1 slot 2 small chest taken"));
    for (int i = 0; i < 60; ++i) Settle();
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(Gate(), nullptr);
    EXPECT_TRUE(console.Contains("play: the magic book road is walked after ")) << "the main page beneath";
    EXPECT_EQ(play.Step(), PlayDriver::Road::Lottery);  // on the main page, the lottery comes next
}

TEST_F(PlayDriverBookTest, ABookWithoutACandidateFailsNamingTheStep) {
    SetRecord(1, {{KindOf(1, 0), 0, 1}, {KindOf(2, 0), 0, 1}});
    OpenMain(1);
    sys::ConsoleCapture console;
    int code = -1;
    std::string why;
    PlayDriver play = DriveOn(m_driver, &code, &why);
    play.StartAt(PlayDriver::Road::BookSlot);
    play.Start();
    for (int i = 0; i < 600 && !play.Ended(); ++i) Settle();
    ASSERT_TRUE(play.Ended()) << testing::PrintToString(console.Lines());
    EXPECT_EQ(code, 1);
    EXPECT_EQ(why.rfind("book 1 has no slot whose next level a free hero can fill", 0), 0u) << why;
}

// The real chapter map, line-up detail, hero detail, hero picker, formation and companions over the test
// game server, the road starting at the map's way to the line-up; the starting hero wears the two pieces
// of set 7, and the third hero stands in neither line-up. The server takes every line-up request as sent
// and answers it with the player record carrying that line-up.
class PlayDriverLineupTest : public herotest::HeroScreenTest {
protected:
    void AddTables() override {
        m_tables.Define(testenv::kCopyScenePosTable, {"CopyScenePos.tab", 6, {}, {1, 4, 5}, {2, 3}});
        m_tables.Clear(testenv::kCopySceneGroupTable).Clear(testenv::kCopySceneTable);
        campaigntest::AddMapChapter(m_tables, 1, 0);
        campaigntest::AddMapPosition(m_tables, 0, 0.2);
        HeroRow(PlayDriver::kThirdHero, 5);
    }
    void SetUp() override {
        HeroScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The formation's heads stand on their background frame, as the game's sheet gives it.
        stage::Stage& director = stage::Stage::Shared();
        director.Assets().AddImage("ZV_Team_HeadBg.png", {90, 90});
        director.SpriteFrames().AddFrame("ZV_Team_HeadBg.png",
                                         stage::SpriteFrame::Create(director.Textures().Load("ZV_Team_HeadBg.png"),
                                                                    "ZV_Team_HeadBg.png"));
        Server().OnRequest(CGSetMatrixObjectPacket::kPacketID,
                           [this](const nettest::ClientFrame& frame, nettest::TestGameServer& server) {
                               CGSetMatrixObjectPacket ask;
                               if (!nettest::TestGameServer::Decode(frame, ask)) return;
                               ++m_lineupRequests;
                               auto record = std::make_unique<GCRetHumanDetailAttrPacket>();
                               record->m_player = Self().GetGUID();
                               const bool companions = ask.m_matrixType == 1;
                               record->m_mask.SetBit(companions ? 28 : 27);
                               X_GUID* lineup = companions ? record->m_friendTroops : record->m_mainLineUp;
                               for (int i = 0; i < ask.m_count && i < 6; ++i)
                                   if (ask.m_places[i].m_position >= 0 && ask.m_places[i].m_position < 6)
                                       lineup[ask.m_places[i].m_position] = ask.m_places[i].m_guid;
                               server.Send(*record);
                           });
        CopySceneManager& campaign = *Pool().getCopySceneManager();
        Pool().setsceneType(0);
        campaign.getCopySceneGroupById(1)->enabled = true;
        campaign.current[0].group = campaign.getCopySceneGroupById(1);
        campaign.playerMaxGroup[0] = campaign.getCopySceneGroupById(1);
        leveSceneUIView::seletPage = 0;
        m_boardShown = placardUI::fristShow;
        placardUI::fristShow = false;
        MainGame::GetSingleton()->SetGameMainProState(MainGame::MAIN);
        Settle();
    }
    void TearDown() override {
        placardUI::fristShow = m_boardShown;
        HeroScreenTest::TearDown();
    }
    // `count` heroes in line-up 0, the starting one wearing the set pieces; the chapter map shows.
    void MapWithLineup(int count, int openingIndex, bool third = true) {
        std::vector<ObjectHero*> heroes;
        for (int i = 0; i < count; ++i)
            heroes.push_back(OwnHero(++m_guid, i == 0 ? herotest::kHeroA : herotest::kHeroB, i));
        Lineup(heroes);
        X_GUID none[6];
        Self().GetPlayerData()->SetFriendTroops(none);
        // One third hero for every case: each walk leaves it out of both line-ups again.
        if (third && !m_third) m_third = OwnHero(++m_guid, PlayDriver::kThirdHero, 5);
        Piece(++m_guid, herotest::kSetHelm, heroes[0]);
        Piece(++m_guid, herotest::kSetArmour, heroes[0]);
        Pool().lineupIndex = openingIndex;
        Show(GAME_EVENT_LEVESCENE_SHOW);
        Settle();
        // The main state's requests stay unanswered here; their waiting indicator goes.
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    }
    // The driver from the map's way to the line-up, frames until it left the line-up road or ended.
    void Walk(PlayDriver& play, PlayDriver::Road until = PlayDriver::Road::RankPage) {
        play.StartAt(PlayDriver::Road::Back);
        play.Start();
        for (int i = 0; i < 1500 && !play.Ended() && play.Step() < until; ++i) {
            // The growth steps have a test of their own; this bag holds nothing for them.
            if (play.Step() == PlayDriver::Road::GrowUp) play.StartAt(PlayDriver::Road::LineupAdd);
            Settle();
            // The requests out, the server's answers in.
            Tick();
            Server().Pump();
            Tick();
        }
    }
    // The driver walked until it ended: how and where.
    struct Failure {
        int code = 0;
        std::string why;
        PlayDriver::Road step = PlayDriver::Road::Board;
    };
    Failure WalkToFailure(const sys::ConsoleCapture& console) {
        Failure failure;
        PlayDriver play = DriveOn(m_driver, &failure.code, &failure.why);
        Walk(play);
        EXPECT_TRUE(play.Ended()) << PlayLines(console);
        failure.step = play.Step();
        return failure;
    }

    bool m_boardShown = true;
    std::uint64_t m_guid = 100;
    ObjectHero* m_third = nullptr;
    int m_lineupRequests = 0;
};

TEST_F(PlayDriverLineupTest, FromTheMapThroughTheLineupAndTheHeroDetailBackToTheLineup) {
    struct Case {
        const char* name;
        int openingIndex;  // the hero in view when the line-up opens
        std::vector<std::string> lines;
    };
    const std::string ringed =
        "play: the line-up detail shows 2 heroes; the starting hero wears 2 pieces of one set, both ringed";
    const std::vector<std::string> before = {"play: tapping the navigation bar's line-up at ",
                                             "play: the line-up detail shows after "};
    const std::vector<std::string> after = {ringed,
                                            "play: the starting hero is in view after ",
                                            "play: tapping the starting hero's picture at ",
                                            "play: the hero detail shows after ",
                                            "play: tapping the hero detail's close at ",
                                            "play: the line-up detail shows again after ",
                                            "play: the campaign road is walked after "};
    auto road = [&](std::vector<std::string> middle) {
        std::vector<std::string> lines = before;
        lines.insert(lines.end(), middle.begin(), middle.end());
        lines.insert(lines.end(), after.begin(), after.end());
        return lines;
    };
    const Case cases[] = {
        {"the starting hero in view", 0, road({})},
        {"the second hero in view: the starting hero's icon first", 1,
         road({"play: tapping the starting hero's head icon at "})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(GAME_EVENT_HEROTEAMLIST_CLOSE);
        MapWithLineup(2, c.openingIndex);
        const UI* map = UISystem::GetSingleton()->getWndControl(PlayDriver::kMapLayout);
        ASSERT_TRUE(map && map->isShow());
        sys::ConsoleCapture console;
        PlayDriver play = DriveOn(m_driver);
        Walk(play, PlayDriver::Road::GrowUp);

        const std::string said = PlayLines(console);
        ASSERT_FALSE(play.Ended()) << said;
        EXPECT_EQ(play.Step(), PlayDriver::Road::GrowUp) << said;
        // Each line once, in order: every tap reached its node at the first try.
        ExpectEachOnceInOrder(console, c.lines);
        EXPECT_FALSE(console.Contains("the tap did not reach")) << said;
        EXPECT_EQ(play.RoadTaps(),
                  static_cast<int>(std::count_if(c.lines.begin(), c.lines.end(), [](const std::string& l) {
                      return l.find("tapping") != std::string::npos;
                  })));
        EXPECT_EQ(Team()->currentIndex(), 0);
        EXPECT_EQ(Pool().selectHero, Self().GetPlayerData()->getFightHeroWithIdx(0, 0))
            << "the starting hero back";
    }
}

TEST_F(PlayDriverLineupTest, TheLineupChangesAddMoveAndTakeOutTheThirdHeroAndEndAsTheyBegan) {
    MapWithLineup(2, 0);
    sys::ConsoleCapture console;
    PlayDriver play = DriveOn(m_driver);
    // The line-up changes, each undone before the next.
    const std::vector<std::string> changes = {
        "play: tapping the line-up detail's first add icon at ",
        "play: the hero picker shows after ",
        "play: tapping the third hero's pick at ",
        "play: line-up 0 holds 3 heroes",
        "play: tapping the line-up detail's formation at ",
        "play: the formation shows after ",
        "play: dragging the third hero's head from ",
        "play: the formation moved Hero 50100 to position 3",
        "play: tapping the formation's list at ",
        "play: tapping the third hero's head icon at ",
        "play: tapping the line-up detail's replace at ",
        "play: tapping the current hero's take-out at ",
        "play: line-up 0 holds 2 heroes",
        "play: tapping the line-up detail's companions at ",
        "play: the companions show after ",
        "play: tapping companion slot 1's frame at ",
        "play: tapping the third hero's pick for slot 1 at ",
        "play: companion slot 1 holds Hero 50100",
        "play: tapping companion slot 1's hero at ",
        "play: tapping the companion's take-out at ",
        "play: companion slot 1 is empty",
        "play: tapping the navigation bar's home at ",
        "play: the line-up changes are walked after "};
    Walk(play);
    const std::string said = PlayLines(console);
    ASSERT_FALSE(play.Ended()) << said;
    EXPECT_EQ(play.Step(), PlayDriver::Road::RankPage) << said;
    // Each line once, in order.
    ExpectEachOnceInOrder(console, changes);
    EXPECT_FALSE(console.Contains("the tap did not reach")) << said;
    // The road ends with the line-ups it began with, through five line-up requests.
    const PlayerData& player = *Self().GetPlayerData();
    EXPECT_EQ(player.GetMatrixHeroNum(0), 2);
    EXPECT_EQ(player.getFightHeroWithIdx(0, 0)->GetTableID(), herotest::kHeroA);
    EXPECT_EQ(player.getFightHeroWithIdx(1, 0)->GetTableID(), herotest::kHeroB);
    EXPECT_EQ(player.GetFriendTroops(0), nullptr);
    EXPECT_FALSE(Self().HeroIsBattle(m_third, EN_HUMAN_MATRIX_BATTLE));
    EXPECT_EQ(m_lineupRequests, 5);
}

TEST_F(PlayDriverLineupTest, APickerWithoutTheThirdHeroFailsNamingTheStep) {
    MapWithLineup(2, 0, false);
    sys::ConsoleCapture console;
    const Failure failure = WalkToFailure(console);
    EXPECT_NE(failure.code, 0);
    EXPECT_EQ(failure.why.rfind("the hero picker does not list the third hero", 0), 0u) << failure.why;
    EXPECT_EQ(failure.step, PlayDriver::Road::LineupPick);
    EXPECT_EQ(m_lineupRequests, 0);
}

TEST_F(PlayDriverLineupTest, ALineupOfOneHeroFailsNamingTheStep) {
    MapWithLineup(1, 0);
    sys::ConsoleCapture console;
    const Failure failure = WalkToFailure(console);
    EXPECT_NE(failure.code, 0);
    EXPECT_EQ(failure.why.rfind("the line-up detail shows fewer than two heroes", 0), 0u) << failure.why;
    EXPECT_EQ(failure.step, PlayDriver::Road::Lineup);
    EXPECT_FALSE(console.Contains("play: tapping the starting hero's picture")) << "no step past the line-up";
}

// The real main page, ranking, comparison and compared hero detail over the test game server, which
// the test answers with a ranking and the rival's line-up.
class PlayDriverRankingTest : public PlayDriverLineupTest {
protected:
    static constexpr std::uint64_t kRival = 0x4711;

    void AnswerRanking(bool withRival) {
        auto answer = std::make_unique<GCRanksByTypePacket>();
        answer->m_type = 0;
        answer->m_playerRanks.m_count = withRival ? 2 : 1;
        answer->m_playerRanks.m_ranks[0].m_player = Self().GetGUID();
        answer->m_playerRanks.m_ranks[0].m_name.Set("Me");
        answer->m_playerRanks.m_ranks[1].m_player = X_GUID(kRival);
        answer->m_playerRanks.m_ranks[1].m_name.Set("Tarsel");
        answer->m_playerRanks.m_ranks[1].m_portrait = herotest::kHeroB;
        answer->m_ownPlace = 1;
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*answer)));
    }
    void AnswerLineup() {
        auto answer = std::make_unique<GCNewHeroListPacket>();
        answer->m_owner = X_GUID(kRival);
        answer->m_containerType = 0;
        answer->m_purpose = 6;
        answer->m_heroCount = 2;
        for (int i = 0; i < 2; ++i) {
            answer->m_heroes[i].m_attr.m_guid = X_GUID(0x4800 + i);
            answer->m_heroes[i].m_attr.m_tableId = i == 0 ? herotest::kHeroC : herotest::kHeroD;
            answer->m_heroes[i].m_attr.m_level = 5;
        }
        answer->m_ownerName.Set("Tarsel");
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*answer)));
    }
    // Frames until the console holds the line or the driver ended.
    bool Until(const sys::ConsoleCapture& console, PlayDriver& play, const std::string& line) {
        for (int i = 0; i < 600 && !play.Ended(); ++i) {
            if (console.Contains(line)) return true;
            Frame();
        }
        return console.Contains(line);
    }
    // Two heroes in line-up 0, the main page in front.
    void OpenLineup() {
        std::vector<ObjectHero*> heroes = {OwnHero(++m_guid, herotest::kHeroA, 0), OwnHero(++m_guid, herotest::kHeroB, 1)};
        Lineup(heroes);
        Frame();
    }
    // One frame. The main page's own requests stay unanswered here; their waiting indicator goes.
    void Frame() {
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        Tick();
        Settle();
    }
};

TEST_F(PlayDriverRankingTest, FromTheMainPageThroughTheRivalsLineupAndOneOfItsHeroesBackToIt) {
    OpenLineup();
    sys::ConsoleCapture console;
    PlayDriver play = DriveOn(m_driver);
    play.StartAt(PlayDriver::Road::RankPage);
    play.Start();
    nettest::Frames sent = FramesOf([&] {
        ASSERT_TRUE(Until(console, play, "play: the ranking shows after ")) << PlayLines(console);
        AnswerRanking(true);
        ASSERT_TRUE(Until(console, play, "play: tapping the rival's portrait at ")) << PlayLines(console);
        AnswerLineup();
        for (int i = 0; i < 900 && !play.Ended() && play.Step() < PlayDriver::Road::BookPage; ++i) Frame();
    });
    const std::string said = PlayLines(console);
    ASSERT_FALSE(play.Ended()) << said;
    EXPECT_EQ(play.Step(), PlayDriver::Road::BookPage) << said;
    std::size_t at = 0;
    for (const char* line :
         {"play: tapping the main page's ranking at ", "play: the ranking shows after ", "play: tapping the rival's portrait at ",
          "play: the comparison shows 2 own and 2 other heroes", "play: tapping the rival's first hero at ",
          "play: Tarsel's Hero 41 in view", "play: tapping the rival's hero detail's close at ",
          "play: the comparison shows again after ", "play: tapping the comparison's close at ",
          "play: the main page and the ranking show again after ", "play: tapping the ranking's close at ",
          "play: the other players' line-ups are walked after "}) {
        const std::size_t found = said.find(line, at);
        EXPECT_NE(found, std::string::npos) << "out of order or missing: " << line << "\n" << said;
        if (found != std::string::npos) at = found;
    }
    EXPECT_FALSE(console.Contains("the tap did not reach")) << said;
    std::vector<int> ids;
    for (const auto& frame : sent)
        if (frame.id == CGRanksByTypePacket::kPacketID || frame.id == CGArenaAskDetailPacket::kPacketID)
            ids.push_back(frame.id);
    // The ranking asks at its opening, the portrait for the line-up, and the ranking again (once per
    // showing) when the comparison returns to it.
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 3), (std::vector<int>{727, 152, 727}));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 152), 1);
}

TEST_F(PlayDriverRankingTest, ARankingWithoutARivalFailsNamingTheStep) {
    OpenLineup();
    sys::ConsoleCapture console;
    int code = 0;
    std::string why;
    PlayDriver play = DriveOn(m_driver, &code, &why);
    play.StartAt(PlayDriver::Road::RankPage);
    play.Start();
    ASSERT_TRUE(Until(console, play, "play: the ranking shows after ")) << PlayLines(console);
    AnswerRanking(false);
    for (int i = 0; i < 900 && !play.Ended(); ++i) Frame();
    ASSERT_TRUE(play.Ended()) << PlayLines(console);
    EXPECT_NE(code, 0);
    EXPECT_EQ(why.rfind("the ranking lists no rival", 0), 0u) << why;
    EXPECT_EQ(play.Step(), PlayDriver::Road::RankRows);
}

}  // namespace

// The starting hero's growth from the real line-up detail through the real level-up, advance and
// awakening screens over the test game server, which answers as the development server does: the hero's
// new level and the stack's count, the material's removal with the new grow rate and result 1560, the
// spare's removal with the new stage. The starting hero has two ungrown copies outside the line-up.
class PlayDriverGrowthTest : public growthtest::GrowthScreenTest {
protected:
    std::vector<std::pair<int, std::string>> Texts() const override {
        return {{EquipmentConsiceUIView::kAwakenedTip, "Awakened"}};
    }
    void AddGrowthRows() override {
        for (int stage : {0, 1})
            m_tables.Row(kAwakeTable, {{0, std::to_string(stage + 1)}, {1, "7"}, {2, std::to_string(stage)}, {3, "0"},
                                       {4, "0"}, {5, "-1"}, {6, "0"}, {7, std::to_string(growthtest::kBase)},
                                       {8, "0"}, {9, std::to_string(100 * stage)}, {14, "Stage"}, {15, "Stage"}});
    }
    void SetUp() override {
        growthtest::GrowthScreenTest::SetUp();
        if (HasFatalFailure()) return;
        m_hero = Grown(0x100, growthtest::kBase, 0);
        Lineup({m_hero, Grown(0x101, growthtest::kOtherQuality, 1)});
        for (int slot : {2, 3}) Grown(0x100 + slot, growthtest::kBase, slot);
        MainGame::GetSingleton()->SetGameMainProState(MainGame::MAIN);
        // Each request's answers leave in one write, as one burst.
        using nettest::TestGameServer;
        Server().OnRequest(CGUseItemPacket::kPacketID, [this](const nettest::ClientFrame& frame, TestGameServer& server) {
            auto ask = std::make_unique<CGUseItemPacket>();
            if (!TestGameServer::Decode(frame, *ask)) return;
            int used = 0;
            for (int i = 0; i < ask->m_count; ++i) used += ask->m_items[i].m_useCount;
            ++m_requests;
            auto hero = Detail(ask->m_hero);
            hero->m_mask.SetBit(3);
            hero->m_level = m_hero->GetLevel() + 2;
            hero->m_mask.SetBit(4);
            hero->m_exp = 0;
            GCItemInfoPacket stack;
            stack.m_container = 0;
            stack.m_item = ask->m_items[0].m_item;
            stack.m_mask = GCItemInfoPacket::kOwner;
            stack.m_tableId = growthtest::kScroll;
            stack.m_place = 0;
            stack.m_count = static_cast<std::uint16_t>(m_units - used);
            server.SendRaw(TestGameServer::FrameOf(*hero) + TestGameServer::FrameOf(stack));
        });
        Server().OnRequest(CGUpGrowRateHeroPacket::kPacketID, [this](const nettest::ClientFrame& frame, TestGameServer& server) {
            auto ask = std::make_unique<CGUpGrowRateHeroPacket>();
            if (!TestGameServer::Decode(frame, *ask) || ask->m_materialCount != 1) return;
            ++m_requests;
            auto hero = Detail(ask->m_hero);
            hero->m_mask.SetBit(23);
            hero->m_growRate = m_hero->GetGrowRate() + 1;
            GCGameResultPacket result;
            result.m_code = 1560;
            result.m_guid = ask->m_hero;
            server.SendRaw(Gone(ask->m_materials[0]) + TestGameServer::FrameOf(*hero) + TestGameServer::FrameOf(result));
        });
        Server().OnRequest(CGHeroAwakePacket::kPacketID, [this](const nettest::ClientFrame& frame, TestGameServer& server) {
            CGHeroAwakePacket ask;
            if (!TestGameServer::Decode(frame, ask)) return;
            ++m_requests;
            auto hero = Detail(ask.m_hero);
            hero->m_mask.SetBit(35);
            hero->m_awakeLevel = m_hero->GetAwakeLevel() + 1;
            // The copy the advance left.
            server.SendRaw(Gone({3, X_GUID(0x103), CGUpGrowRateHeroPacket::kEntryHero}) + TestGameServer::FrameOf(*hero));
        });
    }
    void TearDown() override {
        EquipmentConsiceUIView::CREATE_LAYER_TYPE = EquipmentConsiceUIView::kEquipMode;
        growthtest::GrowthScreenTest::TearDown();
    }
    // An own hero's detail record with nothing in it yet.
    std::unique_ptr<GCHeroDetailAttrPacket> Detail(X_GUID hero) {
        auto detail = std::make_unique<GCHeroDetailAttrPacket>();
        detail->m_owner = Self().GetGUID();
        detail->m_hero = hero;
        return detail;
    }
    // The frame removing the hero from the main container.
    static std::string Gone(const CGUpGrowRateHeroPacket::Material& hero) {
        GCHeroDeletePacket gone;
        gone.m_containerType = 0;
        gone.m_count = 1;
        gone.m_heroes[0].m_position = static_cast<std::uint8_t>(hero.m_position);
        gone.m_heroes[0].m_hero = hero.m_guid;
        return nettest::TestGameServer::FrameOf(gone);
    }
    // The line-up detail with the hero at `index` in view, the driver from the growth's first step until
    // it left the growth or ended.
    void Walk(PlayDriver& play, int index) {
        Pool().lineupIndex = index;
        OpenTeam();
        play.StartAt(PlayDriver::Road::GrowUp);
        play.Start();
        for (int i = 0; i < 1500 && !play.Ended() && play.Step() < PlayDriver::Road::LineupAdd; ++i) {
            Settle();
            Tick();
            Server().Pump();
            Tick();
        }
    }

    ObjectHero* m_hero = nullptr;
    int m_units = 12;
    int m_requests = 0;
};

TEST_F(PlayDriverGrowthTest, LevelsUpAdvancesAndAwakensTheStartingHeroBackToTheLineup) {
    Goods(growthtest::kScroll, 0, m_units);
    sys::ConsoleCapture console;
    PlayDriver play = DriveOn(m_driver);
    Walk(play, 1);
    const std::vector<std::string> lines = {"play: tapping the starting hero's head icon at ",
                                            "play: tapping the line-up detail's level-up at ",
                                            "play: the level-up screen shows after ",
                                            "play: tapping the level-up screen's batch at ",
                                            "play: tapping the level-up screen's confirm at ",
                                            "play: level-up: Hawk level 1 to 3",
                                            "play: tapping the level-up screen's cancel at ",
                                            "play: the level-up screen closed after ",
                                            "play: tapping the line-up detail's advance at ",
                                            "play: the advance screen shows after ",
                                            "play: tapping the advance screen's advance at ",
                                            "play: advance: Hawk grow rate 0 to 1",
                                            "play: tapping the advance screen's close at ",
                                            "play: tapping the line-up detail's awakening at ",
                                            "play: tapping the awakening screen's awaken at ",
                                            "play: awakening: Hawk+1 stage 0 to 1",
                                            "play: tapping the awakening screen's close at ",
                                            "play: the hero growth is walked after "};
    const std::string said = PlayLines(console);
    ASSERT_FALSE(play.Ended()) << said;
    EXPECT_EQ(play.Step(), PlayDriver::Road::LineupAdd) << said;
    ExpectEachOnceInOrder(console, lines);
    EXPECT_FALSE(console.Contains("the tap did not reach")) << said;
    // One request each: the page of ten units, the first copy, the stage.
    EXPECT_EQ(m_requests, 3);
    EXPECT_EQ(m_hero->GetLevel(), 3);
    EXPECT_EQ(m_hero->GetGrowRate(), 1);
    EXPECT_EQ(m_hero->GetAwakeLevel(), 1);
    EXPECT_EQ(Pool().getSelfBagData()->getItem(0, EM_ITEM_CONTAINER_GOODS)->GetCount(), 2);
}

TEST_F(PlayDriverGrowthTest, AnEmptyBagFailsNamingTheStep) {
    std::string why;
    int code = 0;
    sys::ConsoleCapture console;
    PlayDriver play = DriveOn(m_driver, &code, &why);
    Walk(play, 0);
    EXPECT_TRUE(play.Ended());
    EXPECT_NE(code, 0);
    EXPECT_EQ(why.rfind("the level-up screen lists no experience units", 0), 0u) << why;
    EXPECT_EQ(play.Step(), PlayDriver::Road::GrowBatch);
    EXPECT_EQ(m_requests, 0);
    EXPECT_FALSE(console.Contains("play: tapping the level-up screen's batch"));
}
