// The root of the client: creates the services in order, ticks them every frame, releases them in order.
#pragma once

#include <functional>
#include <string>

#include "Singleton.h"

class SystemTimer;
class ResourceSystem;
class DataBaseSystem;
class EventSystem;
class NetworkSystem;
class SceneManger;
class UISystem;
class MainGame;
class MainTick;
class SoundSystem;
class DataPool;
class ResourceCheck;

class Game : public Singleton<Game> {
public:
    Game() = default;
    ~Game();

    void Initial();
    void StartGame();
    void Tick(unsigned elapsedMs);
    void Release();

    // Going to the background with "BackGround" off drops the connection and the model.
    void EnterBackground();
    // Back from the background (or after a log-off): model and connection again, logo state.
    void EnterForeground();
    // The one reaction to a lost connection.
    void logOffCallBack();
    // Reloads the tables and the model after new resources were installed.
    void ReInitialWithNewRes();
    // Connects to the chosen game server (the enter button once the SDK login succeeded).
    void Connect();

    // The chosen server's name (looked up by its own id), "" when the list does not have it.
    std::string getSelectServerName();
    // `id` when the packaged server table has that key, else the id on its last line; -1 when the
    // table is empty or missing.
    int getValidMaxServerID(int id);

    // Update-host addresses of the chosen server, through the server now hosting it; "" when the
    // chosen server is not in the list.
    std::string getPlacardUrl();
    // Kind 1: the application packages of the channel; any other kind: the server's resources.
    std::string getUpdateUrl(int kind);
    void CheckUpData();
    void CheckBinUpData();
    bool CheckVersion();
    bool CheckBinVersion();
    bool IsAPKUpdate();
    bool checkFirst();
    void firstInit();
    std::string curResVersion();

    // Test seam: told the name of every lifecycle step ("Initial DataPool", "Tick NetworkSystem", ...).
    static void SetStepObserver(std::function<void(const char* step)> observer);

    MainTick* GetMainTick() const { return m_mainTick; }

    // The host and port ("host:port") the server status and the server list are fetched from: the
    // build's default until the desktop host (or a test) names another at start-up.
    static const std::string& getServerListHost();
    // False (logged, the address kept) for an empty or over-long text, or one with characters that
    // do not belong in a host and port, so the address cannot change the path of the URLs built on it.
    static bool setServerListHost(const std::string& address);

    static inline std::string sm_sdardPath;
    static inline int sm_SelectServer = -1;
    static char sm_IP[24];

private:
    void ReadSelectedServer();

    // Service slots in their fixed order; each owned through its singleton, null until Initial.
    SystemTimer* m_systemTimer = nullptr;
    ResourceSystem* m_resourceSystem = nullptr;
    DataBaseSystem* m_dataBaseSystem = nullptr;
    EventSystem* m_eventSystem = nullptr;
    NetworkSystem* m_networkSystem = nullptr;
    SceneManger* m_sceneManager = nullptr;
    UISystem* m_uiSystem = nullptr;
    MainGame* m_mainGame = nullptr;
    MainTick* m_mainTick = nullptr;  // one reference held here, dropped by Release
    SoundSystem* m_soundSystem = nullptr;
    DataPool* m_dataPool = nullptr;
    ResourceCheck* m_resourceCheck = nullptr;

    // True from EnterBackground until EnterForeground: the model and the connection are down.
    bool m_droppedForBackground = false;
};
