// The desktop play mode's driver: the entry road played without a player, and the native that starts it.
#include "PlayDriver.h"

#include <jni.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BaseView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "LoginData.h"
#include "MainGame.h"
#include "ResourceCheck.h"
#include "SceneManger.h"
#include "SdkHandler.h"
#include "SendPacket.h"
#include "ServerData.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "UI.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "host/JniBackend.h"
#include "stage/Object.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

constexpr const char* kClientVersion = "1.11.0";
constexpr int kChannel = 97;
constexpr const char* kRequestTag = "serverList";
constexpr double kTriggerIntervalMs = 2000;
constexpr int kStartingHero = 50070;
constexpr const char* kMainPageLayout = "MainPage";
constexpr int kIdleNoNewApplication = -2;  // the updater's state once no newer package is offered

void Push(int id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id, {});
}

std::string Url(const char* format, const char* text) {
    char url[1024];
    std::snprintf(url, sizeof url, format, Game::getServerListHost().c_str(), text);
    return url;
}

void SetServerId(int id) {
    Game::sm_SelectServer = id;
    SettingData::SetStr(SettingData::SELECTSERVER, std::to_string(id));
}

}  // namespace

class PlayDriver::Hook : public stage::Object {
public:
    Hook() { TrackAs("PlayDriver::Hook"); }
};

PlayDriver::PlayDriver(double deadlineSeconds, double playSeconds, EndFunction onEnd, ClockFunction clock)
    : m_deadlineMs(deadlineSeconds * 1000.0),
      m_playMs(playSeconds * 1000.0),
      m_onEnd(std::move(onEnd)),
      m_clock(std::move(clock)),
      m_alive(std::make_shared<int>(0)) {
    if (!m_clock) {
        m_clock = [] {
            using namespace std::chrono;
            return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

PlayDriver::~PlayDriver() {
    if (m_hook) {
        stage::Stage::Shared().GetScheduler().UnscheduleAll(m_hook);
        m_hook->Release();
    }
}

double PlayDriver::Now() const {
    return m_clock();
}

void PlayDriver::Start() {
    m_startMs = Now();
    // As the logo screen does: the server draw is seeded from the clock in milliseconds.
    srand48(static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count()));
    sys::ConsoleLog("play: driving the entry road (main state within %.0f s, then %.1f s there)",
                    m_deadlineMs / 1000.0, m_playMs / 1000.0);
    if (!m_hook) m_hook = new Hook();
    stage::Stage::Shared().GetScheduler().ScheduleUpdate(m_hook, 0, [this](float) { Poll(); });
}

void PlayDriver::Poll() {
    if (m_ended) return;
    MainGame* mainGame = MainGame::GetSingletonPtr();
    const int state = mainGame ? mainGame->GetGameMainProState() : -1;
    if (state != m_lastState) {
        m_lastState = state;
        sys::ConsoleLog("play: run state %d after %.2f s", state, (Now() - m_startMs) / 1000.0);
        switch (state) {
            case MainGame::LOGO:
                EnterLogo();
                break;
            case MainGame::LOGIN:
                // The enter button, pressed once.
                SdkHandler::loginPressDown();
                break;
            case MainGame::CREATE_ROLE:
                CreateRole();
                break;
            case MainGame::MAIN:
                if (m_mainAtMs < 0) {
                    m_mainAtMs = Now();
                    sys::ConsoleLog("play: main state reached in %.2f s", (m_mainAtMs - m_startMs) / 1000.0);
                }
                break;
            default:
                break;
        }
    }

    const double now = Now();
    if (state == MainGame::LOGO) {
        if (m_retryStatusAtMs >= 0 && now >= m_retryStatusAtMs) {
            m_retryStatusAtMs = -1;
            RequestStatus();
        }
        if (m_listLoaded && now >= m_nextTriggerMs) {
            m_nextTriggerMs = now + kTriggerIntervalMs;
            TriggerLogin();
        }
    }
    if (m_mainAtMs >= 0) {
        if (m_closeSent) {
            // The network tick of this frame has written the close request; nothing else is done.
            End(0, "closed the game after " + std::to_string(static_cast<int>(m_playMs)) +
                       " ms in the main state");
        } else if (now - m_mainAtMs >= m_playMs) {
            ReportMainScene();
            SendLogicPacket::ASKCloseGame();
            m_closeSent = true;
        }
        return;
    }
    if (now - m_startMs >= m_deadlineMs) {
        End(1, "no main state within " + std::to_string(static_cast<int>(m_deadlineMs / 1000.0)) +
                   " s; the last run state was " + std::to_string(m_lastState));
    }
}

void PlayDriver::EnterLogo() {
    // A log-off comes back here: the road starts again, and answers of the earlier round are dropped.
    ++m_requestRound;
    m_listLoaded = false;
    m_retryStatusAtMs = -1;
    RequestStatus();
}

void PlayDriver::RequestStatus() {
    const std::string url = Url("http://%s/farnock/Server/android/Status/v%s.txt", kClientVersion);
    sys::ConsoleLog("temp = %s", url.c_str());
    std::weak_ptr<int> alive = m_alive;
    const int round = m_requestRound;
    sys::HttpClient::Shared().Get(url, kRequestTag, [this, alive, round](const sys::HttpResponse& response) {
        if (!alive.expired() && round == m_requestRound && !m_ended) OnStatus(response);
    });
}

void PlayDriver::OnStatus(const sys::HttpResponse& response) {
    DataPool* pool = DataPool::GetSingletonPtr();
    if (!response.succeeded || !pool) {
        sys::ConsoleLog("response failed");
        sys::ConsoleLog("error buffer: %s", response.error.c_str());
        m_retryStatusAtMs = Now() + kTriggerIntervalMs;
        return;
    }
    const std::string body(response.body.begin(), response.body.end());
    pool->serverStatus = UtilTools::StringToInt(body.c_str());

    std::string url;  // another mode has no list: the request fails like a network error
    if (pool->serverStatus == 0) {
        url = Url("http://%s/farnock/Server/android/%s/Selectserver.tab", std::to_string(kChannel).c_str());
    } else if (pool->serverStatus == 1) {
        url = Url("http://%s/farnock/Server/android/Test/SelectServer%s.tab", kClientVersion);
    }
    std::weak_ptr<int> alive = m_alive;
    const int round = m_requestRound;
    sys::HttpClient::Shared().Get(url, kRequestTag, [this, alive, round](const sys::HttpResponse& reply) {
        if (!alive.expired() && round == m_requestRound && !m_ended) OnServerList(reply);
    });
}

void PlayDriver::OnServerList(const sys::HttpResponse& response) {
    DataPool* pool = DataPool::GetSingletonPtr();
    ServerListData* list = pool ? pool->getServerListData() : nullptr;
    if (response.succeeded && list) {
        list->loadFromDownload(response.body.data(), response.body.size());
        if (!list->getAllServerVec().empty()) {
            SetServerId(ChooseServer());
            sys::ConsoleLog("play: server %d chosen of %zu", Game::sm_SelectServer,
                            list->getAllServerVec().size());
            m_listLoaded = true;
            m_nextTriggerMs = Now() + kTriggerIntervalMs;
            return;
        }
        sys::ConsoleLog("play: the server list holds no server");
    } else {
        sys::ConsoleLog("response failed");
        sys::ConsoleLog("error buffer: %s", response.error.c_str());
    }
    m_retryStatusAtMs = Now() + kTriggerIntervalMs;
}

int PlayDriver::ChooseServer() {
    DataPool* pool = DataPool::GetSingletonPtr();
    ServerListData* list = pool ? pool->getServerListData() : nullptr;
    if (!list || list->getAllServerVec().empty()) return -1;

    const std::string stored = SettingData::GetStr(SettingData::SELECTSERVER);
    if (!stored.empty()) {
        char* end = nullptr;
        const long id = std::strtol(stored.c_str(), &end, 10);
        const int storedId = (end != stored.c_str()) ? static_cast<int>(id) : -1;
        if (list->getServerData(storedId)) return storedId;
    }

    std::vector<int> open;
    int lowest = list->getAllServerVec().front()->getId();
    for (const ServerData* server : list->getAllServerVec()) {
        lowest = std::min(lowest, server->getId());
        if (server->getState() == 1) open.push_back(server->getId());
    }
    if (open.empty()) return lowest;
    std::sort(open.begin(), open.end());
    open.erase(std::unique(open.begin(), open.end()), open.end());
    const float scaled =
        static_cast<float>(lrand48()) * (1.0f / 2147483648.0f) * static_cast<float>(open.size());
    std::size_t index = static_cast<std::size_t>(scaled);
    if (index >= open.size()) index = 0;
    return open[index];
}

void PlayDriver::TriggerLogin() {
    sys::ConsoleLog("play: the logo decision");
    Game* game = Game::GetSingletonPtr();
    if (!game) return;
    // A first run or a newer application: the update screen's business; asked again in 2 s.
    if (game->checkFirst() || game->CheckBinVersion()) {
        Push(GAME_EVENT_UPDATAUI_SHOW);
        return;
    }
    if (ResourceCheck* check = ResourceCheck::GetSingletonPtr();
        check && check->getState() == kIdleNoNewApplication)
        check->setApkUpdate(0);
    m_listLoaded = false;  // the decision is made once either way
    if (game->CheckVersion()) {
        Push(GAME_EVENT_UPDATAUI_SHOW);
    } else if (MainGame* mainGame = MainGame::GetSingletonPtr()) {
        mainGame->SetGameMainProState(MainGame::LOGIN);
    }
}

void PlayDriver::CreateRole() {
    DataPool* pool = DataPool::GetSingletonPtr();
    LoginData* login = pool ? pool->getLoginData() : nullptr;
    if (!login) return;
    const std::string name = login->getLoginName();
    if (name.empty()) {
        sys::ConsoleLog("play: no role name to propose (no name table?); no role is asked for");
        return;
    }
    sys::ConsoleLog("play: creating the role \"%s\"", name.c_str());
    login->setLoginName(name);
    SendLogicPacket::ASKSameName(login->getUserId(), name);
    if (SendLogicPacket::CreateRole(kStartingHero, true)) pool->creatingRole = true;
    SettingData::SetStr(SettingData::HEAD_ID, "2");
}

void PlayDriver::ReportMainScene() {
    SceneManger* scenes = SceneManger::GetSingletonPtr();
    UISystem* ui = UISystem::GetSingletonPtr();
    stage::Scene* running = scenes ? scenes->GetCurrentScene() : nullptr;
    UI* mainPage = ui ? ui->getWndControl(kMainPageLayout) : nullptr;
    bool inScene = false;
    for (const stage::Node* node = mainPage && mainPage->getView() ? mainPage->getView() : nullptr; node;
         node = node->Parent()) {
        inScene = inScene || node == running;
    }
    sys::ConsoleLog("play: scene %d running, the main page %s",
                    scenes ? static_cast<int>(scenes->GetCurrentStatus()) : -1,
                    inScene    ? "shown in it"
                    : mainPage ? "shown outside it"
                               : "not shown");
}

void PlayDriver::End(int code, const std::string& why) {
    if (m_ended) return;
    m_ended = true;
    if (m_hook) stage::Stage::Shared().GetScheduler().UnscheduleAll(m_hook);
    sys::ConsoleLog("play: %s", why.c_str());
    if (m_onEnd) m_onEnd(code, why);
}

// ---- The play copy's native ----

namespace {

// Lives for the process and is never destroyed at exit: the stage it is scheduled on may be gone by
// then. It has unscheduled itself once the run ended.
PlayDriver* g_driver = nullptr;
jclass g_renderer = nullptr;  // global reference, taken at the first call

// Tells the host's renderer how the run ended; it stops its frames then.
void ReportEnd(int code, const std::string& why) {
    JNIEnv* env = host::CurrentEnv();
    if (!env || !g_renderer) return;
    jmethodID ended = env->GetStaticMethodID(g_renderer, "playEnded", "(ILjava/lang/String;)V");
    if (host::ClearPendingException(env, false) || !ended) {
        sys::ConsoleLog("play: the host has no playEnded; the run ends by its own deadline");
        return;
    }
    jstring text = env->NewStringUTF(why.c_str());
    env->CallStaticVoidMethod(g_renderer, ended, static_cast<jint>(code), text);
    host::ClearPendingException(env, true);
    if (text) env->DeleteLocalRef(text);
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_com_sarvane_game_DesktopRenderer_play(JNIEnv* env, jclass renderer,
                                                                             jdouble deadlineSeconds,
                                                                             jdouble playSeconds) {
    if (!g_renderer) g_renderer = static_cast<jclass>(env->NewGlobalRef(renderer));
    delete g_driver;
    g_driver = new PlayDriver(deadlineSeconds, playSeconds, ReportEnd);
    g_driver->Start();
}
