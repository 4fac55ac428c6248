// The road walked in-process: the game started as the desktop host starts it, stepped frame by frame,
// and the player's taps on each step's screen.
#include "RoadKit.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "BaseView.h"
#include "CopyScene.h"
#include "CopySceneGroup.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "DynamicLoadingUI.h"
#include "Game.h"
#include "MainGame.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "RecordingHost.h"
#include "SdkHandler.h"
#include "UI.h"
#include "UISystem.h"
#include "campaign/leveSceneUIView.h"
#include "element/DialogLayer.h"
#include "entry/loginUi.h"
#include "entry/placardUIView.h"
#include "stage/AssetCatalog.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TouchRouter.h"

namespace roadtest {

namespace {

namespace fs = std::filesystem;

// The stage time of one Frame call. While the loading indicator shows, it is also the wall time
// between frames, unless m_hurry is set.
constexpr float kFrameSeconds = 1.0f / 45.0f;
constexpr int kChapter = 1;
// After a tap the screen answers within a few frames; the next tap waits this many.
constexpr int kTapPause = 10;

// Depth first, a node before its children, and the first match wins. A null root gives null, so
// callers can pass on a failed lookup.
stage::Node* FindUnder(stage::Node* node, const std::function<bool(stage::Node&)>& match) {
    if (!node) return nullptr;
    if (match(*node)) return node;
    for (const stage::Ptr<stage::Node>& child : node->Children()) {
        if (stage::Node* found = FindUnder(child.Get(), match)) return found;
    }
    return nullptr;
}

stage::Node* RunningScene() {
    return stage::Stage::Shared().RunningScene();
}

// The name alone decides the match and the cast comes afterwards: if the first node of that name
// is no button, the result is null even when a button of the same name follows.
stage::MenuButton* ButtonNamed(const std::string& name) {
    return dynamic_cast<stage::MenuButton*>(
        FindUnder(RunningScene(), [&name](stage::Node& node) { return node.Name() == name; }));
}

// The default argument is evaluated at each call, so it is the scene running at that moment. The
// cast sits inside the match, so nodes of other classes are passed over.
stage::MenuButton* ButtonCalling(const std::string& selector, stage::Node* under = RunningScene()) {
    return dynamic_cast<stage::MenuButton*>(FindUnder(under, [&selector](stage::Node& node) {
        auto* button = dynamic_cast<stage::MenuButton*>(&node);
        return button && button->SelectorName() == selector;
    }));
}

bool Reachable(const stage::MenuButton* button) {
    return button && button->IsRunning() && button->isVisibleTransfer(false) && button->IsEnabled();
}

// Finds a screen by its class rather than its layout name; the first one that casts is returned,
// shown or not.
template <class T>
T* Controller() {
    UISystem* ui = UISystem::GetSingletonPtr();
    if (!ui) return nullptr;
    for (const std::unique_ptr<UI>& screen : ui->getAllUI()) {
        if (auto* typed = dynamic_cast<T*>(screen.get())) return typed;
    }
    return nullptr;
}

// The stage the road fights: chapter 1's newest open stage, else its first.
CopyScene* PlayedStage() {
    DataPool* pool = DataPool::GetSingletonPtr();
    CopySceneManager* campaign = pool ? pool->getCopySceneManager() : nullptr;
    CopySceneGroup* chapter = campaign ? campaign->getCopySceneGroupById(kChapter) : nullptr;
    if (!chapter || chapter->getScenes().empty()) return nullptr;
    // The first stage with status 1 in list order is taken.
    for (const auto& stage : chapter->getScenes()) {
        if (stage->getStatus() == 1) return stage.get();
    }
    return chapter->getScenes().front().get();
}

stage::MenuButton* ChapterButton(stage::Node* map) {
    auto* item = dynamic_cast<SceneItem*>(FindUnder(map, [](stage::Node& node) {
        auto* chapter = dynamic_cast<SceneItem*>(&node);
        return chapter && chapter->chapter() && chapter->chapter()->getId() == kChapter;
    }));
    return item ? item->button() : nullptr;
}

// Each row's button has the same selector, so the stage pointer in its user data tells the rows
// apart. A null stage matches nothing.
stage::MenuButton* FightButton(stage::Node* list, const CopyScene* stage) {
    return dynamic_cast<stage::MenuButton*>(FindUnder(list, [stage](stage::Node& node) {
        auto* button = dynamic_cast<stage::MenuButton*>(&node);
        return button && stage && button->SelectorName() == "rushCallBack" && button->UserData() == stage;
    }));
}

// A missing link on the way to the player data counts as unable to pay.
bool CanPay(const CopyScene& stage) {
    DataPool* pool = DataPool::GetSingletonPtr();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    const PlayerData* player = self ? self->GetPlayerData() : nullptr;
    return player && player->GetActionPoint() >= stage.getActionCost();
}

}  // namespace

// Expects a fresh folder: the copies have no overwrite option and throw when a target file already
// exists.
void FillStorage(const testenv::TempDir& storage) {
    fs::create_directories(storage.File("phone/config"));
    // The host makes the log folder when it names the storage folder.
    fs::create_directories(storage.File("log"));
    for (const auto& entry : fs::directory_iterator(GAME_DEV_TABLES_DIR)) {
        if (entry.path().extension() == ".tab")
            fs::copy_file(entry.path(), storage.File("phone/config/" + entry.path().filename().string()));
    }
    const std::string phone = std::string(GAME_SOURCE_DIR) + "/Resources/phone";
    for (const auto& entry : fs::directory_iterator(phone)) {
        // The config folder is left out because the tables copied above already fill it.
        if (entry.is_directory() && entry.path().filename() != "config")
            fs::copy(entry.path(), storage.File("phone/" + entry.path().filename().string()),
                     fs::copy_options::recursive);
    }
    fs::copy(std::string(GAME_SOURCE_DIR) + "/Resources/layouts", storage.File("layouts"),
             fs::copy_options::recursive);
}

// A table of one server in eight tab-separated columns: titles, types, then the row. The row must
// keep its eight cells in title order, with the game port fourth and the update origin sixth.
std::string ServerList(int gamePort, const std::string& updateOrigin) {
    return "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
           "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
           "1\tDevelopment\t127.0.0.1\t" +
           std::to_string(gamePort) + "\t-\t" + updateOrigin + "\t1\t-1\n";
}

// Gives -1 while there is no game object, so it can be asked at any time.
int RunState() {
    MainGame* game = MainGame::GetSingletonPtr();
    return game ? game->GetGameMainProState() : -1;
}

// Null unless the screen exists, is marked as shown and its view is running on the stage; the walk
// uses this as its test for having arrived on a page.
BaseView* ShownView(const char* layout) {
    UISystem* ui = UISystem::GetSingletonPtr();
    UI* screen = ui ? ui->getWndControl(layout) : nullptr;
    BaseView* view = screen && screen->isShow() ? screen->getView() : nullptr;
    return view && view->IsRunning() ? view : nullptr;
}

// True while the loading indicator is up. Frame then slows to wall time and Tap refuses to touch
// anything.
bool Waiting() {
    const DynamicLoadingUI* loading = Controller<DynamicLoadingUI>();
    return loading && loading->isShow();
}

bool LoginShown() {
    const loginUi* login = Controller<loginUi>();
    return login && login->isShow() && login->getView();
}

bool OnStage(const std::string& name) {
    return FindUnder(RunningScene(), [&name](stage::Node& node) { return node.Name() == name; }) != nullptr;
}

// The switch has no default, so compilers that check enum switches can point out a step added
// without a name.
const char* StepName(Step step) {
    switch (step) {
        case Step::Login:
            return "the login";
        case Step::Role:
            return "the role creation";
        case Step::Board:
            return "the notice board";
        case Step::Map:
            return "the main page's way to the chapter map";
        case Step::Chapter:
            return "the chapter map";
        case Step::Fight:
            return "the level list's fight";
        case Step::Battle:
            return "the battle and its result";
        case Step::List:
            return "the level list after the fight";
        case Step::Done:
            return "the end";
    }
    return "?";
}

// The host's answers, the storage path and the server list host are all set before Initial and
// StartGame, so the game starts with them in place. The constructor runs no frame; the walk starts
// with the first Walk, WalkUntil or FramesUntil call.
RoadClient::RoadClient(const testenv::TempDir& storage, const std::string& serverListHost,
                       const std::string& uid) {
    m_host = &testenv::RecordingHost::Install();
    m_host->Answer("getSDPath", host::Result{true, storage.Path() + "/"});
    m_host->Answer("isFirstRun", host::Result{true, ""});
    m_host->Answer("getUID", host::Result{true, uid});
    m_host->Answer("getUserName", host::Result{true, "Walker"});
    stage::Stage& stage = stage::Stage::Shared();
    stage.SetFrameSize(640, 960);
    // The package carries no art: pictures stand as boxes, so every button has a place to tap.
    stage.Assets().SetPermissive(true);
    // A static flag that outlives a client, so it is set again for each one. Drive reads it to
    // decide whether a notice board is still to be expected.
    placardUI::fristShow = true;
    Game::sm_sdardPath = storage.Path() + "/";
    Game::setServerListHost(serverListHost);
    stage.SetContentScaleFactor(1.0f);
    Game* game = Game::GetSingleton();
    game->Initial();
    game->StartGame();
    m_lastFrame = std::chrono::steady_clock::now();
}

RoadClient::~RoadClient() {
    if (Game* game = Game::GetSingletonPtr()) game->Release();
}

// Runs one stage step of fixed length, however much wall time passed. The pacing differs: while
// waiting, frames start at least 1/45 s (about 22 ms) apart; otherwise, or in a hurry, there is
// just a short pause.
void RoadClient::Frame() {
    if (Waiting() && !m_hurry) {
        // Keep to wall time: the indicator's 15 s are the player's 15 s.
        const auto due = m_lastFrame + std::chrono::microseconds(static_cast<int>(kFrameSeconds * 1e6f));
        std::this_thread::sleep_until(due);
    } else {
        // The loopback answers and the HTTP worker get the processor between frames.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Taken after the sleep and before the step, so the time a step needs counts towards the next
    // frame's due time. A late frame is not caught up.
    m_lastFrame = std::chrono::steady_clock::now();
    stage::Stage::Shared().Step(kFrameSeconds);
    m_stageSeconds += kFrameSeconds;
    const bool waiting = Waiting();
    // Set when the indicator appears, not while it stays, so the waiting time can be measured from
    // its start in stage seconds.
    if (waiting && !m_wasWaiting) m_waitingSince = m_stageSeconds;
    m_wasWaiting = waiting;
    if (++m_frames % 30 == 0 && m_idle) m_idle();
}

// The condition is tested before the deadline, so one that already holds succeeds even with a
// limit of zero. The clock is read between frames, so a long frame can overrun the limit.
bool RoadClient::FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Frame();
    }
    return true;
}

// Drives the player from within the condition, giving the order test, act, frame. Once the
// condition holds, no further tap is made.
bool RoadClient::WalkUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return FramesUntil(
        [&] {
            if (done()) return true;
            Drive();
            return false;
        },
        limit);
}

// After a finished walk the next one starts at the map, or at the login if the game is not on its
// main state. A walk that ran out of time is continued from the step it had reached. The reason is
// written on failure only.
bool RoadClient::Walk(std::string& why, std::chrono::milliseconds limit) {
    if (m_step == Step::Done) Advance(RunState() == MainGame::MAIN ? Step::Map : Step::Login);
    const bool walked = WalkUntil([this] { return m_step == Step::Done; }, limit);
    if (!walked)
        why = "the road stopped at " + std::string(StepName(m_step)) + " in run state " +
              std::to_string(RunState());
    return walked;
}

// Clears the tap pause, so the first tap of the new step may follow at once.
void RoadClient::Advance(Step next) {
    m_step = next;
    m_tapWaitFrames = 0;
    if (next == Step::Done) ++m_walks;
}

// Touches the button's centre and tells whether its activation count changed. False can mean that
// the tap was refused (pause, unreachable button, loading indicator, disabled menu) or that the
// touch did not activate it.
bool RoadClient::Tap(stage::MenuButton* button) {
    if (m_tapWaitFrames > 0 || !Reachable(button) || Waiting()) return false;
    auto* menu = dynamic_cast<stage::Menu*>(button->Parent());
    if (menu && !menu->IsEnabled()) return false;
    const stage::Ptr<stage::MenuButton> keep(button);  // its handler may take it off stage
    const unsigned before = button->Activations();
    const stage::Size size = button->ContentSize();
    // The centre in the button's own coordinates, turned into stage coordinates: a 100 by 40
    // button is touched at its local (50, 20).
    const stage::Point at = button->ToWorldSpace(stage::Point{size.width / 2.0f, size.height / 2.0f});
    stage::Stage& stage = stage::Stage::Shared();
    stage.Touches().Dispatch(stage::TouchPhase::Began, 0, at);
    stage.Touches().Dispatch(stage::TouchPhase::Ended, 0, at);
    // The pause starts even when the button did not react, so a failed tap is not repeated on the
    // next frame.
    m_tapWaitFrames = kTapPause;
    return button->Activations() != before;
}

// One decision of the player, made between two frames. It follows changes of the run state first,
// then answers a pending SDK login, then acts for the current step. A step advances when the next
// screen is seen, not when a tap was made, so a tap without effect is simply tried again.
void RoadClient::Drive() {
    // Counts down before any tap is tried: after a tap sets 10, the tenth call from then on may
    // tap again.
    if (m_tapWaitFrames > 0) --m_tapWaitFrames;
    const int state = RunState();
    if (state != m_lastState) {
        // Back at the logo from a later state: the log-off reaction ran; the road starts again.
        if (state == MainGame::LOGO && m_lastState > MainGame::LOGO) ++m_logOffs;
        // Relies on the order of the run states: anything up to LOGIN sends the walk back to its
        // start. The check on the step keeps a running tap pause when the walk is already there.
        if (state <= MainGame::LOGIN && m_step != Step::Login) Advance(Step::Login);
        m_lastState = state;
    }
    // The SDK login the login screen asked for succeeds between frames, as the host answers it.
    const int asked = m_host->Count("SDKLogin");
    // The host's count only has to exceed the number seen so far, so several requests between two
    // calls are answered once.
    if (asked > m_sdkLogins) {
        m_sdkLogins = asked;
        SdkHandler::SetSdkLoginStatus(1);
        SdkHandler::loginPressDown();
        return;
    }
    switch (m_step) {
        case Step::Login:
        case Step::Role:
            if (state == MainGame::LOGIN) {
                Tap(ButtonNamed("enter item"));
            } else if (state == MainGame::CREATE_ROLE) {
                // Set directly instead of through Advance, which would clear the tap pause on each
                // call and so tap on every frame.
                m_step = Step::Role;
                Tap(ButtonCalling("onNextPressed"));
            } else if (state == MainGame::MAIN) {
                // Forgets the board closed on an earlier pass, so that this pass waits for its
                // own.
                m_boardClosed = false;
                Advance(Step::Board);
            }
            return;
        case Step::Board: {
            const placardUI* board = Controller<placardUI>();
            if (board && board->isShow()) {
                // The |= keeps an earlier success: the next calls are refused by the tap pause and
                // return false while the board is still closing.
                m_boardClosed |= Tap(ButtonCalling("onButtonClose"));
                return;
            }
            // With no board in sight, go on if it was closed or none is expected; otherwise stay,
            // since it may not have opened yet.
            if (m_boardClosed || !placardUI::fristShow) Advance(Step::Map);
            return;
        }
        case Step::Map:
            if (ShownView("leveSceneUI")) {
                Advance(Step::Chapter);
            } else if (BaseView* page = ShownView("MainPage")) {
                // The search is limited to the main page, so a button with the same selector on
                // another screen is not hit.
                Tap(ButtonCalling("onNavg3", page));
            }
            return;
        case Step::Chapter:
            if (ShownView("copyscene")) {
                Advance(Step::Fight);
            } else if (BaseView* map = ShownView("leveSceneUI")) {
                Tap(ChapterButton(map));
            }
            return;
        case Step::Fight: {
            // Tested before the list, because the battle state is what shows that the fight was
            // accepted.
            if (state == MainGame::BATTLE) {
                Advance(Step::Battle);
                return;
            }
            BaseView* list = ShownView("copyscene");
            if (!list) return;
            // The dialogue is no menu button, so Tap cannot serve it. The touch goes to the middle
            // of the window, with the pause and waiting checks of Tap repeated by hand.
            if (FindUnder(list,
                          [](stage::Node& node) { return dynamic_cast<DialogLayer*>(&node) != nullptr; })) {
                // The story before the chapter's last stage: each tap shows its next line.
                if (m_tapWaitFrames > 0 || Waiting()) return;
                const stage::Size window = stage::Stage::Shared().WindowSize();
                const stage::Point at{window.width / 2.0f, window.height / 2.0f};
                stage::Stage::Shared().Touches().Dispatch(stage::TouchPhase::Began, 0, at);
                stage::Stage::Shared().Touches().Dispatch(stage::TouchPhase::Ended, 0, at);
                m_tapWaitFrames = kTapPause;
                return;
            }
            CopyScene* played = PlayedStage();
            if (played && !CanPay(*played)) {
                // The development server gives no spent action points back: once they are gone the
                // walk leaves the list without a fight.
                ++m_fightsSkipped;
                Advance(Step::List);
                return;
            }
            // With no stage or no matching button this gets null, Tap refuses it, and the next
            // call looks again.
            Tap(FightButton(list, played));
            return;
        }
        case Step::Battle: {
            // Both conditions are needed: the game must have left the battle and the level list
            // must be showing again.
            if (state == MainGame::MAIN && ShownView("copyscene")) {
                Advance(Step::List);
                return;
            }
            if (BaseView* result = ShownView("battleresult")) Tap(ButtonCalling("onButtonSurewin", result));
            return;
        }
        case Step::List: {
            // Seeing the chapter map ends the walk. The checks below run from the topmost layer
            // down, one tap at most per call, and the list itself is closed last.
            if (ShownView("leveSceneUI")) {
                Advance(Step::Done);
                return;
            }
            BaseView* list = ShownView("copyscene");
            if (!list) return;
            // A fight that raised the level: the player confirms the pop-up over the list first.
            if (BaseView* levelUp = ShownView("userUpgrade")) {
                Tap(ButtonCalling("onButtonSurewin", levelUp));
                return;
            }
            // The chapter-cleared questions and panel: the player stays on this chapter.
            if (auto* prompt = FindUnder(list, [](stage::Node& node) {
                    return dynamic_cast<ModalDialogView*>(&node) && (node.Tag() == 203 || node.Tag() == 204);
                })) {
                Tap(dynamic_cast<stage::MenuButton*>(
                    FindUnder(prompt, [](stage::Node& node) { return node.Name() == "cancel"; })));
                return;
            }
            stage::MenuButton* stay = ButtonCalling("onButtonStay", list);
            // A button that exists but cannot be reached must not end the call here, or the list
            // would never be closed.
            if (Reachable(stay)) {
                Tap(stay);
                return;
            }
            Tap(ButtonCalling("onbuttonClose", list));
            return;
        }
        // Nothing is tapped until Walk starts the next round.
        case Step::Done:
            return;
    }
}

// Built in order of need: the relay takes the server's port, the list names the relay's port, and
// the client comes last because its constructor starts the game. The game connection thus runs
// through the relay, while the update origin points straight at the server.
void RoadTest::SetUp() {
    CleanTest::SetUp();
    m_server = std::make_unique<nettest::DevServerProcess>();
    ASSERT_TRUE(m_server->Running());
    m_relay = std::make_unique<nettest::FaultRelay>(m_server->TcpPort());
    ASSERT_TRUE(m_relay->Ok());
    FillStorage(m_storage);
    m_list.Serve("/farnock/Server/android/Status/v1.11.0.txt", "0", "text/plain");
    m_list.Serve("/farnock/Server/android/97/Selectserver.tab",
                 ServerList(m_relay->Port(), m_server->Origin()), "text/plain");
    m_client =
        std::make_unique<RoadClient>(m_storage, "127.0.0.1:" + std::to_string(m_list.Port()), "road-walker");
    // Reads m_server anew at each call, so a server put in place by RestartServer is collected
    // from as well.
    m_client->OnIdle([this] {
        if (m_server) m_server->Collect();
    });
}

void RoadTest::RestartServer() {
    // Destroys the old server before the new one starts; the assignment alone would have both
    // alive for a moment.
    m_server.reset();
    m_server = std::make_unique<nettest::DevServerProcess>();
    ASSERT_TRUE(m_server->Running());
    // The relay keeps its port, so the address the client knows stays valid. The list is served
    // again because the new server has an origin of its own.
    m_relay->SetUpstream(m_server->TcpPort());
    m_list.Serve("/farnock/Server/android/97/Selectserver.tab",
                 ServerList(m_relay->Port(), m_server->Origin()), "text/plain");
}

// The reverse of SetUp: the client goes first, so the game is released while relay and server
// still exist.
void RoadTest::TearDown() {
    m_client.reset();
    m_relay.reset();
    m_server.reset();
    CleanTest::TearDown();
}

// Gives the file byte for byte, or an empty string when it cannot be opened.
std::string RoadTest::SettingsFile() const {
    std::ifstream in(m_dir.File("settings.kv"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts matching lines in .log files at any depth under the storage folder. A line holding the
// text twice counts once, an empty text matches every line, and a missing folder gives 0.
int RoadTest::GameLogLines(const std::string& text) const {
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(m_storage.Path(), error)) {
        if (entry.path().extension() != ".log") continue;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

}  // namespace roadtest
