// Run states: what entering each state does, the connect to the role-list request over loopback TCP,
// the connection-error dialog and the way back from a battle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "Arena/CGArenaAskEnterPacket.h"
#include "BattleData.h"
#include "ConnectedClient.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "FightInfo.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "Login/CGAskRolelistPacket.h"
#include "LoginData.h"
#include "MainGame.h"
#include "Master/CGActivityDesirePacket.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "RecordingHost.h"
#include "SceneManger.h"
#include "ScreenKit.h"
#include "SdkHandler.h"
#include "SettingData.h"
#include "Tournament/CGMagnificentMatchPacket.h"
#include "WorldBoss/CGWorldBossAskPacket.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/Console.h"

namespace {

// The servers the connect tests choose from: 7 is served by the test game server (its port is
// filled in), 8 refuses connections.
std::string ServerList(int port) {
    // The two heading lines, names then types, precede the rows. The port is the one cell that
    // varies, so the list can only be built once the test server is listening.
    return "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
           "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
           "7\tSeven\t127.0.0.1\t" +
           std::to_string(port) +
           "\tx\thttp://127.0.0.1:1\t1\t-1\n"
           "8\tEight\t127.0.0.1\t1\tx\thttp://127.0.0.1:1\t1\t-1\n";
}

// Each event run, with the scene current while it ran.
struct Seen {
    int id;
    SceneManger::SCENE_STATUS scene;
};
// Record is registered as a plain function with no fixture attached, so it reaches the running
// test's list through this pointer. It is set in SetUp and cleared in TearDown; while it is null,
// events are dropped.
std::vector<Seen>* g_seen = nullptr;
// Reads the scene at the moment the event runs, not when a test looks at the result. That is what
// lets a test tell an event run before a scene change from one run after it.
void Record(const tGameEventData* event, std::uint64_t) {
    if (g_seen)
        g_seen->push_back(
            Seen{static_cast<int>(event->define->id), SceneManger::GetSingleton()->GetCurrentStatus()});
}

// Each test starts in the LOGO state with the login scene current, no connection, both servers in
// the list and nothing recorded.
class MainGameTest : public nettest::ConnectedClientTest {
protected:
    // The base set-up must not connect: the tests choose the server and the moment themselves, and
    // some of them need the attempt to fail.
    bool ConnectOnSetUp() const override { return false; }
    void SetUp() override {
        ConnectedClientTest::SetUp();
        g_seen = &m_seen;
        // Only these six ids can ever appear in m_seen. Other events, such as the level list ones,
        // are checked through PushedEvents when they are queued.
        for (int id : {GAME_EVENT_LOGO_SHOW, GAME_EVENT_LOGIN_SHOW, GAME_EVENT_SELECTROLE_SHOW,
                       GAME_EVNET_USER_LOGIN_CLOSE, GAME_EVENT_MAINPAGE_SHOW, GAME_EVENT_TIP_UPDATA}) {
            EventSystem::GetSingleton()->RegisterEventFunctionHandle(id, Record, 0);
        }
        const std::string list = ServerList(Server().Port());
        ASSERT_EQ(Pool().getServerListData()->loadFromDownload(list.data(), list.size()), 1);
        Main().SetGameMainProState(MainGame::LOGO);
        stage::Stage::Shared().Step(0.0f);  // the login scene runs
        // Entering LOGO has just run GAME_EVENT_LOGO_SHOW. Left in the list, it would make the
        // first count in EnteringEachState three instead of two.
        m_seen.clear();
    }
    void TearDown() override {
        // Cleared before the base class tears down, so events run during that clean-up are not
        // recorded and the pointer never outlives m_seen.
        g_seen = nullptr;
        ConnectedClientTest::TearDown();
    }
    MainGame& Main() { return *MainGame::GetSingleton(); }
    DataPool& Pool() { return *DataPool::GetSingleton(); }
    std::vector<int> SeenIds() const {
        std::vector<int> ids;
        for (const Seen& s : m_seen) ids.push_back(s.id);
        return ids;
    }
    // Game::Connect to a server, then the attempt's outcome taken by one tick.
    bool ConnectTo(int server) {
        Game::sm_SelectServer = server;
        Game::GetSingleton()->Connect();
        // Waits at least a millisecond per round, so roughly five seconds or more before giving
        // up. The loop only waits for the outcome to exist; the tick after it is what acts on it.
        for (int i = 0; i < 5000 && !Network().HasConnectOutcome(); ++i) usleep(1000);
        Tick();
        // True means the attempt was settled, not that it succeeded: a refused connect ends in
        // NET_NOT_CONNECTED and also returns true. False is left for a wait that ran out with the
        // state still NET_CONNECTING.
        return Network().HasConnectOutcome() || Network().GetNetworkState() != NetworkSystem::NET_CONNECTING;
    }
    // Looks only at the direct children of the current scene and returns the first dialog found,
    // or null without a scene or a dialog. The scene keeps ownership, so the pointer must not be
    // used after the dialog is removed.
    ModalDialogView* ErrorDialog() const {
        stage::Scene* scene = SceneManger::GetSingleton()->GetCurrentScene();
        if (!scene) return nullptr;
        for (const auto& child : scene->Children()) {
            if (auto* dialog = dynamic_cast<ModalDialogView*>(child.Get())) return dialog;
        }
        return nullptr;
    }

    // Events in the order they ran since the last clear. Tests clear it between steps so that each
    // check covers one step only.
    std::vector<Seen> m_seen;
};

TEST_F(MainGameTest, EnteringEachState) {
    // Main: 83 and 3 run before the call returns, the main scene entered between them.
    Main().SetGameMainProState(MainGame::MAIN);
    // An ASSERT, because the lines below index both entries. The two scenes recorded with them
    // prove the order: the close event still saw the login scene, the main page event already saw
    // the main one.
    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[0].id, GAME_EVNET_USER_LOGIN_CLOSE);
    EXPECT_EQ(m_seen[0].scene, SceneManger::SCENE_STATUS_LOGIN);
    EXPECT_EQ(m_seen[1].id, GAME_EVENT_MAINPAGE_SHOW);
    EXPECT_EQ(m_seen[1].scene, SceneManger::SCENE_STATUS_MAIN);
    m_seen.clear();

    // Login and role creation only queue their events; login starts the "logo" music.
    SettingData::Set(SettingData::SOUND, true);
    Main().SetGameMainProState(MainGame::LOGIN);
    Main().SetGameMainProState(MainGame::CREATE_ROLE);
    EXPECT_TRUE(m_seen.empty());
    EXPECT_EQ(testenv::PushedEvents().Ids(),
              (std::vector<int>{GAME_EVENT_LOGIN_SHOW, GAME_EVENT_SELECTROLE_SHOW}));
    // Checked after both state changes, so it also shows that entering role creation leaves the
    // login music in place.
    EXPECT_EQ(sys::AudioEngine::Shared().CurrentMusic(), "logo.mp3");
    // One tick runs both queued events, in the order they were queued.
    EventSystem::GetSingleton()->Tick(0);
    EXPECT_EQ(SeenIds(), (std::vector<int>{GAME_EVENT_LOGIN_SHOW, GAME_EVENT_SELECTROLE_SHOW}));
    EXPECT_EQ(Main().GetGameMainProState(), MainGame::CREATE_ROLE);
    m_seen.clear();

    Main().SetGameMainProState(MainGame::BATTLE);
    EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_BATTLE);
    EXPECT_TRUE(m_seen.empty());

    Main().SetGameMainProState(MainGame::LOGO);
    EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_LOGIN);
    EXPECT_EQ(SeenIds(), (std::vector<int>{GAME_EVENT_LOGO_SHOW}));
    m_seen.clear();

    // Connecting and unknown values store the value only.
    for (int state : {static_cast<int>(MainGame::CONNECTING), 9, -1}) {
        // The setter does not check its range: 9 and -1 are stored and read back like a real
        // state, with no scene change and no event.
        Main().SetGameMainProState(state);
        EXPECT_EQ(Main().GetGameMainProState(), state);
    }
    EXPECT_TRUE(m_seen.empty());
    EXPECT_TRUE(testenv::PushedEvents().Ids().empty());
    EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_LOGIN);
}

TEST_F(MainGameTest, ConnectSendsTheRoleListRequestAndRecordsTheServer) {
    // Longer than the request can carry: of these 45 characters only the first 39 are expected at
    // the server.
    const std::string longId(45, 'u');
    // The answer has to be in place before connecting, because the request that follows the
    // connect is built from it.
    testenv::RecordingHost::Install().Answer("getUID", host::Result{true, longId});
    ASSERT_TRUE(ConnectTo(7));
    EXPECT_EQ(Main().GetGameMainProState(), MainGame::CONNECTING);
    EXPECT_EQ(Network().GetNetworkState(), NetworkSystem::NET_DATA_WORKING);
    EXPECT_EQ(Pool().getLoginData()->getServerId(), 7);
    const auto& recent = Pool().getServerListData()->getHistoryServerVec();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent[0]->getId(), 7) << "the server is the most recent one";
    // The client can already count as connected before this call, since the listening socket
    // completes the TCP handshake on its own. Bytes the client has written wait in the socket
    // until the frames are collected.
    ASSERT_TRUE(Server().Accept());
    ASSERT_TRUE(CollectFrames(1));
    ASSERT_EQ(ServerFrames()[0].id, 40);
    CGAskRolelistPacket sent;
    ASSERT_TRUE(nettest::TestGameServer::Decode(ServerFrames()[0], sent));
    EXPECT_EQ(std::string(sent.m_userId.View()), longId.substr(0, 39));
    EXPECT_EQ(sent.m_zero, 0);
    EXPECT_EQ(sent.m_serverId, 7);
    EXPECT_EQ(std::string(sent.m_version.View()), "1.11.0");
    EXPECT_EQ(sent.m_channel, 97);
}

TEST_F(MainGameTest, EmptyUserIdSendsNothingAndTipsTheText) {
    testenv::RecordingHost::Install().Answer("getUID", host::Result{true, ""});
    ASSERT_TRUE(ConnectTo(7));
    ASSERT_TRUE(Server().Accept());
    // Gives the client one more turn, so a request sent late would still be caught by the checks
    // below.
    Tick();
    EXPECT_EQ(SeenIds(), (std::vector<int>{GAME_EVENT_TIP_UPDATA}));
    // This wait is meant to fail: a frame arriving within it would be the unwanted request. The
    // connection itself stays up, as the network state below shows.
    EXPECT_FALSE(CollectFrames(1, 300)) << "no request without a user id";
    EXPECT_EQ(Main().GetGameMainProState(), MainGame::CONNECTING);
    EXPECT_EQ(Network().GetNetworkState(), NetworkSystem::NET_DATA_WORKING);
}

TEST_F(MainGameTest, FailedConnectShowsTheDialogWhoseButtonLogsOff) {
    struct Case {
        const char* name;
        bool refused;  // a refused port; otherwise the injected connect fails
    };
    // Both ways of failing must end alike. The refused case goes to server 8, whose port takes no
    // connections; the injected one goes to server 7, which would otherwise accept.
    for (const Case& c : {Case{"refused", true}, Case{"injected failure", false}}) {
        SCOPED_TRACE(c.name);
        if (!c.refused) {
            NetworkSystem::SetConnectFunction([](SocketClient&) { return false; });
        }
        // The counter keeps running across both rounds, so the check compares with this starting
        // value rather than with one.
        const int logOffs = LogOffs();
        m_seen.clear();
        ConnectTo(c.refused ? 8 : 7);
        // Restored before the first ASSERT that could leave the test. The replacement is static
        // and would otherwise fail the connects of later tests too.
        NetworkSystem::SetConnectFunction(nullptr);
        EXPECT_EQ(Main().GetGameMainProState(), MainGame::LOGO);
        EXPECT_EQ(Network().GetNetworkState(), NetworkSystem::NET_NOT_CONNECTED);
        // The state value is back to LOGO, yet GAME_EVENT_LOGO_SHOW has not run. The entry work
        // waits until the dialog's button is pressed.
        EXPECT_TRUE(m_seen.empty()) << "the logo state is not entered";
        EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_LOGIN);
        ModalDialogView* dialog = ErrorDialog();
        // The dialog is needed for the rest of the round, so a missing one ends the test here
        // instead of crashing below.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getDelegate(), Main().getDelegate());
        EXPECT_EQ(dialog->getTitle(), "");

        // Stands in for a press of the confirm button. It logs off exactly once and only now
        // enters the logo state, which is why the event appears in the next check.
        dialog->comfireMenuItemCallback(nullptr);
        EXPECT_EQ(LogOffs(), logOffs + 1);
        EXPECT_EQ(SeenIds(), (std::vector<int>{GAME_EVENT_LOGO_SHOW}));
        EXPECT_EQ(Main().GetGameMainProState(), MainGame::LOGO);
        // Prepares the next round: the stage runs a step after the log-off, and the server list is
        // loaded again so that server 7 can be found.
        stage::Stage::Shared().Step(0.0f);
        const std::string list = ServerList(Server().Port());
        ASSERT_EQ(Pool().getServerListData()->loadFromDownload(list.data(), list.size()), 1);
    }
}

TEST_F(MainGameTest, UnknownServerConnectsNothing) {
    Game::sm_SelectServer = 99;
    // A marker value. A connect that goes ahead writes the chosen id here, so a 3 that survives
    // shows that server 99 was turned down before anything was recorded.
    Pool().getLoginData()->setServerId(3);
    Game::GetSingleton()->Connect();
    EXPECT_EQ(Main().GetGameMainProState(), MainGame::LOGO);
    EXPECT_EQ(Network().GetNetworkState(), NetworkSystem::NET_NOT_CONNECTED);
    EXPECT_EQ(Pool().getLoginData()->getServerId(), 3);
}

// The request a frame carries, as its id and its fields; {-1} when the body does not decode.
std::vector<int> RequestFields(const nettest::ClientFrame& frame) {
    using nettest::TestGameServer;
    // A body that does not decode breaks out of the switch to {-1}, which matches no row of the
    // table. An id not listed comes back alone, so a failed comparison still prints which request
    // arrived.
    switch (frame.id) {
        case 150: {
            CGArenaAskEnterPacket p;
            if (TestGameServer::Decode(frame, p)) return {150};
            break;
        }
        case 520: {
            CGWorldBossAskPacket p;
            if (TestGameServer::Decode(frame, p)) return {520, p.m_askType, p.m_first, p.m_second};
            break;
        }
        case 550: {
            CGMagnificentMatchPacket p;
            if (TestGameServer::Decode(frame, p)) return {550, p.m_type, p.m_arg1, p.m_arg2, p.m_arg3};
            break;
        }
        case 3002: {
            CGActivityDesirePacket p;
            if (TestGameServer::Decode(frame, p)) return {3002, p.m_kind};
            break;
        }
        default:
            return {frame.id};
    }
    return {-1};
}

TEST_F(MainGameTest, EndBattleTable) {
    struct Case {
        int source;
        // Matters for source 2, where it picks between the two rune screens: true gives
        // GAME_EVENT_RUNE_SHOW, false GAME_EVENT_RUNE_PLAER_SHOW.
        bool runeHub;
        // For source 0 it adds GAME_EVENT_LEVELLIST_TIPS behind the level list event.
        bool newGroup;
        // Puts GAME_EVNET_LVL_UPGRADE_SHOW at the end of the queue. A row that sets it must list
        // that event last, because the loop below relies on its place.
        bool levelUp;
        // Expected queue in order, without the two waiting-indicator events; the loop inserts
        // those for rows with a request.
        std::vector<int> events;
        std::vector<int> request;  // id and fields of the one request sent, or empty
    };
    const std::vector<int> arena = {150};
    const std::vector<Case> cases = {
        {1, false, false, false, {}, arena},
        {11, false, false, false, {}, arena},
        {12, false, false, true, {GAME_EVNET_LVL_UPGRADE_SHOW}, arena},
        {2, true, false, false, {GAME_EVENT_RUNE_SHOW}, {}},
        {2, false, false, false, {GAME_EVENT_RUNE_PLAER_SHOW}, {}},
        {6, false, false, false, {}, {}},
        {6, false, false, true, {GAME_EVNET_LVL_UPGRADE_SHOW}, {}},
        {7, false, false, false, {GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW}, {}},
        {8, false, false, false, {GAME_EVENT_HERO_EVOLVE_SHOW}, {}},
        {9, false, false, false, {GAME_EVENT_LOSTTOWER_SHOW, GAME_EVENT_LOSTTOWER_GOTO}, {}},
        {10, false, false, false, {GAME_EVENT_CONVOY_SHOW}, {}},
        // The boss kind is the one the fight was started for (2 here, not the default 1).
        {13, false, false, false, {}, {520, CGWorldBossAskPacket::ASK_ENTER, 2, -1}},
        {14, false, false, false, {}, {550, 1, 0, 0, 0}},
        {15,
         false,
         false,
         false,
         {GAME_EVENT_MAINPAGE_SHOW},
         {3002, CGActivityDesirePacket::kKindGlobalInfo}},
        {3, false, false, false, {GAME_EVENT_LEVELLIST_SHOW}, {}},
        {0, false, true, false, {GAME_EVENT_LEVELLIST_SHOW, GAME_EVENT_LEVELLIST_TIPS}, {}},
    };
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(CollectFrames(0));
    const std::size_t before = ServerFrames().size();  // what the connect itself sent
    // Running total of expected frames, so the newest request is at sent - 1. If the connect sent
    // one frame, the three arena rows bring this to four and read frames 1, 2 and 3.
    std::size_t sent = before;

    ObjectManager* objects = Pool().getObjectManager();
    // The self object must exist before its player data can be fetched; that pointer is then used
    // for every row.
    objects->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F));
    PlayerData* player = objects->getSelf()->GetPlayerData();
    Pool().bossKind = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE("battleSource " + std::to_string(c.source));
        // EndBattle leaves the game in MAIN, so each row enters the battle again. The tick and the
        // clear then remove what that left behind before the row's inputs are set.
        Main().SetGameMainProState(MainGame::BATTLE);
        EventSystem::GetSingleton()->Tick(0);
        m_seen.clear();
        Pool().battleSource = c.source;
        Pool().backToRuneHub = c.runeHub;
        Pool().pickHero = reinterpret_cast<ObjectHero*>(0x1);  // never dereferenced
        Pool().convoyEntry = 0;
        Pool().getCopySceneManager()->newGroupReached = c.newGroup;
        player->SetLevelUp(c.levelUp);
        // Each row hands over a new, empty fight. Checking that it is there first gives the null
        // check after EndBattle its meaning.
        Pool().getBattleData()->PrepareData(std::make_unique<cFightInfo>());
        ASSERT_NE(Pool().getBattleData()->GetData(), nullptr);

        Main().EndBattle(false);

        EXPECT_EQ(Main().GetGameMainProState(), MainGame::MAIN);
        EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_MAIN);
        // A request raises the waiting indicator (close, then show) after the events of the row.
        std::vector<int> events = c.events;
        if (!c.request.empty()) {
            // The pair goes at the end, or just before a level-up event. Source 12 becomes close,
            // show, level-up; source 15 becomes main page, close, show.
            auto at = events.end();
            if (c.levelUp) --at;  // the level-up event comes after the request
            events.insert(at, {GAME_EVENT_DYNAMIC_LOAD_CLOSE, GAME_EVENT_DYNAMIC_LOAD_SHOW});
        }
        EXPECT_EQ(testenv::PushedEvents().Ids(), events);
        EXPECT_TRUE(m_seen.empty()) << "nothing runs at once";
        EXPECT_FALSE(Pool().backToRuneHub);
        EXPECT_FALSE(player->GetLevelUp());
        EXPECT_EQ(Pool().getBattleData()->GetData(), nullptr) << "the replay data is destroyed";
        // Compares two truth values, so each row checks both directions: source 8 must clear the
        // hero and every other source must leave it. The convoy line below works likewise for
        // source 10.
        EXPECT_EQ(Pool().pickHero == nullptr, c.source == 8);
        EXPECT_EQ(Pool().convoyEntry, c.source == 10 ? 2 : 0);
        // Dropped before the tick runs the queued events, so that no handler can come across the
        // made-up pointer.
        Pool().pickHero = nullptr;
        EventSystem::GetSingleton()->Tick(0);

        // A request shows up as the next frame; a row without one adds none before the next row's.
        if (!c.request.empty()) {
            ++sent;
            ASSERT_TRUE(CollectFrames(sent));
            EXPECT_EQ(RequestFields(ServerFrames()[sent - 1]), c.request);
        }
    }
    // A last exchange picks up any frame still on its way, so a surplus request from the final
    // rows is counted as well.
    Tick();
    Server().Pump();
    ASSERT_EQ(ServerFrames().size(), sent) << "no row sends more than its request";
    std::vector<int> ids;
    for (std::size_t i = before; i < sent; ++i) ids.push_back(ServerFrames()[i].id);
    EXPECT_EQ(ids, (std::vector<int>{150, 150, 150, 520, 550, 3002}));
}

// The screen on top learns the scene of states 0, 4 and 5 before it changes.
class MainGameScreenTest : public testenv::ScreenTest {};

TEST_F(MainGameScreenTest, LastShownViewLearnsTheComingScene) {
    StartRegistry();
    struct Case {
        int state;
        SceneManger::SCENE_STATUS scene;
    };
    for (const Case& c : {Case{MainGame::BATTLE, SceneManger::SCENE_STATUS_BATTLE},
                          Case{MainGame::LOGO, SceneManger::SCENE_STATUS_LOGIN},
                          Case{MainGame::MAIN, SceneManger::SCENE_STATUS_MAIN}}) {
        SCOPED_TRACE(c.state);
        // Each round starts again from the main scene with the main page on top, since the
        // previous round changed the scene.
        Enter(SceneManger::SCENE_STATUS_MAIN);
        Push(GAME_EVENT_MAINPAGE_SHOW);
        UI* last = UISystem::GetSingleton()->getLastShown();
        ASSERT_NE(last, nullptr);
        ASSERT_NE(last->getView(), nullptr);
        BaseView* view = last->getView();
        // The state change may remove the old scene together with its views. This reference keeps
        // the view alive until its requested scene has been read, and the Release below balances
        // it.
        view->Retain();
        MainGame::GetSingleton()->SetGameMainProState(c.state);
        EXPECT_EQ(view->getRequestedSceneStatus(), c.scene);
        view->Release();
        stage::Stage::Shared().Step(0.0f);
    }
    MainGame::ReleaseSingleton();
}

}  // namespace

namespace {

TEST(ServerListHostTest, DefaultThenAcceptedAndRefusedAddresses) {
    sys::ConsoleCapture console;
    // The address is static and shared by the whole process, so it is remembered here and put back
    // at the end for later tests.
    const std::string initial = Game::getServerListHost();
    EXPECT_EQ(initial, GAME_SERVER_LIST_HOST);
    struct Case {
        std::string address;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"127.0.0.1:40123", true}, {"list.example-host.net:80", true},
        {"[::1]:8080", true},      {"", false},
        {"host/evil/path", false}, {"host:80?x=1", false},
        {"host 80", false},        {std::string(300, 'a'), false},
    };
    for (const Case& c : cases) {
        // A refused address must leave the previous one in force: after "[::1]:8080" is accepted,
        // the empty string returns false and the getter still gives "[::1]:8080".
        const std::string before = Game::getServerListHost();
        EXPECT_EQ(Game::setServerListHost(c.address), c.accepted) << c.address;
        EXPECT_EQ(Game::getServerListHost(), c.accepted ? c.address : before) << c.address;
    }
    Game::setServerListHost(initial);
}

}  // namespace
