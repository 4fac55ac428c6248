// Root object: service order, frame tick, background and foreground, update checks.
#include "Game.h"

#include <cstdlib>
#include <string>

#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "LoginData.h"
#include "MainGame.h"
#include "MainTick.h"
#include "NetworkSystem.h"
#include "ResourceCheck.h"
#include "ResourceSystem.h"
#include "SceneManger.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "SystemTimer.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "pemb.h"
#include "main.h"
#include "stage/Stage.h"
#include "system/Console.h"
#include "system/FileUtils.h"
#include "system/KeyValueStore.h"
#include "LoadPvrCczImage.h"

// Owns the start-up, per-frame and shut-down order of the services and builds the server-dependent
// update URLs. Initial fills the service pointers, Tick runs those services in a fixed order, and
// Release destroys them and nulls the pointers. EnterBackground and EnterForeground drop and
// rebuild only the connection and the data model, and m_droppedForBackground tells the second
// whether the first has run. Connecting and the URL builders depend on sm_SelectServer, read from
// the settings, and on the server list in the data pool; until that list holds the chosen server
// they do nothing or return an empty string.
char Game::sm_IP[24] = "127.0.0.1";

namespace {

constexpr float kTickInterval = 0.022222223f;  // 1/45 s
constexpr const char* kTickKey = "MainTick::updateLogic";
constexpr unsigned kDesignWidth = 640;
constexpr unsigned kDesignHeight = 960;

// A function-local static is built on first use, so an observer can be set at any point of
// start-up. While none is set the empty std::function tests false and steps go unreported.
std::function<void(const char*)>& Observer() {
    static std::function<void(const char*)> observer;
    return observer;
}

// Reports before the work begins, so the last name seen during a hang is the step still in
// progress.
void Step(const char* name) {
    if (Observer()) Observer()(name);
}

// Creates the service through its singleton and initialises it.
template <class T>
T* Create(const char* step) {
    Step(step);
    T* service = T::GetSingleton();
    service->Initial();
    return service;
}

// Releases a present service and deletes its singleton.
template <class T>
void Destroy(T*& slot, const char* step) {
    // The slot is taken by reference so that it can be nulled: a second Release finds null and
    // skips the service.
    if (!slot) return;
    Step(step);
    slot->Release();
    T::ReleaseSingleton();
    slot = nullptr;
}

}  // namespace

void Game::SetStepObserver(std::function<void(const char*)> observer) { Observer() = std::move(observer); }

// These three singletons are left alone by Release, so they survive a Release followed by a new
// Initial and go only with the Game object.
Game::~Game() {
    Release();
    GameLog::deleteGameLog();
    LoadPvrCczImage::ReleaseSingleton();
    GlobalData::ReleaseSingleton();
}

void Game::Initial() {
    m_resourceCheck = Create<ResourceCheck>("Initial ResourceCheck");
    m_resourceSystem = Create<ResourceSystem>("Initial ResourceSystem");
    Step("Initial SceneManger");
    m_sceneManager = SceneManger::GetSingleton();
    // Done by hand because Create calls Initial without arguments, and this one needs the design
    // size.
    m_sceneManager->Initial(kDesignWidth, kDesignHeight);
    m_dataBaseSystem = Create<DataBaseSystem>("Initial DataBaseSystem");
    // Must precede whatever registers handlers: EventSystem::Initial rebuilds the table, and
    // without a table every registration is refused.
    m_eventSystem = Create<EventSystem>("Initial EventSystem");
    m_uiSystem = Create<UISystem>("Initial UISystem");
    m_networkSystem = Create<NetworkSystem>("Initial NetworkSystem");
    m_systemTimer = Create<SystemTimer>("Initial SystemTimer");
    m_soundSystem = Create<SoundSystem>("Initial SoundSystem");
    m_dataPool = Create<DataPool>("Initial DataPool");
    m_mainGame = Create<MainGame>("Initial MainGame");
    Step("Initial MainTick");
    // Kept when it already exists, so repeating Initial does not leave a second tick object
    // behind.
    if (!m_mainTick) m_mainTick = new MainTick();

    Step("Initial SettingData");
    SettingData::Init();
    ReadSelectedServer();
    Step("Initial pemb");
    pemb::init();
    Step("Initial GameLog");
    // "log/" is appended without a separator, so sm_sdardPath has to be set by now and end in a
    // slash.
    GameLog::Initial("farnock_baby", (sm_sdardPath + "log/").c_str(), 0, 8);
    m_droppedForBackground = false;
}

void Game::ReadSelectedServer() {
    const std::string text = SettingData::GetStr("ServerId");
    // Held to the int range: a damaged store must not wrap around into another server's id.
    sm_SelectServer = UtilTools::StringToInt(text.c_str());
}

void Game::StartGame() {
    if (m_mainTick) {
        // The lambda holds this raw pointer and not the Game object, so the timer keeps calling
        // the same MainTick until Release unschedules it.
        MainTick* tick = m_mainTick;
        // On the frame's own time: the battle speed-up is for the field, not for the stores'
        // countdowns, the network and the timed events.
        stage::Stage::Shared().GetScheduler().Schedule(
            tick, kTickKey, [tick](float dt) { tick->updateLogic(dt); }, kTickInterval,
            stage::Scheduler::kRepeatForever, 0.0f, false, stage::Scheduler::Clock::Unscaled);
    }
    if (m_mainGame) m_mainGame->SetGameMainProState(MainGame::LOGO);
}

// The order decides when queued events run. What the network or the data pool pushes is handled by
// the event system in the same frame; what the UI or the main game pushes afterwards waits for the
// next frame.
void Game::Tick(unsigned elapsedMs) {
    if (Observer()) Observer()(("Frame " + std::to_string(elapsedMs)).c_str());
    if (m_systemTimer) {
        Step("Tick SystemTimer");
        m_systemTimer->Tick();
    }
    if (m_networkSystem) {
        Step("Tick NetworkSystem");
        m_networkSystem->Tick(elapsedMs);
    }
    if (m_dataPool) {
        Step("Tick DataPool");
        m_dataPool->Tick(elapsedMs);
    }
    if (m_eventSystem) {
        Step("Tick EventSystem");
        m_eventSystem->Tick(elapsedMs);
    }
    if (m_uiSystem) {
        Step("Tick UISystem");
        m_uiSystem->Tick(elapsedMs);
    }
    if (m_mainGame) {
        Step("Tick MainGame");
        m_mainGame->Tick(elapsedMs);
    }
}

// Users go before what they use: the event table outlives the main game, data pool, UI and
// network, so handlers can still be unregistered while those shut down.
void Game::Release() {
    Destroy(m_mainGame, "Release MainGame");
    if (m_dataPool) {
        // Has to happen while the pool still exists, since the placard data is reached through it.
        if (PlacardData* placard = m_dataPool->GetPlacardData()) placard->SetClosing(1);
    }
    Destroy(m_dataPool, "Release DataPool");
    Destroy(m_soundSystem, "Release SoundSystem");
    Destroy(m_uiSystem, "Release UISystem");
    Destroy(m_networkSystem, "Release NetworkSystem");
    Destroy(m_eventSystem, "Release EventSystem");
    Destroy(m_dataBaseSystem, "Release DataBaseSystem");
    Destroy(m_sceneManager, "Release SceneManger");
    Destroy(m_resourceSystem, "Release ResourceSystem");
    // Not passed to Destroy, which would also call Release on the service; here only the singleton
    // is released.
    if (m_systemTimer) {
        Step("Release SystemTimer");
        SystemTimer::ReleaseSingleton();
        m_systemTimer = nullptr;
    }
    Destroy(m_resourceCheck, "Release ResourceCheck");
    Step("Release MainTick");
    if (m_mainTick) {
        // The scheduler keeps no reference of its own: stop the timer before the tick object goes.
        stage::Stage::Shared().GetScheduler().UnscheduleAll(m_mainTick);
        m_mainTick->Release();
        m_mainTick = nullptr;
    }
    m_droppedForBackground = false;
}

// Empties the services but keeps the objects and their pointers, so EnterForeground can initialise
// the same ones again.
void Game::EnterBackground() {
    Step("EnterBackground");
    if (m_networkSystem) {
        Step("Release NetworkSystem");
        m_networkSystem->Release();
    }
    if (m_eventSystem) {
        // Dispatched at once, because a queued event would run only in a later Tick, after the
        // data pool below has been released.
        m_eventSystem->PushEventAndProcessNow(GAME_EVENT_BATTLEFIELD_CLOSE);
        // The requests the waiting indicator was up for went with the connection: left up, it would
        // swallow every touch on the login screen until its time-out.
        m_eventSystem->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    }
    if (m_dataPool) {
        Step("Release DataPool");
        m_dataPool->Release();
    }
    m_droppedForBackground = true;
}

void Game::EnterForeground() {
    Step("EnterForeground");
    if (!m_mainGame) return;
    if (!m_droppedForBackground) {
        // Never initialise the model or the connection twice.
        if (m_networkSystem) {
            Step("Release NetworkSystem");
            m_networkSystem->Release();
        }
        if (m_dataPool) {
            Step("Release DataPool");
            m_dataPool->Release();
        }
    }
    if (m_dataPool) {
        Step("Initial DataPool");
        m_dataPool->Initial();
    }
    if (m_networkSystem) {
        Step("Initial NetworkSystem");
        m_networkSystem->Initial();
    }
    m_droppedForBackground = false;
    // The old connection and model are gone, so the game starts over from the same state StartGame
    // uses.
    m_mainGame->SetGameMainProState(MainGame::LOGO);
}

// The flag set by the first call makes the second skip its own release, so connection and model
// are each released once and initialised once.
void Game::logOffCallBack() {
    EnterBackground();
    EnterForeground();
}

void Game::ReInitialWithNewRes() {
    // The model goes before the tables are reloaded and is rebuilt after them, so it starts from
    // the new records. The connection is left alone.
    if (m_dataPool) m_dataPool->Release();
    if (m_dataBaseSystem) {
        m_dataBaseSystem->Release();
        // Look every table file up again: new files may now stand earlier in the search paths.
        sys::FileUtils::Shared().PurgeCache();
        m_dataBaseSystem->Initial();
    }
    if (m_dataPool) m_dataPool->Initial();
    SettingData::Init();
    ReadSelectedServer();
}

namespace {

ServerListData* ServerList() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getServerListData() : nullptr;
}

// The server that hosts the chosen one now; null when the chosen server is not in the list.
ServerData* ChosenHost() {
    ServerListData* list = ServerList();
    return list ? list->getCombineServerData(Game::sm_SelectServer) : nullptr;
}

}  // namespace

namespace {

std::string& ServerListHost() {
    static std::string host = GAME_SERVER_LIST_HOST;
    return host;
}

// Colons and brackets admit a port and a bracketed IPv6 literal. A slash, '@', '?' or space is
// refused, so the value cannot bring its own path, user part or query.
bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
}

}  // namespace

const std::string& Game::getServerListHost() { return ServerListHost(); }

bool Game::setServerListHost(const std::string& address) {
    constexpr std::size_t kMaxHost = 255;
    // 255 characters pass, 256 do not. A refused address leaves the previous host in force.
    bool ok = !address.empty() && address.size() <= kMaxHost;
    for (char c : address) ok = ok && IsHostCharacter(c);
    if (!ok) {
        sys::ConsoleLog("Game::setServerListHost: refused address (%zu bytes); keeping %s", address.size(),
                        ServerListHost().c_str());
        return false;
    }
    ServerListHost() = address;
    return true;
}

void Game::Connect() {
    DataPool* pool = DataPool::GetSingletonPtr();
    if (!pool) return;
    ServerData* server = ChosenHost();
    if (!server) return;
    // Login gets the id of the hosting server, not the chosen one: if server 12 is now hosted by
    // 3, it is told 3 and the connection goes to 3.
    if (LoginData* login = pool->getLoginData()) login->setServerId(server->getId());
    if (MainGame* main = MainGame::GetSingletonPtr()) {
        const std::string ip = server->getIp();
        main->ConnectServer(ip.c_str(), server->getPort());
    }
}

// Looks up the chosen server itself, not its host, so the name stays the one the player picked.
// Empty when it is not listed.
std::string Game::getSelectServerName() {
    ServerListData* list = ServerList();
    ServerData* server = list ? list->getServerData(sm_SelectServer) : nullptr;
    return server ? server->getName() : std::string();
}

int Game::getValidMaxServerID(int id) {
    constexpr int kServerTable = 32;
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(kServerTable) : nullptr;
    if (!table) return -1;
    if (table->GetRecordByIndexKey(id)) return id;
    return table->GetRecordByLineNum(table->GetRecordsNum() - 1).GetInt(stDBC_FILE_SELECT_SERVER::ID, -1);
}

std::string Game::getPlacardUrl() {
    ServerData* host = ChosenHost();
    if (!host) return "";
    const std::string url =
        host->getUpdateIp() + "/farnock/android/res/server" + std::to_string(host->getId()) + "/placardData.xml";
    sys::ConsoleLog("----------------------------------getPlacardUrl url=%s-------------------------------------------",
                    url.c_str());
    return url;
}

// Kind 1 gives the application package folder, chosen by channel; any other kind gives the
// resource folder of the hosting server, such as ".../res/server3/" for host 3. Both end in a
// slash, while the update address must come without one. The checks below pass the result on as it
// is, even when empty.
std::string Game::getUpdateUrl(int kind) {
    ServerData* host = ChosenHost();
    if (!host) {
        sys::ConsoleLog("--------------getUpdateUrl url ERROR--------------------------%d-------", sm_SelectServer);
        return "";
    }
    const std::string url = kind == 1
                                ? host->getUpdateIp() + "/farnock/android/pkg/platform" +
                                      std::to_string(GAME_CHANNEL_NUMBER) + "/"
                                : host->getUpdateIp() + "/farnock/android/res/server" + std::to_string(host->getId()) + "/";
    sys::ConsoleLog("getUpdateUrl url=%s", url.c_str());
    return url;
}

void Game::CheckUpData() {
    if (m_resourceCheck) m_resourceCheck->updateRes(getUpdateUrl(0));
}

void Game::CheckBinUpData() {
    if (m_resourceCheck) m_resourceCheck->updateBinRes(getUpdateUrl(1));
}

bool Game::CheckVersion() { return m_resourceCheck && m_resourceCheck->checkVersion(getUpdateUrl(0)); }

bool Game::CheckBinVersion() {
    if (!m_resourceCheck || !m_resourceCheck->checkBinVersion(getUpdateUrl(1))) return false;
    // Set only after a positive check, for IsAPKUpdate to read later; a negative check leaves the
    // mark as it was.
    m_resourceCheck->setApkUpdate(1);
    return true;
}

bool Game::IsAPKUpdate() { return m_resourceCheck && m_resourceCheck->isApkUpdate(); }

// False means either that this is not a first run or that the first-start step did not report
// success.
bool Game::checkFirst() {
    // The host decides first: the first-start step runs only on a first run.
    if (!isFirstRun()) return false;
    Step("checkFirst ResourceCheck");
    return m_resourceCheck && m_resourceCheck->firstRes();
}

void Game::firstInit() {
    if (m_resourceCheck) m_resourceCheck->firstInit();
}

// Reads the key that AssetsManager compares in its resource check; empty when no version has been
// stored.
std::string Game::curResVersion() { return sys::KeyValueStore::Shared().GetString("current-version-code", ""); }
