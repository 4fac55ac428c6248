// The logo screen.
#include "logoUi.h"

#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "MainGame.h"
#include "ModalDialogView.h"
#include "ResourceCheck.h"
#include "SceneManger.h"
#include "ServerListData.h"
#include "UtilTools.h"
#include "stage/Actions.h"
#include "stage/NineSlice.h"
#include "stage/Stage.h"
#include "system/Console.h"
#include "system/HttpClient.h"

namespace {

constexpr const char* kDecisionKey = "logoView::triggerLogin";

// Looked up afresh for each use and null without a data pool, so callers test the result.
ServerListData* ServerList() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getServerListData() : nullptr;
}

void LogFailure(const sys::HttpResponse& response) {
    sys::ConsoleLog("response failed");
    sys::ConsoleLog("error buffer: %s", response.error.c_str());
}

// A stretched picture at the window centre; a missing picture is logged and left out.
stage::NineSlice* CentredPicture(const char* file) {
    stage::NineSlice* picture = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(file);
    if (!picture) {
        sys::ConsoleLog("logoView: %s is missing", file);
        return nullptr;
    }
    const stage::Size window = stage::Stage::Shared().WindowSize();
    picture->SetPosition(window.width / 2.0f, window.height / 2.0f);
    return picture;
}

}  // namespace

// --- logoView -----------------------------------------------------------------------------------

logoView* logoView::create() {
    return BaseView::Make<logoView>();
}

logoView::~logoView() {
    *m_alive = false;
}

logoView::logoView() {
    TrackAs("logoView");
    SetName("logoView");
}

// Shows the health notice on white, fading in and out for kFadeSeconds each. The last step of the
// sequence calls start, and with it the chain of status request, list request and decision timer.
bool logoView::init() {
    if (!BaseView::init()) return false;
    const stage::Size window = stage::Stage::Shared().WindowSize();
    stage::ColorLayer* white =
        stage::ColorLayer::Create(stage::Color4{255, 255, 255, 255}, window.width, window.height);
    white->SetPosition(0.0f, 0.0f);
    AddChild(white, 0, kBackgroundTag);

    // Without the notice picture the fades still run on a bare node, so start comes on time.
    stage::Node* notice = CentredPicture("login_addiction.png");
    if (!notice) {
        notice = stage::Node::Create();
        notice->SetPosition(window.width / 2.0f, window.height / 2.0f);
    }
    notice->SetName("health notice");
    AddChild(notice, 0, kNoticeTag);
    notice->RunAction(stage::act::Sequence({
        stage::act::FadeIn(kFadeSeconds),
        stage::act::FadeOut(kFadeSeconds),
        stage::act::Call([this](stage::Node*) { start(); }),
    }));
    return true;
}

// Clears the notice and its background, puts up the start picture and begins the requests. A
// missing picture doesn't hold up the start.
void logoView::start() {
    RemoveChildByTag(kBackgroundTag);
    RemoveChildByTag(kNoticeTag);
    if (stage::NineSlice* picture = CentredPicture("login-ipad.png")) {
        picture->SetPreferredSize(stage::Stage::Shared().WindowSize());
        picture->SetName("start picture");
        AddChild(picture);
    }
    entry::SeedRandom(entry::MillisecondsNow());
    startschedule();
}

void logoView::startschedule() {
    requestServerStatus();
    GAME_LOG(1, "logoView::startschedule");
}

// First of the two requests, and the point to which each failure dialog returns. The token copy
// lets the callback see that the view has gone before it uses it.
void logoView::requestServerStatus() {
    const std::string url = entry::ServerStatusUrl();
    sys::ConsoleLog("temp = %s", url.c_str());
    entry::AliveToken alive = m_alive;
    sys::HttpClient::Shared().Get(url, kHttpTag, [this, alive](const sys::HttpResponse& response) {
        if (*alive) onHttpRequestServerStatus(response);
    });
}

// Builds its address from the status stored by the previous answer, so it must run after that one.
void logoView::requestServerList() {
    const DataPool* pool = DataPool::GetSingletonPtr();
    const std::string url = entry::ServerListUrl(pool ? pool->serverStatus : 0);
    entry::AliveToken alive = m_alive;
    sys::HttpClient::Shared().Get(url, kHttpTag, [this, alive](const sys::HttpResponse& response) {
        if (*alive) onHttpRequestServerList(response);
    });
}

// The whole body is read as one number: a body of "2" sets the status to 2.
void logoView::onHttpRequestServerStatus(const sys::HttpResponse& response) {
    if (!response.succeeded) {
        LogFailure(response);
        showFailureDialog();
        return;
    }
    const std::string body(response.body.begin(), response.body.end());
    // Stored before the next call, which reads it back for the list address.
    if (DataPool* pool = DataPool::GetSingletonPtr())
        pool->serverStatus = UtilTools::StringToInt(body.c_str());
    requestServerList();
}

void logoView::onHttpRequestServerList(const sys::HttpResponse& response) {
    if (!response.succeeded) {
        LogFailure(response);
        showFailureDialog();
        return;
    }
    ServerListData* list = ServerList();
    if (!list) return;
    // A body that is no table keeps the list held before.
    list->loadFromDownload(response.body.data(), response.body.size());
    // No servers counts as a failure like a broken connection. The dialog then leads back to the
    // status request.
    if (list->getAllServerVec().empty()) {
        showFailureDialog();
        return;
    }
    showServerList();
    // The decision is a repeating timer and not a single call, because triggerLogin may have to
    // wait or repeat its event.
    Schedule(
        kDecisionKey, [this](float elapsed) { triggerLogin(elapsed); }, kDecisionSeconds);
}

bool logoView::haveHistoryServerId() {
    const ServerListData* list = ServerList();
    return list && entry::HaveHistoryServerId(*list);
}

// Picks the default server only when no earlier choice is found, so the player's last server is
// kept.
void logoView::showServerList() {
    if (haveHistoryServerId()) return;
    const ServerListData* list = ServerList();
    if (!list) return;
    setServerId(entry::DefaultServerId(*list));
}

void logoView::setServerId(int id) {
    entry::SetServerId(id);
}

// Decides between the update screen and the login. If the game or the event system is missing, it
// returns with the timer still running and tries again at the next tick.
void logoView::triggerLogin(float) {
    GAME_LOG(1, "logoView::triggerLogin");
    Game* game = Game::GetSingletonPtr();
    EventSystem* events = EventSystem::GetSingletonPtr();
    if (!game || !events) return;
    // CheckBinVersion is not run when checkFirst already returned true.
    if (game->checkFirst() || game->CheckBinVersion()) {
        // Pushed again every two seconds until the update screen replaced this view.
        events->PushEvent(GAME_EVENT_UPDATAUI_SHOW);
        return;
    }
    ResourceCheck* check = ResourceCheck::GetSingletonPtr();
    // Only a check still in its initial state is touched, and this happens before CheckVersion is
    // asked.
    if (check && check->getState() == ResourceCheck::kStateInitial) check->setApkUpdate(0);
    if (game->CheckVersion()) {
        events->PushEvent(GAME_EVENT_UPDATAUI_SHOW);
    } else if (MainGame* main = MainGame::GetSingletonPtr()) {
        main->SetGameMainProState(MainGame::LOGIN);
    }
    // Reached only after a final decision. It stops the timer so that the login or the update is
    // not triggered a second time.
    UnscheduleAll();
}

// Without a current scene there is nothing to show the dialog on, so no retry is offered.
void logoView::showFailureDialog() {
    SceneManger* scenes = SceneManger::GetSingletonPtr();
    if (!scenes || !scenes->GetCurrentScene()) return;
    ModalDialogView* dialog = ModalDialogView::createDialog(UtilTools::GET_TEXT_FROM_LANG(kFailureText, 1),
                                                            UtilTools::GET_TEXT_FROM_LANG(kFailureTitle, 1),
                                                            this, DIALOG_MODEL_CONFIRM, false);
    if (!dialog) return;
    dialog->SetName("logo failure dialog");
    // The front node takes the touches: a dialog beside it could never be confirmed.
    scenes->AddChildToScene(dialog, true, true);
    // The reference lets dialogDidClick and OnExit find the dialog, which belongs to the scene and
    // not to this view.
    m_dialogs.push_back(dialog);
}

// Whichever button and whichever request failed, the retry starts at the status, since the list
// address depends on it.
void logoView::dialogDidClick(int, ModalDialogView* dialog) {
    for (auto it = m_dialogs.begin(); it != m_dialogs.end(); ++it) {
        if (it->Get() == dialog) {
            m_dialogs.erase(it);
            break;
        }
    }
    requestServerStatus();
}

void logoView::OnExit() {
    *m_alive = false;
    // Closing works on a local list, so changes to m_dialogs in the meantime can't invalidate the
    // loop.
    std::vector<stage::Ptr<ModalDialogView>> dialogs = std::move(m_dialogs);
    m_dialogs.clear();
    for (const auto& dialog : dialogs) dialog->closeDialogView();
    BaseView::OnExit();
}

// --- logoUi -------------------------------------------------------------------------------------

logoUi::logoUi() {
    m_layoutName = "";
    m_mutexGroup = 0;
    m_isFront = true;
}

void logoUi::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_LOGO_SHOW);
    m_careEvents.push_back(GAME_EVENT_LOGIN_SHOW);
    m_careEvents.push_back(GAME_EVENT_UPDATAUI_SHOW);
}

void logoUi::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    switch (event->define->id) {
        case GAME_EVENT_LOGO_SHOW:
            Show(1);
            break;
        // The update and login events belong to other screens and hide this one. The event pushed
        // by triggerLogin therefore also takes the logo away.
        case GAME_EVENT_LOGIN_SHOW:
        case GAME_EVENT_UPDATAUI_SHOW:
            Show(0);
            break;
        default:
            break;
    }
}

void logoUi::OnCreate() {
    BuildView([] { return logoView::create(); });
}
