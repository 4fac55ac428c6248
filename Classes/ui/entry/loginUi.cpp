// The login screen.
#include "loginUi.h"

#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "ModalDialogView.h"
#include "NetworkSystem.h"
#include "PlacardData.h"
#include "ResourceCheck.h"
#include "SceneManger.h"
#include "SdkHandler.h"
#include "SelectServerNode.h"
#include "ServerListData.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/Actions.h"
#include "stage/FillBar.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"
#include "system/HttpClient.h"
#include "system/KeyValueStore.h"

namespace {

constexpr const char* kRefreshKey = "loginView::requestServerList";
constexpr const char* kUnlockKey = "loginView::unlockEnter";
constexpr const char* kTimeoutDialogKey = "loginView::timeoutDialog";
constexpr int kListFailureText = 24027;  // UI text
constexpr int kDialogTitle = 13727;      // UI text

// Second argument 0 selects the general texts here. The dialog texts 24027 and 13727 are read with
// 1 instead, so they can't go through this helper.
std::string GeneralText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 0);
}

void LogFailure(const sys::HttpResponse& response) {
    sys::ConsoleLog("response failed");
    sys::ConsoleLog("error buffer: %s", response.error.c_str());
}

void PlayClick() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
}

// Stands in an empty sprite for a missing picture, so callers can set names, positions and
// children on the result without a null check. The gap shows up only in the console log.
stage::Sprite* Picture(const char* name) {
    stage::Sprite* sprite = LoadPvrCczImage::GetSingleton()->CreateSprite(name);
    if (sprite) return sprite;
    sys::ConsoleLog("loginView: %s is missing", name);
    return stage::Sprite::Create();
}

// Without an event system the event is dropped and nothing is queued for later.
void PushEvent(GAME_EVENT_ID id, const std::vector<std::string>& args = {}) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id, args);
}

}  // namespace

// The length is fixed by kPreloadCount, which is also the total that loadedCallBack counts
// towards. Adding a file means raising that constant, or the build fails. Removing one without
// lowering it leaves a null pointer at the end, which loadingArmature would pass on as a file
// name.
const char* const loginView::kPreloadFiles[kPreloadCount] = {
    "city_back/city_back.ExportJson",
    "citybank/citybank.ExportJson",
    "cityElectricstoragetower/cityElectricstoragetower.ExportJson",
    "cityElectromagnetic/cityElectromagnetic.ExportJson",
    "cityEnergytowe/cityEnergytowe.ExportJson",
    "citymail/citymail.ExportJson",
    "citymajorcity/citymajorcity.ExportJson",
    "cityship/cityship.ExportJson",
    "cityufo/cityufo.ExportJson",
    "cityVictoria/cityVictoria.ExportJson",
    "titleNew/titleNew.ExportJson",
    "xuanyun/xuanyun.ExportJson",
    "nuqitexiao/nuqitexiao.ExportJson",
    "anxitexiao/anxitexiao.ExportJson",
    "anxitexiaoxiao/anxitexiaoxiao.ExportJson",
    "duxitexiao/duxitexiao2.ExportJson",
    "duxitexiaoxiao/duxitexiaoxiao.ExportJson",
    "fengxitexiao/fengxitexiao.ExportJson",
    "fengxitexiaoxiao/fengxitexiaoxiao.ExportJson",
    "gangxitexiao/gangxitexiao.ExportJson",
    "gangxitexiaoxiao/gangxitexiaoxiao.ExportJson",
    "guangtexiaoxiao/guangtexiaoxiao.ExportJson",
    "guangxitexiao/guangxitexiao.ExportJson",
    "huoxitexiao/huoxitexiao.ExportJson",
    "huoxitexiaoxiao/huoxitexiaoxiao.ExportJson",
    "leidianxiaoguo/leidianxiaoguo.ExportJson",
    "leidianxiaoguoxiao/leidianxiaoguoxiao.ExportJson",
    "shuixitexiao/shuixitexiao.ExportJson",
    "shuixitexiaoxiao/shuixitexiaoxiao.ExportJson",
    "fuhuotexiao/fuhuotexiao.ExportJson",
    "shiti55/NewAnimation1.ExportJson",
    "kaishizhandou/kaishizhandou.ExportJson",
    "zhuangbeiguangquan/zhuangbeiguangquan.ExportJson",
    "cityGonghui/cityGonghui.ExportJson",
};

// --- loginView ----------------------------------------------------------------------------------

loginView* loginView::create() {
    return BaseView::Make<loginView>();
}

loginView::~loginView() {
    *m_alive = false;
}

loginView::loginView() {
    TrackAs("loginView");
    SetName("loginView");
    // The file has to be registered before init, which creates the skeleton from it by name.
    stage::Stage::Shared().Skeletons().AddFile(kStartArmatureFile);
    m_preloading = false;
}

// Builds all nodes up front but leaves the menu and the version text hidden. The way to a usable
// screen is: the start animation ends, the server list is requested, a list with servers starts
// the preloading, and the last preloaded file reveals the menu. The list pointer is taken from the
// data pool once, here, and may be null, which is why the later methods test it.
bool loginView::init() {
    if (!BaseView::init()) return false;
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const float w = window.width, h = window.height;
    DataPool* pool = DataPool::GetSingletonPtr();
    m_serverList = pool ? pool->getServerListData() : nullptr;

    entry::SeedRandom(entry::MillisecondsNow());

    m_armature = stage::Skeleton::Create(kStartArmature);
    if (m_armature) {
        m_armature->SetName("start animation");
        m_armature->SetPosition(w / 2.0f, h / 2.0f);
        AddChild(m_armature.Get());
    }

    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    m_enterItem = stage::MenuButton::Create(loader->CreateSprite("loginenterhover.png"),
                                            loader->CreateSprite("loginenterhover.png"));
    m_enterItem->SetName("enter item");
    m_enterItem->SetPosition(0.5f * w, 0.104166664f * h);
    m_enterItem->SetHandler([this](stage::Node* sender) { onEnterPressed(sender); });

    m_serverItem =
        stage::MenuButton::Create(Picture("ZV_server_select_Bg.png"), Picture("ZV_server_select_Bg.png"));
    m_serverItem->SetName("server item");
    m_serverItem->SetPosition(0.5f * w, 0.20833333f * h);
    m_serverItem->SetHandler([this](stage::Node* sender) { onServerItemPressed(sender); });

    m_menu = stage::Menu::Create({m_enterItem.Get(), m_serverItem.Get()});
    m_menu->SetName("login menu");
    m_menu->SetPosition(0.0f, 0.0f);
    AddChild(m_menu.Get());

    const std::string stored = sys::KeyValueStore::Shared().GetString("current-version-code", "");
    m_versionLabel = stage::TextLabel::Create(
        GeneralText(kVersionText) + ResourceCheck::combinationVersion(GAME_CLIENT_VERSION, stored),
        "Arial-BoldMT", 24.0f);
    m_versionLabel->SetName("version label");
    m_versionLabel->SetHAlign(stage::HAlign::Left);
    m_versionLabel->SetVAlign(stage::VAlign::Top);
    m_versionLabel->SetColor(stage::Color3{255, 255, 0});
    m_versionLabel->SetAnchor(stage::Point{0.0f, 0.5f});
    m_versionLabel->SetPosition(0.05f * w, 0.96f * h);
    AddChild(m_versionLabel.Get());

    m_serverLabel = stage::TextLabel::Create("", "Microsoft YaHei", 24.0f);
    m_serverLabel->SetName("server label");
    m_serverLabel->SetHAlign(stage::HAlign::Center);
    m_serverLabel->SetVAlign(stage::VAlign::Center);
    const stage::Size item = m_serverItem->ContentSize();
    // The label is a child of the button, so its position counts from the button's own corner and
    // not from the window. With a button of 400 by 60 it lands at (200, 33), three units above the
    // middle.
    m_serverLabel->SetPosition(item.width / 2.0f, item.height / 2.0f + 3.0f);
    m_serverItem->AddChild(m_serverLabel.Get());

    // An enter state of 2 in the data pool means the screen opens with the timeout text. The
    // lambda's own reference keeps the dialog alive until the timer has run.
    if (pool && pool->enterState == 2) {
        ModalDialogView* dialog = ModalDialogView::createDialog(
            GeneralText(kTimeoutText), UtilTools::GET_TEXT_FROM_LANG(kDialogTitle, 1), this,
            DIALOG_MODEL_CONFIRM, false);
        if (dialog) {
            dialog->SetTag(kTimeoutDialogTag);
            dialog->SetName("enter timeout dialog");
            // Added once this view is on stage, so the dialog, not the view, becomes the front node.
            stage::Ptr<ModalDialogView> pending(dialog);
            ScheduleOnce(
                kTimeoutDialogKey, [this, pending](float) { addSceneDialog(pending.Get()); }, 0.0f);
        }
    }

    // Stays hidden until loadedCallBack has counted every file, so no one can press enter before a
    // server has been chosen.
    m_menu->SetVisible(false);
    m_versionLabel->SetVisible(false);

    if (m_armature) {
        // Other movement events are ignored. Only a completed animation stops the skeleton and
        // asks for the list, which makes the end of the start animation the trigger for everything
        // that follows.
        m_armature->SetEventHandler(
            [this](stage::Skeleton& skeleton, stage::MovementEvent event, const std::string&) {
                if (event != stage::MovementEvent::Complete) return;
                skeleton.StopAllActions();
                requestServerList(0.0f);
            });
        m_armature->PlayIndex(1);
    }
    // Keeps the list fresh for as long as the view runs. If the skeleton could not be created, no
    // completion event arrives and this timer makes the first request instead.
    Schedule(
        kRefreshKey, [this](float elapsed) { requestServerList(elapsed); }, kRefreshSeconds);
    return true;
}

// The server status stored by the logo screen goes into the address, with 0 when there is no data
// pool. The callback holds its own copy of the token and tests it before touching the view,
// because an answer can arrive after the view has left the stage or been destroyed.
void loginView::requestServerList(float) {
    const DataPool* pool = DataPool::GetSingletonPtr();
    const std::string url = entry::ServerListUrl(pool ? pool->serverStatus : 0);
    entry::AliveToken alive = m_alive;
    sys::HttpClient::Shared().Get(url, kListTag, [this, alive](const sys::HttpResponse& response) {
        if (*alive) onHttpRequestServerList(response);
    });
}

// Handles the first answer and each later refresh alike. A failed request opens a dialog whose
// confirmation asks again, so the player drives the retry in addition to the timer.
void loginView::onHttpRequestServerList(const sys::HttpResponse& response) {
    if (!response.succeeded) {
        LogFailure(response);
        showTipDialog();
        return;
    }
    if (!m_serverList) return;
    m_serverList->loadFromDownload(response.body.data(), response.body.size());
    // The flag is set when preloading starts and is not cleared afterwards. Later refreshes
    // therefore stop here with the list updated, and the animations are loaded once per view.
    if (m_preloading) return;
    // This tests the list as it stands after the load, not the download itself. A useless body
    // still leads on to preloading if servers were held from before.
    if (!m_serverList->getAllServerVec().empty()) {
        loadingArmature();
    } else {
        showTipDialog();
    }
}

void loginView::showTipDialog() {
    ModalDialogView* dialog = ModalDialogView::createDialog(
        UtilTools::GET_TEXT_FROM_LANG(kListFailureText, 1), UtilTools::GET_TEXT_FROM_LANG(kDialogTitle, 1),
        this, DIALOG_MODEL_CONFIRM, false);
    if (!dialog) return;
    dialog->SetTag(kListDialogTag);
    dialog->SetName("server list dialog");
    addSceneDialog(dialog);
}

// Without a current scene the dialog is not shown and not remembered.
void loginView::addSceneDialog(ModalDialogView* dialog) {
    SceneManger* scenes = SceneManger::GetSingletonPtr();
    if (!scenes || !scenes->GetCurrentScene()) return;
    // The front node takes the touches: a dialog beside it could never be confirmed.
    scenes->AddChildToScene(dialog, true, true);
    // Only a dialog that really got a parent is recorded. The record lets OnExit close it, since
    // it hangs on the scene and would not go away with this view.
    if (dialog->Parent()) m_dialogs.push_back(dialog);
}

// The button number plays no part. The timeout dialog is just closed, while a click on any other
// dialog, or a null one (tag 0), requests the server list again.
void loginView::dialogDidClick(int, ModalDialogView* dialog) {
    const int tag = dialog ? dialog->Tag() : 0;
    for (auto it = m_dialogs.begin(); it != m_dialogs.end(); ++it) {
        if (it->Get() == dialog) {
            // Erasing invalidates the iterator, so the loop has to end right here.
            m_dialogs.erase(it);
            break;
        }
    }
    if (tag == kTimeoutDialogTag) {
        if (dialog) dialog->closeDialogView();
        return;
    }
    requestServerList(0.0f);
}

void loginView::loadingArmature() {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const float w = window.width, h = window.height;
    // The counters and the flag are set before the first file is queued, so a callback finds them
    // ready however early it comes.
    m_total = kPreloadCount;
    m_loaded = 0;
    m_preloading = true;

    m_loadBackground = Picture("n_login_upg_bg.png");
    m_loadBackground->SetName("preload background");
    m_loadBackground->SetPosition(0.5f * w, 0.104166664f * h);
    // The depths 100 to 102 stack the bar above its background, and the percentage and tip above
    // the bar.
    AddChild(m_loadBackground.Get(), 100);

    m_loadBar = stage::FillBar::Create(Picture("n_login_upg_prog.png"));
    m_loadBar->SetName("preload bar");
    m_loadBar->SetType(stage::FillType::Bar);
    m_loadBar->SetMidpoint(stage::Point{0.0f, 1.0f});
    m_loadBar->SetRate(stage::Point{1.0f, 0.0f});
    m_loadBar->SetPercent(0.0f);
    m_loadBar->SetPosition(0.5f * w, 0.104166664f * h);
    AddChild(m_loadBar.Get(), 101);

    m_loadPercent = stage::TextLabel::Create("", "Microsoft YaHei", 20.0f);
    m_loadPercent->SetName("preload percent");
    m_loadPercent->SetPosition(0.5f * w, 0.1f * h);
    AddChild(m_loadPercent.Get(), 102);

    m_loadTip = Picture("n_login_load_tip2.png");
    m_loadTip->SetName("preload tip");
    m_loadTip->SetPosition(0.5f * w, 0.15625f * h);
    AddChild(m_loadTip.Get(), 102);

    // One token copy is shared by all the callbacks. Files still loading when the view leaves then
    // finish without calling into it.
    entry::AliveToken alive = m_alive;
    for (const char* file : kPreloadFiles) {
        stage::Stage::Shared().Skeletons().AddFileAsync(file, [this, alive](const std::string& loaded) {
            if (*alive) loadedCallBack(loaded);
        });
    }
}

// Runs once per finished file and only counts; which file it was makes no difference, so they may
// finish in any order. The screen opens when the count reaches the total, which means that a file
// that never reports back would keep it closed.
void loginView::loadedCallBack(const std::string&) {
    ++m_loaded;
    // The text is cut to a whole number while the bar keeps the fraction. After 1 of 34 files the
    // text says 2% and the bar stands at about 2.94; after 17 both are at 50.
    const int percent = static_cast<int>(static_cast<float>(m_loaded) / static_cast<float>(m_total) * 100.0f);
    if (m_loadPercent) m_loadPercent->SetText(TextFormat::Format("%d%%", percent));
    const float perPercent = static_cast<float>(m_total) / 100.0f;
    // Works backwards from 100: with 34 files one percent is 0.34 files, so 17 missing files take
    // off 50.
    if (m_loadBar) m_loadBar->SetPercent(100.0f - static_cast<float>(m_total - m_loaded) / perPercent);
    if (m_loaded < m_total) return;

    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (stage::Node* node :
         {static_cast<stage::Node*>(m_loadPercent.Get()), static_cast<stage::Node*>(m_loadTip.Get()),
          static_cast<stage::Node*>(m_loadBackground.Get()), static_cast<stage::Node*>(m_loadBar.Get())}) {
        if (node) node->RemoveFromParent(true);
    }
    m_loadPercent.Reset();
    m_loadTip.Reset();
    m_loadBackground.Reset();
    m_loadBar.Reset();
    // The start animation was index 1; index 0 takes over once the loading is done.
    if (m_armature) m_armature->PlayIndex(0);

    // The order matters: showServerList settles the selected server, and loadPlacard then looks up
    // the notice for that server.
    showServerList();
    loadPlacard();

    m_menu->SetVisible(true);
    m_versionLabel->SetVisible(true);
    startBlinking();
}

// Used both for the first appearance and after the enter lock, so it also makes the button visible
// again.
void loginView::startBlinking() {
    m_enterItem->SetVisible(true);
    // Ends a blink that may still be running, so that two endless fades never work on the same
    // button.
    m_enterItem->StopActionByTag(kEnterBlinkTag);
    // One cycle takes 0.8 seconds: 0.4 down to opacity 180 and 0.4 back up to 255.
    stage::Action* blink = stage::act::Forever(
        stage::act::Sequence({stage::act::FadeTo(0.4f, 180), stage::act::FadeTo(0.4f, 255)}));
    blink->SetTag(kEnterBlinkTag);
    m_enterItem->RunAction(blink);
}

// More than a query: when an earlier choice is found, it also writes that server to the label.
bool loginView::haveHistoryServerId() {
    if (!m_serverList || !entry::HaveHistoryServerId(*m_serverList)) return false;
    setServerLabel(Game::sm_SelectServer);
    return true;
}

// A remembered server wins and has already set the label. The null test comes second because
// haveHistoryServerId returns false for a missing list too, and the default needs the list.
void loginView::showServerList() {
    if (haveHistoryServerId() || !m_serverList) return;
    const int id = entry::DefaultServerId(*m_serverList);
    setServerId(id);
    setServerLabel(id);
}

void loginView::setServerId(int id) {
    entry::SetServerId(id);
}

// The state comes in as a plain number cast to the enum, so the default branch serves the normal
// state 2 as well as numbers the enum does not name.
std::string loginView::getServerState(SERVER_STATE state) {
    switch (state) {
        case SERVER_STATE_HOT:
            return GeneralText(601);
        case SERVER_STATE_NEW:
            return GeneralText(602);
        case SERVER_STATE_STOP:
            return GeneralText(603);
        default:
            return GeneralText(614);
    }
}

// The cases must match those of getServerState, or the text and its colour would tell different
// things.
stage::Color3 loginView::getServerStateColor(SERVER_STATE state) {
    switch (state) {
        case SERVER_STATE_HOT:
            return stage::Color3{255, 255, 0};
        case SERVER_STATE_NEW:
            return stage::Color3{0, 255, 0};
        case SERVER_STATE_STOP:
            return stage::Color3{166, 166, 166};
        default:
            return stage::Color3{166, 196, 23};
    }
}

// An id that is not in the list leaves the old text and colour in place.
void loginView::setServerLabel(int id) {
    const ServerData* server = m_serverList ? m_serverList->getServerData(id) : nullptr;
    if (!server || !m_serverLabel) return;
    const SERVER_STATE state = static_cast<SERVER_STATE>(server->getState());
    // Server 3 in state 1 gives "3" with text 599 directly behind it, the name, text 602 in square
    // brackets and text 711 at the end, all in green.
    m_serverLabel->SetText(TextFormat::Format("%d%s %s [%s]  %s", id, GeneralText(kServerText),
                                              server->getName(), getServerState(state),
                                              GeneralText(kServerTailText)));
    m_serverLabel->SetColor(getServerStateColor(state));
}

// A stopped server only brings up a tip, and the button stays usable. An id that isn't in the list
// does not count as stopped and goes on to the login.
void loginView::onEnterPressed(stage::Node*) {
    const ServerData* server = m_serverList ? m_serverList->getServerData(Game::sm_SelectServer) : nullptr;
    if (server && server->getState() == SERVER_STATE_STOP) {
        PushEvent(GAME_EVENT_TIP_UPDATA, {GeneralText(kClosedText)});
        return;
    }
    // The cast is unchecked, so the user data of this view must be the loginUi that owns it, or
    // null.
    if (auto* controller = static_cast<loginUi*>(UserData())) controller->onEnterClick();
    m_enterItem->StopActionByTag(kEnterBlinkTag);
    m_enterItem->SetVisible(false);
    // Blocks the whole menu, so neither a second login nor the server chooser can be started
    // during the lock. It applies even if the controller refused because a connect was already
    // running.
    m_menu->SetEnabled(false);
    // The lock ends after eight seconds by the clock, whatever became of the login.
    ScheduleOnce(
        kUnlockKey, [this](float) { unlockEnter(); }, kEnterLockSeconds);
    PlayClick();
}

void loginView::unlockEnter() {
    startBlinking();
    m_menu->SetEnabled(true);
    PushEvent(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
}

// The menu is off while the chooser is open, and onServerPressed turns it on again.
void loginView::onServerItemPressed(stage::Node*) {
    if (!m_serverList || m_serverList->getAllServerVec().empty()) return;
    m_menu->SetEnabled(false);
    // The chooser is built on the first press and found again by its tag later. Its tables are
    // reloaded because the list may have been refreshed since it was last open.
    if (auto* chooser = dynamic_cast<SelectServerNode*>(ChildByTag(kChooserTag))) {
        chooser->SetVisible(true);
        chooser->reloadTables();
    } else if (SelectServerNode* node = SelectServerNode::create()) {
        node->setAnswer([this](stage::Node* sender) { onServerPressed(sender); });
        node->SetPosition(0.0f, 0.0f);
        AddChild(node, kChooserZ, kChooserTag);
    }
    PlayClick();
}

// The sender's tag carries the server id. A null sender changes no selection and only gives the
// menu back.
void loginView::onServerPressed(stage::Node* sender) {
    if (sender) {
        const int id = sender->Tag();
        setServerId(id);
        setServerLabel(id);
        loadPlacard();
    }
    m_menu->SetEnabled(true);
}

// Downloads the notices only when the data pool has none for the selected server.
void loginView::loadPlacard() {
    DataPool* pool = DataPool::GetSingletonPtr();
    if (!pool) return;
    if (PlacardData* placards = pool->GetPlacardData()) {
        // The selection has to run before the count is read, and the left-to-right order of the
        // test guarantees that.
        if (placards->setCurrentPlacardID(Game::sm_SelectServer) != -1 && placards->getRecordNums() > 0)
            return;
    }
    Game* game = Game::GetSingletonPtr();
    if (!game) return;
    entry::AliveToken alive = m_alive;
    sys::HttpClient::Shared().Get(game->getPlacardUrl(), kPlacardTag,
                                  [alive](const sys::HttpResponse& response) {
                                      if (!*alive) return;
                                      DataPool* current = DataPool::GetSingletonPtr();
                                      if (!current) return;
                                      if (response.succeeded) {
                                          current->readPlacardData(&response.body);
                                      } else {
                                          sys::ConsoleLog("error buffer: %s", response.error.c_str());
                                          // A null pointer tells the data pool that the download
                                          // failed, so it is informed in both cases.
                                          current->readPlacardData(nullptr);
                                      }
                                  });
}

// The token goes off first, and nothing turns it on again, so answers that arrive from now on are
// ignored.
void loginView::OnExit() {
    *m_alive = false;
    // The dialogs are moved to a local list before closing. Whatever closing does to m_dialogs,
    // for example through dialogDidClick, can't disturb the loop, and the local references keep
    // each dialog alive until the end.
    std::vector<stage::Ptr<ModalDialogView>> dialogs = std::move(m_dialogs);
    m_dialogs.clear();
    for (const auto& dialog : dialogs) dialog->closeDialogView();
    BaseView::OnExit();
}

// --- loginUi ------------------------------------------------------------------------------------

loginUi::loginUi() {
    m_layoutName = "loginUI";
    m_mutexGroup = 0;
    m_isFront = true;
}

// Must name the same events that OnGameEvent handles.
void loginUi::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_LOGIN_SHOW);
    m_careEvents.push_back(GAME_EVENT_LOGIN_CLOSE);
}

void loginUi::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    switch (event->define->id) {
        case GAME_EVENT_LOGIN_SHOW:
            Show(1);
            break;
        case GAME_EVENT_LOGIN_CLOSE:
            Show(0);
            break;
        default:
            break;
    }
}

void loginUi::OnCreate() {
    BuildView([] { return loginView::create(); });
}

// While the network state is 1 it only shows a tip and starts no second login. A missing network
// system does not block the login.
void loginUi::onEnterClick() {
    const NetworkSystem* network = NetworkSystem::GetSingletonPtr();
    if (network && network->GetNetworkState() == 1) {
        PushEvent(GAME_EVENT_TIP_UPDATA, {GeneralText(loginView::kConnectingText), "1"});
        return;
    }
    GAME_LOG(1, "loginUi::onEnterClick");
    SdkHandler::loginPressDown();
}
